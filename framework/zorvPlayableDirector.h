#pragma once
// Plays one timeline of a scene once, pauses it while the screenshot-share overlay is
// open and reports its end through a handler; gone on the step after the end.
#include <functional>
#include <memory>

#include "platform/core/Component.h"
#include "platform/core/Delegate.h"
#include "platform/core/Object.h"

namespace engine::timeline {
class Director;
class TimelineAsset;
}  // namespace engine::timeline

class zorvPlayableDirector : public engine::Component {
 public:
  using ppdEventHandler = engine::Delegate<void(zorvPlayableDirector*)>;

  bool m_IsDestory = false;
  bool m_IsPause = false;
  bool m_IsStopDestroy = false;
  engine::Ref<engine::timeline::Director> m_AtachPD;
  std::shared_ptr<engine::timeline::TimelineAsset> m_TimelineAsset;
  ppdEventHandler m_PlayEndEventHandler;
  bool m_IsPauseDisable = false;  // keep playing while the share overlay is open

  // Whether the screenshot-share overlay is open. The overlay installs the query; none
  // answers "closed".
  inline static std::function<bool()> s_ShareOverlayQuery;

  // A wrapper from the template held by zorvUtils, playing the director.
  static zorvPlayableDirector* _Create(engine::timeline::Director* _AtachPD, bool isStopDestroy);
  void _Play();
  // Removal on the next step, without the end handler.
  void _Release() { m_IsDestory = true; }
  void ResetPDTime();

 protected:
  void OnFrame() override;

 private:
  static bool IsShareOverlayOpen() { return s_ShareOverlayQuery && s_ShareOverlayQuery(); }
};
