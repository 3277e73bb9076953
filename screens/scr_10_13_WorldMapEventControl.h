#pragma once
// The event in which stage 9 comes into view: plays its timeline over the map with the
// home music faded away, then hands a black fade to the world map, which unloads this
// scene and lets the fade clear. Lives with "scn_10_07_09_Event_00".
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine::timeline {
class Director;
}
class zorvPlayableDirector;

class scr_10_13_WorldMapEventControl : public engine::Component {
 public:
  static constexpr float kMusicFadeSeconds = 0.5f;

  engine::Ref<engine::timeline::Director> m_AtachPD_Event;
  engine::Ref<zorvPlayableDirector> m_Ppd;

  // Once, while the wrapper is held: the music back, the fade to the map.
  void Complete();

 protected:
  void OnStart() override;
};
