#pragma once
// After an extra-stage clear the field is gone and the white clear fade covers the screen
// until the result screen takes it over. This waits for the player-data upload's answer
// on a node of its own: on success it opens the result; on a failed answer, or none in
// kAnswerWaitSec, it lifts the fade and shows the network window (Retry uploads again,
// the other button goes on to the result). The access manager's own retry window gives
// way to that one (its FAIL comes here); any other window opened meanwhile lifts the
// fade as well, so nothing waits under it.
// Under --trace: "field ex clear answer <n>", "field ex clear fade lifted",
// "field ex clear window", "field ex clear retry", "field ex clear result".
#include "platform/core/Component.h"
#include "platform/core/Object.h"

class zorvFadeControl;

namespace fieldcore {

class ExClearResultWait : public engine::Component {
 public:
  static constexpr float kAnswerWaitSec = 10.0f;

  // Starts the wait (a second start replaces the first); the fade is the clear's.
  static ExClearResultWait* Start(zorvFadeControl* fade);
  // The upload's answer (the access manager's eRESULT); false when nothing waits.
  static bool Answer(int result);
  static ExClearResultWait* Current() { return s_current.Get(); }
  static void Forget() { s_current = nullptr; }

  bool IsWaiting() const { return m_bWaiting; }
  bool IsFadeLifted() const { return m_bFadeLifted; }

 protected:
  void OnFrame() override;

 private:
  void Fail();
  void ShowWindow();
  void LiftFade();
  void Retry();
  void GoToResult();

  engine::Ref<zorvFadeControl> m_Fade;
  float m_fWaitSec = 0.0f;
  bool m_bWaiting = true;
  bool m_bFadeLifted = false;
  bool m_bWindowPending = false;  // shown once no window is closing
  inline static engine::Ref<ExClearResultWait> s_current;
};

}  // namespace fieldcore
