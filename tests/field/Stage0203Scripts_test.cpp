// Stage ids 1 and 2's scripts against the hub's fixture with a held sequence queue: the
// water machine's moves, its record, the toy dog's look on its solving frame, the
// bookshelf's step, the living room's load hook, the ex_04 balloon's sequence choice, and
// the quest trace lines they all rely on.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "field/core/scr_03_91_FieldQueStepMngCtrl.h"
#include "field/interaction/scr_03_95_TouchEventBaseCtrl.h"
#include "field/stages/stage02_03/scr_03_02_PzllAddProc_ToyDogPzlCtrl.h"
#include "field/stages/stage02_03/scr_03_02_Que03_UseItemAddProc_BookShelfCtrl.h"
#include "field/stages/stage02_03/scr_03_03_PzlAddProc_Que01MachineCtrl.h"
#include "field/stages/stage02_03/scr_03_03_StageLoadProgAddProc_Liv.h"
#include "field/stages/stage02_03/scr_03_03_ex_04_TEC_BalloonUseItemsExCtrl.h"
#include "platform/core/Engine.h"
#include "platform/core/Scene.h"
#include "platform/render/Sprites.h"
#include "platform/render/SpriteView.h"
#include "tests/field/FieldHubFixture.h"

namespace fieldtest {
namespace {

using Q = scr_03_91_FieldQueStepMngCtrl;
using T = Q::MAIN_Q_TYPE;
using S = Q::MAIN_Q_STEP;
using M = scr_03_03_PzlAddProc_Que01MachineCtrl;
using Answer = M::eANSWER_STATE;
using TouchState = scr_03_95_TouchEventBaseCtrl::eTOUCH_STATE;

// Puts a new quest manager and a held sequence manager into the base fixture's hub and collects
// the engine's trace lines. A test decides itself when a requested sequence ends, by calling its
// stored completion.
class Stage0203Test : public FieldHubTest {
 protected:
  void SetUp() override {
    FieldHubTest::SetUp();
    LoadStage();
    hub->m_pQueStepMngCtrl = q = std::make_shared<Q>(hub.Get(), nullptr);
    hub->EventSequenceMngCtrl = held = std::make_shared<HeldEvSeq>();
    E().SetTraceSink([this](const std::string& l) { trace.push_back(l); });
  }
  std::vector<std::string> Traced(const std::string& prefix) const {
    std::vector<std::string> out;
    for (const auto& l : trace)
      if (l.find(prefix) != std::string::npos) out.push_back(l.substr(l.find(prefix)));
    return out;
  }
  // The same manager as the hub's m_pQueStepMngCtrl. A test that starts again with a new one has
  // to assign both together, or it would set steps on one manager while the scripts read another.
  std::shared_ptr<Q> q;
  std::shared_ptr<HeldEvSeq> held;
  std::vector<std::string> trace;
};

// The machine with its two touch events and its six sequences, initialised.
class MachineTest : public Stage0203Test {
 protected:
  void SetUp() override {
    Stage0203Test::SetUp();
    engine::Node* n = engine::Node::Create("pzl_Machine");
    lever = engine::Node::Create("tch_Lever", n)->Add<scr_03_95_TouchEventCtrl>().Get();
    dir = engine::Node::Create("tch_WaterDir", n)->Add<scr_03_95_TouchEventCtrl>().Get();
    m = n->Add<M>().Get();
    m->LeverInfo.TouchEvCtrl = lever;
    m->WaterDirectionInfo.TouchEvCtrl = dir;
    m->LeverInfo.ClickSeqObj_AtUP = Seq("lever_at_up");
    m->LeverInfo.ClickSeqObj_AtDOWN = Seq("lever_at_down");
    m->WaterDirectionInfo.SubInfo_UP.ClickSeqObj_AtLeftDown = Seq("up_at_ld");
    m->WaterDirectionInfo.SubInfo_UP.ClickSeqObj_AtRightDOWN = Seq("up_at_rd");
    m->WaterDirectionInfo.SubInfo_DOWN.ClickSeqObj_AtLeftDown = Seq("down_at_ld");
    m->WaterDirectionInfo.SubInfo_DOWN.ClickSeqObj_AtRightDOWN = Seq("down_at_rd");
    // The wiring is finished and one frame has passed before Init, so Init finds both touch events
    // and the six sequence nodes in place.
    RunFrames(1);
    m->Init(hub.Get());
  }
  static engine::Node* Seq(const char* name) { return engine::Node::Create(name); }
  // A tap on the event, one update, and the requested sequence run to its end.
  Answer Tap(scr_03_95_TouchEventCtrl* ev, bool complete = true) {
    ev->m_eTouchState = TouchState::TOUCH;
    // The count before the update tells whether this tap requested anything. Without it, a tap
    // that plays nothing would run the completion of an earlier sequence again.
    const std::size_t before = held->seqs.size();
    const Answer a = m->CallUpdate(hub.Get(), wftest::kFrame);
    if (complete && held->seqs.size() > before && held->completes.back()) held->completes.back()();
    // The answer was taken before the completion ran, so the tap that turns the last valve still
    // returns BEF and the solution shows on the next update.
    return a;
  }
  // Three digits in the order lever, upper valve, lower valve: "101" is lever 1, upper 0, lower 1.
  std::string State() const {
    return std::to_string(int(m->LeverInfo.m_eNowState)) +
           std::to_string(int(m->WaterDirectionInfo.SubInfo_UP.m_eNowState)) +
           std::to_string(int(m->WaterDirectionInfo.SubInfo_DOWN.m_eNowState));
  }
  scr_03_95_TouchEventCtrl* lever = nullptr;
  scr_03_95_TouchEventCtrl* dir = nullptr;
  M* m = nullptr;
};

TEST_F(MachineTest, TheLeverPicksTheValveAndOnlyBothValvesTurnedSolveIt) {
  struct Case {
    const char* taps;  // L lever, S switch
    const char* state;  // lever, upper, lower
    std::vector<std::string> played;
  };
  // The lever's value decides which valve S turns. In SLS the first S meets lever 0 and turns the
  // upper valve (010), L sets the lever to 1 (110), and the second S turns the lower one (111). SS
  // and LL show that a second move goes back, through the other sequence of the pair.
  const Case cases[] = {
      {"S", "010", {"up_at_ld"}},
      {"LS", "101", {"lever_at_up", "down_at_ld"}},
      {"SLS", "111", {"up_at_ld", "lever_at_up", "down_at_ld"}},
      {"SS", "000", {"up_at_ld", "up_at_rd"}},
      {"LL", "000", {"lever_at_up", "lever_at_down"}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.taps);
    // One machine serves the whole table, so Init has to bring its three states back to 0, and the
    // held lists are emptied to leave just this case's requests.
    m->Init(hub.Get());
    held->seqs.clear();
    held->completes.clear();
    for (const char* t = k.taps; *t; ++t) EXPECT_EQ(Tap(*t == 'L' ? lever : dir), Answer::BEF);
    EXPECT_EQ(State(), k.state);
    std::vector<std::string> played;
    for (auto* s : held->seqs) played.push_back(s->Name());
    EXPECT_EQ(played, k.played);
    const Answer next = m->CallUpdate(hub.Get(), wftest::kFrame);
    EXPECT_EQ(next, std::string(k.state) == "111" ? Answer::CORRECT : Answer::BEF);
    if (next == Answer::CORRECT) { EXPECT_EQ(m->SaveData()->m_lstIntVal, (std::vector<int32_t>{1, 1, 1})); }
  }
}

TEST_F(MachineTest, ATouchWhileASequenceRunsIsTakenAndChangesNothing) {
  // The completion is left pending, so the lever's sequence counts as running.
  Tap(lever, false);
  ASSERT_EQ(held->seqs.size(), 1u);
  // The flag is true here although the next touch changes nothing, so it does not tell whether a
  // touch would act.
  EXPECT_TRUE(m->m_bIsEnabelTouch);
  dir->m_eTouchState = TouchState::TOUCH;
  EXPECT_EQ(m->CallUpdate(hub.Get(), wftest::kFrame), Answer::BEF);
  EXPECT_EQ(dir->m_eTouchState, TouchState::BEF_TOUCH);  // consumed
  EXPECT_EQ(held->seqs.size(), 1u);
  // Ending the sequence moves the lever alone. The switch touch was consumed, not stored, so it is
  // not carried out late.
  held->completes[0]();
  EXPECT_EQ(State(), "100");
  // A missing sequence plays nothing and changes nothing.
  m->LeverInfo.ClickSeqObj_AtDOWN = nullptr;
  // The lever stands at 1, so this tap would ask for the sequence just set to null. The state
  // moves in the completion, and with no request there is none to run.
  Tap(lever);
  EXPECT_EQ(held->seqs.size(), 1u);
  EXPECT_EQ(State(), "100");
}

TEST_F(MachineTest, RecordsRestoreValueByValue) {
  struct Case {
    std::vector<int32_t> saved;
    const char* state;
    bool warned;
  };
  // Values go to lever, upper, lower by position. A short list leaves the rest at 0 and the fourth
  // value 5 is ignored, both without a log line. A value other than 0 or 1 is skipped with a log
  // line and the later ones still count: {2, 1} leaves the lever at 0 and sets the upper valve,
  // giving 010.
  const Case cases[] = {{{1}, "100", false},
                        {{0, 1, 1, 5}, "011", false},
                        {{}, "000", false},
                        {{2, 1}, "010", true},
                        {{1, -1, 1}, "101", true}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.state);
    m->Init(hub.Get());
    auto rec = std::make_shared<scr_03_95_PzlAddProc_SaveDataBaseCtrl>();
    rec->m_strPath = "Question/Machine/pzl_Machine";
    rec->m_lstIntVal = k.saved;
    const std::size_t logBefore = LogLines().size();
    m->LoadData(rec);
    m->RefLoadData();
    EXPECT_EQ(State(), k.state);
    EXPECT_EQ(LogLines().size() > logBefore, k.warned);
  }
}

TEST_F(Stage0203Test, TheToyDogShowsItsDefaultLookOnlyOnTheFrameItIsSolved) {
  engine::Node* n = engine::Node::Create("pzl_ToyDog");
  engine::Node* frame = engine::Node::Create("Frame", n);
  frame->Add<engine::render::SpriteView>();
  engine::Node* asleep = engine::Node::Create("DogAsleep");
  asleep->Activate(false);
  auto* dog = n->Add<scr_03_02_PzllAddProc_ToyDogPzlCtrl>().Get();
  // The presses 1, 0, 2 solve it; 1 and 0 alone are a right beginning that must still answer BEF.
  dog->ArrayCorrectPushOrder = {1, 0, 2};
  dog->DefaultInfo.ReplaceTarget = frame;
  dog->DefaultInfo.ReplaceSprite = engine::render::Sprites::Load("Sprites/Field/spr_test_asleep");
  dog->DefaultInfo.SwitchObject.EnableObjectList = {asleep};
  RunFrames(1);
  dog->Init(hub.Get());
  dog->CallOnDisable();  // both empty: no look applied outside the solving frame
  for (int press : {1, 0}) {
    dog->AddPushOrder(press);
    EXPECT_EQ(dog->CallUpdate(hub.Get(), wftest::kFrame), Answer::BEF);
  }
  EXPECT_FALSE(asleep->IsOwnActive());
  EXPECT_EQ(frame->Get<engine::render::SpriteView>()->GetSprite(), nullptr);
  dog->AddPushOrder(2);
  EXPECT_EQ(dog->CallUpdate(hub.Get(), wftest::kFrame), Answer::CORRECT);
  // Both halves of the look, the shown object and the replaced sprite, arrive within the update
  // that answers CORRECT.
  EXPECT_TRUE(asleep->IsOwnActive());
  EXPECT_EQ(frame->Get<engine::render::SpriteView>()->GetSprite(), dog->DefaultInfo.ReplaceSprite);
}

TEST_F(Stage0203Test, TheBookshelfRaisesItsQuestOnlyWithAllThreeBooks) {
  struct Case {
    std::vector<int> bits;
    S before;
    S after;
  };
  // Flags 0, 1 and 2 of quest NO_3 stand for the three books. With two set the step stays at 0;
  // with three it rises from 0 to 1, while a quest already at step 2 is not pulled back.
  const Case cases[] = {{{0, 1}, S::STEP_00, S::STEP_00},
                        {{0, 1, 2}, S::STEP_00, S::STEP_01},
                        {{0, 1, 2}, S::STEP_02, S::STEP_02},
                        {{1, 2}, S::STEP_00, S::STEP_00}};
  auto* shelf = engine::Node::Create("BookShelf")->Add<scr_03_02_Que03_UseItemAddProc_BookShelfCtrl>().Get();
  RunFrames(1);
  ASSERT_TRUE(shelf->m_fpOnClick);
  for (const auto& k : cases) {
    // A raised step cannot be lowered through SetMainQueStep, so each case begins with a new
    // manager.
    hub->m_pQueStepMngCtrl = q = std::make_shared<Q>(hub.Get(), nullptr);
    q->SetMainQueStep(T::NO_3, k.before);
    for (int b : k.bits) q->SetSubStepFlagON(T::NO_3, b);
    shelf->m_fpOnClick(hub.Get(), nullptr, T::NO_3, nullptr);
    EXPECT_EQ(q->GetMainQueStep(T::NO_3), k.after);
  }
}

TEST_F(Stage0203Test, TheLivingRoomHookShowsTheLaterTableBelowEveryRootFromStepFour) {
  engine::Scene* scene = E().CreateScene("scn_03_02_00_House_Liv");
  const std::string table = "Obj/spr_03_02_Obj_Liv_TableCake/spr_03_02_Obj_Liv_TableCake_";
  // These positions are the digits look() returns. b_00 and the fork below it are the later table,
  // the others the earlier one: 1110011 before, 0001100 after.
  const std::vector<std::string> leaves = {"a_00", "a_01", "b_0", "b_00", "b_00/spr_03_02_Obj_Kcn_TableFork", "c", "d"};
  std::vector<engine::Node*> roots;
  // Two roots share one name and the hook sits on the first, so the final loop proves that the
  // change reaches beyond the hook's own root.
  for (int r = 0; r < 2; ++r) {
    engine::Node* root = engine::Node::CreateIn(scene, "Stage_02_00");
    engine::Node* t = engine::Node::Create("spr_03_02_Obj_Liv_TableCake", engine::Node::Create("Obj", root));
    for (const char* leaf : {"a_00", "a_01", "b_0", "b_00", "c", "d"}) {
      engine::Node* piece = engine::Node::Create(std::string("spr_03_02_Obj_Liv_TableCake_") + leaf, t);
      if (std::string(leaf) == "b_00") {
        piece->Activate(false);
        engine::Node::Create("spr_03_02_Obj_Kcn_TableFork", piece)->Activate(false);
      }
    }
    roots.push_back(root);
  }
  auto* hook = roots[0]->Add<scr_03_03_StageLoadProgAddProc_Liv>().Get();
  auto look = [&](engine::Node* root) {
    std::string s;
    for (const auto& leaf : leaves) s += root->FindPath(table + leaf)->IsOwnActive() ? '1' : '0';
    return s;
  };
  hook->m_pFieldMngCtrl = hub;
  q->LoadMainQueStep(T::NO_2, S::STEP_03);
  hook->m_fpOnEndLoadProgress();
  EXPECT_EQ(look(roots[0]), "1110011");
  EXPECT_EQ(Traced("field loadhook"), (std::vector<std::string>{"field loadhook scr_03_03_StageLoadProgAddProc_Liv skipped"}));
  q->LoadMainQueStep(T::NO_2, S::STEP_05);
  hook->m_fpOnEndLoadProgress();
  for (engine::Node* root : roots) EXPECT_EQ(look(root), "0001100");
}

// Notes its use and completion hooks.
struct RecHook : scr_03_95_UseItemAddProcBaseCtrl {
  void OnCreate() override {
    scr_03_95_UseItemAddProcBaseCtrl::OnCreate();
    m_fpOnUseItem = [] { Note("use hook"); };
    m_fpOnComplete = [] { Note("complete hook"); };
  }
};

TEST_F(Stage0203Test, TheExFourBalloonChoosesItsSequenceByTheHoleAndThenRunsTheUseHook) {
  struct Case {
    bool hole;
    bool hasMother;
    Calls calls;
  };
  // Flag 0 of quest NO_4 is the hole. Once it is set the mother's sequence is the choice, and when
  // that node is missing nothing plays: there is no falling back to seq_correct and the use hook
  // is not run either.
  const Case cases[] = {
      {false, true, {"evseq play seq_correct", "use hook"}},
      {true, true, {"evseq play seq_mother", "use hook"}},
      {true, false, {}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(::testing::Message() << k.hole << k.hasMother);
    hub->m_pQueStepMngCtrl = q = std::make_shared<Q>(hub.Get(), nullptr);
    if (k.hole) q->SetSubStepFlagON(T::NO_4, 0);
    engine::Node* n = engine::Node::Create("bln_MomMouse");
    auto* bln = n->Add<scr_03_03_ex_04_TEC_BalloonUseItemsExCtrl>().Get();
    bln->AddProc = n->Add<RecHook>().Get();
    bln->PlaySequence_Correct = engine::Node::Create("seq_correct");
    if (k.hasMother) bln->PlaySequence_MomMouse_Correct = engine::Node::Create("seq_mother");
    bln->m_pFieldMngCtrl = hub;
    RunFrames(1);
    // Set-up calls and completions of the previous case are dropped, or the last case, which
    // requests nothing, would find an old completion below and run it.
    calls.clear();
    held->completes.clear();
    bln->PlaySequence();
    EXPECT_EQ(calls, k.calls);
    if (!held->completes.empty() && held->completes.back()) {
      held->completes.back()();
      EXPECT_EQ(calls.back(), "complete hook");
    }
  }
  // The base balloon plays its correct sequence only, without the use hook.
  engine::Node* n = engine::Node::Create("bln_Base");
  auto* base = n->Add<scr_03_95_TEC_BalloonUseItemsExCtrl>().Get();
  base->AddProc = n->Add<RecHook>().Get();
  base->PlaySequence_Correct = engine::Node::Create("seq_base");
  base->m_pFieldMngCtrl = hub;
  RunFrames(1);
  calls.clear();
  base->PlaySequence();
  EXPECT_EQ(calls, (Calls{"evseq play seq_base"}));
}

TEST_F(Stage0203Test, QuestLinesAreWrittenOnlyForRealChanges) {
  q->SetMainQueStep(T::NO_2, S::STEP_04);
  q->SetMainQueStep(T::NO_2, S::STEP_04);  // equal
  q->SetMainQueStep(T::NO_2, S::STEP_02);  // lower
  q->SetSubStepFlagON(T::NO_1, 3);
  q->SetSubStepFlagON(T::NO_1, 3);  // already set
  q->SetSubStepFlagOFF(T::NO_1, 3);
  q->SetSubStepFlagOFF(T::NO_1, 3);  // already clear
  // 33 wraps past 32 bits, 33 - 32 = 1, and CAT is written as 4 in the line.
  q->SetSubStepFlagON(T::CAT, 33);   // bit 1
  // Loading a step and replacing the flags as a list change the state without writing a line.
  q->LoadMainQueStep(T::NO_3, S::STEP_05);
  q->SetSubStepFlag({0, 0, 7, 0, 0});
  stage->m_eLoadProcState = scr_03_96_StageManagerCtrl::eLOAD_PROC_STATE::LOADING;
  q->SetMainQueStep(T::NO_4, S::STEP_01);  // refused while loading
  // The first number is the quest's enum value, so NO_2 appears as 1 and NO_1 as 0. Four of the
  // calls above leave a line.
  const std::vector<std::string> want = {"field quest 1 step 4", "field substep 0 3 on", "field substep 0 3 off",
                                         "field substep 4 1 on"};
  // Both kinds of line go into one list so that their order relative to each other is checked,
  // which two calls of Traced() could not show.
  std::vector<std::string> all;
  for (const auto& l : trace)
    if (l.find("field quest ") != std::string::npos || l.find("field substep ") != std::string::npos)
      all.push_back(l.substr(l.find("field ")));
  EXPECT_EQ(all, want);
}

}  // namespace
}  // namespace fieldtest
