// Stage 8's load hooks over quest steps, and the press-order switch on its real
// two-rest animator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/animators/CaveAnimators.h"
#include "field/stages/stage08/scr_03_08_Que01_PzlAddProc_SwitchI_PushOrder_AnimCtrl.h"
#include "field/stages/stage08/scr_03_08_StageLoadProgAddProc.h"
#include "platform/anim/Animator.h"
#include "platform/anim/ControllerBuilder.h"
#include "platform/core/Node.h"
#include "tests/field/StageScriptFixture.h"

namespace fieldtest {
namespace {

using Gate = scr_03_08_StageLoadProgAddProc_Gate;
using Frst = scr_03_08_StageLoadProgAddProc_Frst;
using S = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_STEP;
using T = scr_03_91_FieldQueStepMngCtrl::MAIN_Q_TYPE;

class Stage08Hooks : public StageScriptTest {
 protected:
  // A gate hook with records of these quests (in this order), each cleared from STEP_02.
  Gate* Gates(const std::vector<T>& quests) {
    Gate* g = engine::Node::Create("Gate")->Add<Gate>().Get();
    for (size_t i = 0; i < quests.size(); ++i) {
      // The records exist as soon as the hook is created and are filled in place, so `quests` must
      // not be longer than that array. The callers pass four.
      Gate::GateCtrlI& r = g->ArrayGateCtrls[i];
      // Names count from 1, like the numbers in the traced "gate" lines.
      const std::string n = "Gate_" + std::to_string(static_cast<int>(quests[i]) + 1);
      r.ObjDisable = engine::Node::Create(n + "_Closed");
      r.ObjEnable = engine::Node::Create(n + "_Open");
      r.ObjAfterClear = engine::Node::Create(n + "_Cleared");
      r.MainQueType = quests[i];
      r.ClearMainQueStep = S::STEP_02;
    }
    return g;
  }
  // "c", "o" or "x" (closed) for the record, by what it shows.
  static std::string Look(const Gate::GateCtrlI& r) {
    // Exactly one of the three objects may be on. None or several reads as "?", so a hook that
    // forgets to switch one off is caught as well.
    const bool c = r.ObjAfterClear->IsOwnActive(), o = r.ObjEnable->IsOwnActive(), x = r.ObjDisable->IsOwnActive();
    if (c && !o && !x) return "c";
    if (o && !c && !x) return "o";
    if (x && !c && !o) return "x";
    return "?";
  }
  static std::string Looks(const Gate* g) {
    std::string s;
    for (const auto& r : g->ArrayGateCtrls) s += Look(r);
    return s;
  }
};

TEST_F(Stage08Hooks, GatesOfAnUnbrokenClearedRunShowClearedTheNextOpenTheRestClosed) {
  struct Case {
    std::vector<S> steps;  // NO_1 .. NO_4
    const char* looks;     // sorted records
  };
  // Only the unbroken run from quest 1 counts. In the first case quest 1 is cleared and quest 2 is
  // not, so gate 2 is open and gate 3 stays closed although quest 3 is cleared. Steps past the
  // clearing one, such as STEP_03 and STEP_05, count as cleared too.
  const Case cases[] = {
      {{S::STEP_02, S::STEP_00, S::STEP_02, S::STEP_00}, "coxx"},
      {{S::STEP_00, S::STEP_02, S::STEP_02, S::STEP_02}, "oxxx"},
      {{S::STEP_03, S::STEP_02, S::STEP_05, S::STEP_01}, "ccco"},
      {{S::STEP_02, S::STEP_02, S::STEP_02, S::STEP_02}, "cccc"},
  };
  for (const Case& c : cases) {
    for (int q = 0; q < 4; ++q) Quests().LoadMainQueStep(static_cast<T>(q), c.steps[size_t(q)]);
    // The quests are handed over unsorted, so the expected looks come out right only if the hook
    // sorts before it walks the run.
    Gate* g = Gates({T::NO_3, T::NO_1, T::NO_4, T::NO_2});
    // Cleared for every case, so the lines compared after the loop come from the last one, where
    // all four gates are cleared.
    trace.clear();
    g->OnEndLoadProgress();
    EXPECT_EQ(Looks(g), c.looks);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(g->ArrayGateCtrls[size_t(i)].MainQueType, static_cast<T>(i));  // sorted
  }
  EXPECT_EQ(Lines("gate"), (std::vector<std::string>{"gate 1 cleared", "gate 2 cleared", "gate 3 cleared",
                                                     "gate 4 cleared"}));
}

TEST_F(Stage08Hooks, ARecordWithoutAQuestIsSkippedAndShowsCleared) {
  Quests().LoadMainQueStep(T::NO_1, S::STEP_02);
  // The record without a quest sorts to the front and doesn't break the run: quest 1 after it
  // still shows cleared, quest 2 is the next open one and quest 3 is closed. That gives "ccox".
  Gate* g = Gates({T::NO_2, T::NONE, T::NO_1, T::NO_3});
  g->OnEndLoadProgress();
  EXPECT_EQ(g->ArrayGateCtrls[0].MainQueType, T::NONE);
  EXPECT_EQ(Looks(g), "ccox");
  EXPECT_EQ(Lines("gate").front(), "gate 0 cleared");
}

TEST_F(Stage08Hooks, TheForestShowsTheListOfQuestThreesStep) {
  // The flag splits STEP_00 into lists 0 and 1, which is why STEP_01 to STEP_03 use lists 2 to 4,
  // one above their number. Steps without a list of their own, here STEP_04 and NONE, fall back to
  // list 0.
  const std::tuple<S, bool, int> cases[] = {{S::STEP_00, false, 0}, {S::STEP_00, true, 1}, {S::STEP_01, false, 2},
                                            {S::STEP_02, true, 3},  {S::STEP_03, false, 4}, {S::STEP_04, false, 0},
                                            {S::NONE, false, 0}};
  for (const auto& [step, flag, list] : cases) EXPECT_EQ(Frst::ListOf(step, flag), list) << static_cast<int>(step);

  Frst* f = engine::Node::Create("Forest")->Add<Frst>().Get();
  std::vector<engine::Node*> trees;
  // Adds one hidden tree to a list and remembers it. The calls below go from Step0 to Step4, so a
  // tree's index in `trees` is also its list number.
  auto list = [&](std::vector<engine::Ref<engine::Node>>& l) {
    engine::Node* n = engine::Node::Create("Tree");
    n->Activate(false);
    l.emplace_back(n);
    trees.push_back(n);
  };
  list(f->ArrayEnableObjectList_Step0);
  list(f->ArrayEnableObjectList_Step1);
  list(f->ArrayEnableObjectList_Step2);
  list(f->ArrayEnableObjectList_Step3);
  list(f->ArrayEnableObjectList_Step4);
  // Quest 3 is still at its first step, so the flag alone moves the choice from list 0 to list 1.
  Quests().SetSubStepFlagON(T::NO_3, 1);
  f->OnEndLoadProgress();
  for (size_t i = 0; i < trees.size(); ++i) EXPECT_EQ(trees[i]->IsOwnActive(), i == 1) << i;
  EXPECT_EQ(Lines("frst"), (std::vector<std::string>{"frst list 1"}));
}

class Stage08PushSwitch : public StageScriptTest {
 protected:
  using Sw = scr_03_08_Que01_PzlAddProc_SwitchI_PushOrder_AnimCtrl;
  void SetUp() override {
    StageScriptTest::SetUp();
    engine::Node* n = engine::Node::Create("sw_0");
    engine::Node::Create("Knob", n);
    engine::anim::ControllerBuilder c;
    content::BuildCavePushSwAnimator(c);
    animator = n->Add<engine::anim::Animator>().Get();
    animator->SetController(c.Build("test/ant_03_08_PushSw"));
    sw = n->Add<Sw>().Get();
    sw->ClickAnimator = animator;
    sw->AnimatorParamKeyWord = "triPush";
    RunFrames(1);
    // Init follows the wiring and one frame of the animator, so the switch meets an animator that
    // is already running.
    sw->Init();
  }
  // Frames until the switch takes a tap again, each tested as it goes.
  int FramesToRest() {
    // A press takes about 24 frames, so 90 is ample. If the switch never comes to rest the result
    // is -1, which fails the callers' lower bound instead of hanging.
    for (int f = 1; f < 90; ++f) {
      RunFrames(1);
      if (sw->IsEnableClick()) return f;
      // While taps are refused, the animator must really be busy, either blending or in Press;
      // refusing at rest would be reported with its frame.
      EXPECT_TRUE(animator->InTransition(0) || animator->Current(0).Is("Press")) << f;
    }
    return -1;
  }
  engine::anim::Animator* animator = nullptr;
  Sw* sw = nullptr;
};

TEST_F(Stage08PushSwitch, TapsAreTakenOnlyAtRestAndEachFlipsTheRestState) {
  EXPECT_TRUE(animator->GetBool("IsIdle"));
  EXPECT_TRUE(sw->IsEnableClick());
  sw->CallOnClick(hub.Get());
  // The flag and the parameter flip at the tap itself, before any frame runs; the parameter then
  // decides which of the two rests the press ends in.
  EXPECT_FALSE(sw->m_isIdle);
  EXPECT_FALSE(animator->GetBool("IsIdle"));
  EXPECT_TRUE(animator->RootMotion());
  // 0.1 s in, 0.6 s of press, 0.1 s out at 30 frames a second.
  EXPECT_GE(FramesToRest(), 22);
  EXPECT_TRUE(animator->Current(0).Is("Base Layer.ReIdle"));
  sw->CallOnClick(hub.Get());
  EXPECT_TRUE(animator->GetBool("IsIdle"));
  EXPECT_GE(FramesToRest(), 22);
  EXPECT_TRUE(animator->Current(0).Is("Base Layer.Idle"));
  EXPECT_EQ(sw->m_iDefAnimNameHash, engine::anim::Animator::Hash("Base Layer.Idle"));
  EXPECT_EQ(sw->m_iReDefAnimNameHash, engine::anim::Animator::Hash("Base Layer.ReIdle"));
}

TEST_F(Stage08PushSwitch, RootMotionGoesOffWhenTheSwitchIsDisabled) {
  sw->CallOnClick(hub.Get());
  // No frame runs between the tap and this line, so it is the disabling that turns root motion off
  // and not the end of the press.
  sw->node()->Activate(false);
  EXPECT_FALSE(animator->RootMotion());
}

TEST_F(Stage08PushSwitch, WithoutAnAnimatorTheClickWaitDecides) {
  sw->ClickAnimator = nullptr;
  // With no animator to ask, a switch with no wait pending takes the tap, and one with time left
  // on its wait refuses it.
  EXPECT_TRUE(sw->IsEnableClick());
  sw->m_fClickWaitNoAnim = 0.1f;
  EXPECT_FALSE(sw->IsEnableClick());
}

}  // namespace
}  // namespace fieldtest
