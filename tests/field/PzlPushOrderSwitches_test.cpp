// Push-order switches: one press per tap, one per action-icon turn to TOUCH, presses
// only in the animator's idle state, the idle state captured again after Init cleared it.
#include <gtest/gtest.h>

#include "field/interaction/scr_03_95_PzlAddProc_SwitchI_PushOrder_BaseCtrl.h"
#include "field/interaction/scr_03_95_TEC_ActionIconCtrl.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteView.h"
#include "tests/field/PzlSwitchFixture.h"

namespace fieldtest {
namespace {

using Base = scr_03_95_PzlAddProc_SwitchI_PushOrder_BaseCtrl;
using Anim = scr_03_95_PzlAddProc_SwitchI_PushOrder_AnimCtrl;
using AnimSprRep = scr_03_95_PzlAddProc_SwitchI_PushOrder_AnimSprRepCtrl;
using SprRep = scr_03_95_PzlAddProc_SwitchI_PushOrder_SprRepCtrl;
using State = scr_03_95_TouchEventBaseCtrl::eTOUCH_STATE;

class PushOrderSwitchTest : public PzlSwitchTest {
 protected:
  static bool Step(Base* sw) {
    sw->CallUpdate(nullptr, wftest::kFrame, 0.2f, true);
    return sw->m_bIsTouch;
  }
};

TEST_F(PushOrderSwitchTest, TapGivesOnePressAndSwitchesObjects) {
  Base* sw = MakeSwitch<Base>("bell");
  engine::Node* on = engine::Node::Create("on");
  engine::Node* off = engine::Node::Create("off");
  on->Activate(false);
  sw->SwitchObject.EnableObjectList = {on};
  sw->SwitchObject.DisableObjectList = {off};
  sw->Init();
  EXPECT_FALSE(Step(sw));
  Tap(sw->TouchEvent.Get());
  EXPECT_TRUE(Step(sw));
  EXPECT_TRUE(on->IsOwnActive());
  EXPECT_FALSE(off->IsOwnActive());
  EXPECT_FALSE(Step(sw));
  EXPECT_EQ(sw->TouchEvent->m_eTouchState, State::BEF_TOUCH);
}

TEST_F(PushOrderSwitchTest, ActionIconGivesOnePressPerTurnToTouch) {
  engine::Node* n = engine::Node::Create("bell");
  auto icon = n->Add<scr_03_95_TEC_ActionIconCtrl>();
  Base* sw = n->Add<Base>().Get();
  sw->TouchEvent = icon.Get();
  sw->Init();
  const State states[] = {State::BEF_TOUCH, State::TOUCH, State::TOUCH, State::TOUCH, State::BEF_TOUCH, State::TOUCH};
  const bool pressed[] = {false, true, false, false, false, true};
  for (size_t i = 0; i < std::size(states); ++i) {
    SCOPED_TRACE(i);
    icon->m_eTouchState = states[i];
    EXPECT_EQ(Step(sw), pressed[i]);
  }
}

// The event named by the switch may change: each is read as its own kind.
TEST_F(PushOrderSwitchTest, AnEventPutInPlaceOfAnotherIsReadAsItsOwnKind) {
  Base* sw = MakeSwitch<Base>("bell");
  engine::Ref<scr_03_95_TouchEventCtrl> plain = sw->TouchEvent;
  auto icon = engine::Node::Create("icon")->Add<scr_03_95_TEC_ActionIconCtrl>();
  sw->Init();
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    sw->TouchEvent = plain;
    EXPECT_FALSE(Step(sw));
    Tap(plain.Get());
    EXPECT_TRUE(Step(sw));  // a tap on a plain event presses
    sw->TouchEvent = icon.Get();
    icon->m_eTouchState = State::TOUCH;
    EXPECT_TRUE(Step(sw));  // the icon's turn to TOUCH presses
    EXPECT_EQ(icon->m_eTouchState, State::TOUCH);  // and, an icon's, stays
    icon->m_eTouchState = State::BEF_TOUCH;
    EXPECT_FALSE(Step(sw));
  }
}

TEST_F(PushOrderSwitchTest, AnimatedSwitchPressesOnlyInItsIdleState) {
  Anim* sw = MakeSwitch<Anim>("bell");
  sw->ClickAnimator = AddAnimator(sw->node());
  sw->AnimatorParamKeyWord = "triPush";
  sw->Init();
  Tap(sw->TouchEvent.Get());
  EXPECT_TRUE(Step(sw));
  sw->ClickAnimator->Evaluate(wftest::kFrame);
  Tap(sw->TouchEvent.Get());
  EXPECT_FALSE(Step(sw));
  for (int i = 0; i < 12; ++i) sw->ClickAnimator->Evaluate(wftest::kFrame);
  Tap(sw->TouchEvent.Get());
  EXPECT_TRUE(Step(sw));
}

// A switch whose start ran before the puzzle's Init (which clears the idle state) and
// one whose start ran after it both take presses.
TEST_F(PushOrderSwitchTest, IdleStateCapturedWhicheverOfStartAndInitRunsFirst) {
  for (bool startFirst : {true, false}) {
    SCOPED_TRACE(startFirst ? "start before Init" : "Init before start");
    Anim* sw = MakeSwitch<Anim>("bell");
    sw->ClickAnimator = AddAnimator(sw->node());
    if (startFirst) {
      sw->CaptureIdleState();
      sw->Init();
      EXPECT_EQ(sw->m_iDefAnimNameHash, 0);
    } else {
      sw->Init();
      sw->CaptureIdleState();
    }
    Tap(sw->TouchEvent.Get());
    EXPECT_TRUE(Step(sw));
  }
}

TEST_F(PushOrderSwitchTest, SpriteKinds) {
  auto a = std::make_shared<engine::render::Sprite>("a", nullptr, engine::Rect{0, 0, 4, 4});
  auto b = std::make_shared<engine::render::Sprite>("b", nullptr, engine::Rect{0, 0, 4, 4});
  auto c = std::make_shared<engine::render::Sprite>("c", nullptr, engine::Rect{0, 0, 4, 4});
  engine::Node* target = engine::Node::Create("lamp");
  auto* view = target->Add<engine::render::SpriteView>().Get();

  SprRep* plain = MakeSwitch<SprRep>("plain");
  plain->ReplaceTarget = target;
  plain->ReplaceSprite = a;
  Tap(plain->TouchEvent.Get());
  EXPECT_TRUE(Step(plain));
  EXPECT_EQ(view->GetSprite(), a);

  // Entries chain: a later entry sees what an earlier one showed.
  AnimSprRep* anim = MakeSwitch<AnimSprRep>("anim");
  anim->ReplaceTarget = target;
  anim->ArrayReplaceInfo = {{a, b}, {b, c}};
  anim->CallLateUpdate();
  EXPECT_EQ(view->GetSprite(), c);
  anim->CallLateUpdate();
  EXPECT_EQ(view->GetSprite(), c);
}

}  // namespace
}  // namespace fieldtest
