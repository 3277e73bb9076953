#pragma once
// The story event after a field-stage clear. The request (a static, called once the
// access after the clear succeeded) fades to white, shuts the field down and loads the
// stage's event scene with its packages; the scene's controller fades in, plays the event
// timeline, offers the skip button unless the clear was the first, and leaves once, at the
// timeline's end or the skip, for the result boot scene.
#include <string>
#include <vector>

#include "framework/zorvFadeControl.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/math/Color.h"

namespace engine::timeline {
class Director;
}
class zorvPlayableDirector;

class scr_10_13_ResultEventControl : public engine::Component {
 public:
  static constexpr int kStageCount = 9;

  engine::Ref<engine::timeline::Director> m_AtachPD_Event;
  engine::Ref<zorvPlayableDirector> m_pPpd;
  bool m_bIsReqStgClear = false;
  engine::Color ScnEndFadeColor{0.0f, 0.0f, 0.0f, 1.0f};

  inline static std::string m_ResultEventScnenName;
  inline static std::vector<std::string> m_ResultEventNeedAstBdlNames;
  inline static engine::Ref<zorvFadeControl> m_ref_AtachFadeCtrl;

  // The event scene of stage index 0..8 and its packages, in load order.
  static std::string EventSceneName(int stage);
  static std::vector<std::string> EventPackages(int stage);

  // Stage index 0..8; any other index is refused with a Warning.
  static void _RequestCallResultEvent(int _StageID);
  void _FadeCtrlEventCallBackFunc(zorvFadeControl* fade, zorvFadeControl::eFadeEvent event);

 protected:
  void OnStart() override;

 private:
  void _ReqStageClear();
  void OnEventEnd(zorvPlayableDirector* wrapper);
};
