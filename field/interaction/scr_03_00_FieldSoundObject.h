#pragma once
// An object's audio source played as a field sound effect while the object is on, at the
// player's effect volume: one player at a time, started once the source holds a clip,
// stopped at once when the object goes off. Switching it on puts back the clip the source
// held when the component was made.
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace engine::audio {
class Clip;
class Source;
}  // namespace engine::audio
namespace zorvUtil {
class SoundPlayer;
}
class scr_03_91_FieldManagerCtrl;

class scr_03_00_FieldSoundObject : public engine::Component {
 public:
  engine::Ref<scr_03_91_FieldManagerCtrl> m_pFieldMngCtrl;
  engine::Ref<engine::audio::Source> m_pAudioSrc;
  std::shared_ptr<engine::audio::Clip> m_pAudioClip;
  std::shared_ptr<zorvUtil::SoundPlayer> m_pSoundPlayer;
  bool m_bIsEnable = false;

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnFrame() override;
  void OnDeactivate() override;
};
