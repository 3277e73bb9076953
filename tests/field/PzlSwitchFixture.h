#pragma once
// Puzzle switches on a headless engine: a switch node with a touch event, taps as the
// dispatch delivers them (OnClick), the puzzle switch animator evaluated by hand.
#include <memory>

#include "content/animators/PzlAnimators.h"
#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ControllerBuilder.h"
#include "platform/core/Node.h"
#include "tests/support/EngineFixture.h"

namespace fieldtest {

inline std::shared_ptr<engine::anim::Controller> PzlSwitchController() {
  engine::anim::ControllerBuilder c;
  content::BuildPzlSwitchAnimator(c);
  return c.Build(content::kPzlSwitchAnimator);
}

class PzlSwitchTest : public wftest::EngineTest {
 protected:
  // A node with a touch event; T is added next to it and pointed at it.
  template <typename T>
  T* MakeSwitch(const char* name) {
    engine::Node* n = engine::Node::Create(name);
    auto ev = n->Add<scr_03_95_TouchEventCtrl>();
    T* sw = n->Add<T>().Get();
    SetTouch(sw, ev.Get());
    return sw;
  }
  template <typename T>
  static void SetTouch(T* sw, scr_03_95_TouchEventCtrl* ev) {
    if constexpr (requires { sw->TouchEvent_Forward; })
      sw->TouchEvent_Forward = ev;
    else
      sw->TouchEvent = ev;
  }
  engine::anim::Animator* AddAnimator(engine::Node* n) {
    auto a = n->Add<engine::anim::Animator>();
    a->SetController(PzlSwitchController());
    a->Evaluate(0.0f);
    return a.Get();
  }
  static void Tap(scr_03_95_TouchEventCtrl* ev) { ev->OnClick(); }
};

}  // namespace fieldtest
