// Stage id 3's scripts against the hub with a real quest manager, items and a queue that
// keeps each request: the glass's order flags, the bed's and the cabinet's steps, the
// colour switch that moves only when its sequence ends, the window keys that must be put
// in before they turn, and the full-set step.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "field/interaction/scr_03_95_PzlAddProc_PlacementPzlCtrl.h"
#include "field/interaction/scr_03_95_TEC_BalloonMultiProcCtrl.h"
#include "field/stages/stage04/scr_03_04_GetItemAddProc_GlassCtrl.h"
#include "field/stages/stage04/scr_03_04_PzlAddProc_SwitchInfoBehGameCtrl.h"
#include "field/stages/stage04/scr_03_04_Que01_BlnMul_AddProc_UseItemCtrl.h"
#include "field/stages/stage04/scr_03_04_Que01_PzlAddProc_WinKey_SwCtrl.h"
#include "field/stages/stage04/scr_03_04_Que01_PzlAddProv_WinKeyCtrl.h"
#include "field/stages/stage04/scr_03_04_UseItemAddProc_BehCtrl.h"
#include "field/stages/stage04/scr_03_04_UseItemAddProc_CabCtrl.h"
#include "platform/render/SpriteView.h"
#include "platform/render/Sprites.h"
#include "tests/field/FieldGetFixture.h"

namespace fieldtest {
namespace {

using Q = scr_03_91_FieldQueStepMngCtrl;
using T = Q::MAIN_Q_TYPE;
using S = Q::MAIN_Q_STEP;
using Code = scr_03_91_FieldItemMngCtrl::ITEM_CODE;
using Answer = scr_03_95_PzlAddProcBaseCtrl::eANSWER_STATE;
using TouchState = scr_03_95_TouchEventBaseCtrl::eTOUCH_STATE;
using Colour = scr_03_04_PzlAddProc_SwitchInfoBehGameCtrl;
using Key = scr_03_04_Que01_PzlAddProc_WinKey_SwCtrl;
using FullSet = scr_03_04_Que01_BlnMul_AddProc_UseItemCtrl;

// Longer than the placement puzzle's tap wait: one idle step lets every switch rest.
constexpr float kRest = 0.25f;

class Stage04Test : public FieldGetTest {
 protected:
  void SetUp() override {
    FieldGetTest::SetUp();
    NewQuests();
  }
  // q and the hub's pointer are replaced together so that test and scripts see the same quests. A
  // new manager is needed because neither a raised step nor a set flag goes away by itself.
  void NewQuests() { hub->m_pQueStepMngCtrl = q = std::make_shared<Q>(hub.Get(), nullptr); }
  // One digit per flag in the order asked: with {9, 10}, "01" means 9 clear and 10 set.
  std::string Flags(T type, std::initializer_list<int> bits) const {
    std::string s;
    for (int b : bits) s += q->IsSetSubStepFlagON(type, b) ? '1' : '0';
    return s;
  }
  // Sets the state a real touch would leave; the puzzle's next update takes it back to BEF_TOUCH.
  static void Touch(scr_03_95_TouchEventCtrl* ev) { ev->m_eTouchState = TouchState::TOUCH; }
  std::shared_ptr<Q> q;
};

TEST_F(Stage04Test, TheGlassNotesWhetherTheWaiterSpokeFirst) {
  struct Case {
    bool waiterFirst;
    const char* flags9and10;
  };
  auto* glass = engine::Node::Create("bln_Glass")->Add<scr_03_04_GetItemAddProc_GlassCtrl>().Get();
  ASSERT_TRUE(glass->m_fpOnClick);
  // Just the click hook is set; the hooks for a condition and for completion stay empty.
  EXPECT_FALSE(glass->m_fpIsAchieveCondi);
  EXPECT_FALSE(glass->m_fpOnComplete);
  for (const Case& k : {Case{false, "01"}, Case{true, "10"}}) {
    SCOPED_TRACE(k.waiterFirst);
    NewQuests();
    if (k.waiterFirst) q->SetSubStepFlagON(T::NO_4, 8);
    // NO_1 is passed as the quest, yet the flags land in NO_4, NO_3 and NO_2: the hook picks its
    // quests itself.
    glass->m_fpOnClick(hub.Get(), nullptr, T::NO_1, nullptr);
    // Flag 8 set beforehand gives 9, otherwise 10. Flag 4 of NO_3 and flag 0 of NO_2 come either
    // way; the first is one of the two the bed waits for.
    EXPECT_EQ(Flags(T::NO_4, {9, 10}), k.flags9and10);
    EXPECT_EQ(Flags(T::NO_3, {4}), "1");
    EXPECT_EQ(Flags(T::NO_2, {0}), "1");
  }
}

TEST_F(Stage04Test, TheBedAndTheCabinetRaiseTheirQuestOnlyOnTheirFlags) {
  struct Case {
    bool cabinet;
    std::vector<int> bits;
    S after;
    bool nine;  // cabinet only
  };
  // The bed needs flags 2 and 4 together. The cabinet does two separate things: 2, 7 and 8 raise
  // the step, and 8 with 10 set flag 9. So {8, 10} gives flag 9 at step 0, {2, 7, 8} gives step 2
  // without flag 9, and {2, 7, 8, 10} gives both.
  const Case cases[] = {
      {false, {2, 4}, S::STEP_01, false}, {false, {2}, S::STEP_00, false},  {false, {4}, S::STEP_00, false},
      {true, {8, 10}, S::STEP_00, true},  {true, {2, 7, 8}, S::STEP_02, false}, {true, {2, 7}, S::STEP_00, false},
      {true, {2, 7, 8, 10}, S::STEP_02, true},
  };
  auto* bed = engine::Node::Create("bln_Bed")->Add<scr_03_04_UseItemAddProc_BehCtrl>().Get();
  auto* cab = engine::Node::Create("bln_Cabinet")->Add<scr_03_04_UseItemAddProc_CabCtrl>().Get();
  cab->ArchiveMainStep = S::STEP_02;
  ASSERT_TRUE(bed->m_fpOnClick);
  ASSERT_TRUE(cab->m_fpOnClick);
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << (k.cabinet ? "cabinet" : "bed") << " " << k.bits.size());
    NewQuests();
    const T type = k.cabinet ? T::NO_4 : T::NO_3;
    for (int b : k.bits) q->SetSubStepFlagON(type, b);
    (k.cabinet ? cab->m_fpOnClick : bed->m_fpOnClick)(hub.Get(), nullptr, type, nullptr);
    EXPECT_EQ(q->GetMainQueStep(type), k.after);
    if (k.cabinet) {
      EXPECT_EQ(q->IsSetSubStepFlagON(type, 9), k.nine);
    }
  }
}

// The berth's colour game: one colour switch of four colours in a placement puzzle.
class ColourTest : public Stage04Test {
 protected:
  void SetUp() override {
    Stage04Test::SetUp();
    engine::Node* pzl = engine::Node::Create("pzl_ColourGame");
    engine::Node* n = engine::Node::Create("sw_Colour", pzl);
    ev = n->Add<scr_03_95_TouchEventCtrl>().Get();
    sw = n->Add<Colour>().Get();
    sw->TouchEvent_Forward = ev;
    sw->PanelCount = 4;
    sw->CorrectPanelIndex = 2;
    // The index into this list is the colour number. Rails() finds it by comparing sprite
    // pointers, so the four have to be different sprites.
    for (int i = 0; i < 4; ++i) colours.push_back(engine::render::Sprites::Load("Sprites/Field/spr_test_colour_" + std::to_string(i)));
    sw->ArrayColorSpriteList = colours;
    sw->SequenceObjectOnClick = engine::Node::Create("seq_Turn");
    top = engine::Node::Create("Rail_Top", pzl)->Add<engine::render::SpriteView>().Get();
    bottom = engine::Node::Create("Rail_Bottom", pzl)->Add<engine::render::SpriteView>().Get();
    sw->RailSprite_Top = top;
    sw->RailSprite_Bottom = bottom;
    puzzle = pzl->Add<scr_03_95_PzlAddProc_PlacementPzlCtrl>().Get();
    puzzle->ArraySwitchInfos = {sw};
    RunFrames(1);
    puzzle->Init(hub.Get());
  }
  // One update with the touch already set. kRest is longer than the tap wait, so a press without
  // effect was refused by the switch and not by that wait.
  Answer Press() {
    Touch(ev);
    return puzzle->CallUpdate(hub.Get(), kRest);
  }
  // Which colours the rails show after the late update.
  std::pair<int, int> Rails() {
    // The rails are written in the late update, so it has to run before they are read.
    puzzle->CallLateUpdate();
    auto at = [&](engine::render::SpriteView* v) {
      for (int i = 0; i < 4; ++i)
        if (v->GetSprite() == colours[size_t(i)]) return i;
      return -1;
    };
    return {at(top), at(bottom)};
  }
  scr_03_95_TouchEventCtrl* ev = nullptr;
  Colour* sw = nullptr;
  scr_03_95_PzlAddProc_PlacementPzlCtrl* puzzle = nullptr;
  engine::render::SpriteView* top = nullptr;
  engine::render::SpriteView* bottom = nullptr;
  std::vector<std::shared_ptr<engine::render::Sprite>> colours;
};

TEST_F(ColourTest, APressMovesTheColourOnlyWhenItsSequenceEnds) {
  EXPECT_EQ(Rails(), (std::pair<int, int>{0, 3}));  // before colour 0 the last one
  EXPECT_EQ(Press(), Answer::BEF);
  ASSERT_EQ(Played(), (std::vector<std::string>{"seq_Turn"}));
  EXPECT_EQ(queue->reqs[0].booter, ev);
  EXPECT_EQ(sw->GetNowPanelIndex(), 0);
  EXPECT_EQ(Rails(), (std::pair<int, int>{0, 3}));  // queued, not yet started
  queue->reqs[0].start();
  // The rails run ahead of the index here: it is still 0, while the picture is that of index 1.
  EXPECT_EQ(Rails(), (std::pair<int, int>{1, 0}));  // from the start frame on: the next colour
  EXPECT_FALSE(sw->IsEnableClick());
  EXPECT_EQ(Press(), Answer::BEF);  // refused while the sequence runs
  EXPECT_EQ(Played().size(), 1u);
  // The refused press is consumed all the same, so it does not act once the sequence has ended.
  EXPECT_EQ(ev->m_eTouchState, TouchState::BEF_TOUCH);
  EXPECT_EQ(sw->GetNowPanelIndex(), 0);
  // The completion moves the index to 1. The rails stay at 1 and 0, as they showed that already,
  // so there is no jump at the end.
  queue->reqs[0].complete();
  EXPECT_EQ(sw->GetNowPanelIndex(), 1);
  EXPECT_EQ(Rails(), (std::pair<int, int>{1, 0}));
  EXPECT_EQ(Press(), Answer::BEF);
  Finish("seq_Turn");
  EXPECT_EQ(sw->GetNowPanelIndex(), 2);
  EXPECT_EQ(puzzle->CallUpdate(hub.Get(), kRest), Answer::CORRECT);  // the next update answers
  EXPECT_EQ(puzzle->SaveData()->m_lstIntVal, (std::vector<int32_t>{2}));
  // From the last colour the next one is the first.
  sw->m_iNowPnlIdx = 3;
  // Called directly: 3 + 1 reaches PanelCount 4 and wraps to 0.
  sw->OnCompleteSeq();
  EXPECT_EQ(sw->GetNowPanelIndex(), 0);
}

TEST_F(ColourTest, NoPanelsOrNoColoursLeaveTheRailsAndABadRecordLeavesTheDefault) {
  const auto keep = engine::render::Sprites::Load("Sprites/Field/spr_test_rail");
  struct Case {
    int panels;
    bool colours;
  };
  // Without panels there is no next index, and the switch has to stay at 0; with four panels but
  // no colours the index still moves from 0 to 1 and just the rails are left alone.
  for (const Case& k : {Case{0, true}, Case{4, false}}) {
    SCOPED_TRACE(k.panels);
    sw->PanelCount = k.panels;
    if (!k.colours) sw->ArrayColorSpriteList.clear();
    engine::Node* n = engine::Node::Create("sw_Other");
    auto* other = n->Add<Colour>().Get();
    other->PanelCount = k.panels;
    other->ArrayColorSpriteList = sw->ArrayColorSpriteList;
    other->RailSprite_Top = top;
    other->RailSprite_Bottom = bottom;
    top->SetSprite(keep);
    bottom->SetSprite(keep);
    const size_t logs = LogLines().size();
    other->Init();
    other->OnStartSeq();
    for (int i = 0; i < 3; ++i) other->CallLateUpdate();
    other->OnCompleteSeq();
    EXPECT_EQ(other->GetNowPanelIndex(), k.panels > 0 ? 1 : 0);
    EXPECT_EQ(top->GetSprite(), keep);
    EXPECT_EQ(bottom->GetSprite(), keep);
    EXPECT_EQ(LogLines().size(), logs + 1);  // one Warning, not one a frame
  }
  sw->PanelCount = 4;
  sw->DefaultPanelIndex = 1;
  // Four panels allow 0 to 3, so 4 is the first value above the range and -1 the first below. Both
  // are refused, and the switch stays at the default 1 that Init gave it.
  for (int saved : {4, -1}) {
    puzzle->Init(hub.Get());
    auto rec = std::make_shared<scr_03_95_PzlAddProc_SaveDataBaseCtrl>();
    rec->m_lstIntVal = {saved};
    puzzle->LoadData(rec);
    puzzle->RefLoadData();
    EXPECT_EQ(sw->GetNowPanelIndex(), 1) << saved;
  }
}

// The station's window: two keys, put in with their panels (FOLK and COIN here), correct
// at 1 and 3.
class WindowKeyTest : public Stage04Test {
 protected:
  void SetUp() override {
    Stage04Test::SetUp();
    engine::Node* bln = engine::Node::Create("bln_Window");
    const char* items[] = {"STAGE02_FOLK", "STAGE02_COIN"};
    for (int i = 0; i < 2; ++i) {
      engine::Node* n = engine::Node::Create("key_" + std::to_string(i), bln);
      evs[i] = n->Add<scr_03_95_TouchEventCtrl>().Get();
      keyObj[i] = engine::Node::Create("Key", n);
      keyObj[i]->Activate(false);
      auto* use = n->Add<FullSet>().Get();
      use->UseItem.UseItemCodeKeyWord = items[i];
      // The object the use shows is the one the key turns. That link is how the switch learns that
      // its panel was put in.
      use->UseItem.SwitchObject.EnableObjectList = {keyObj[i]};
      use->UseItem.PlaySequence_Wrong = engine::Node::Create("seq_Wrong_" + std::to_string(i));
      keys[i] = n->Add<Key>().Get();
      keys[i]->TouchEvent_Forward = evs[i];
      keys[i]->PanelCount = 4;
      keys[i]->CorrectPanelIndex = i == 0 ? 1 : 3;
      keys[i]->RotateTargetObject = keyObj[i];
      keys[i]->Proc_UseItem = use;
    }
    puzzle = bln->Add<scr_03_04_Que01_PzlAddProv_WinKeyCtrl>().Get();
    puzzle->ArraySwitchInfos = {keys[0], keys[1]};
    RunFrames(1);
    puzzle->Init(hub.Get());
  }
  // An idle step, then a tap on key i in the next.
  Answer Tap(int i) {
    // The idle step lets the tap wait run out, so that two taps in a row are both taken.
    puzzle->CallUpdate(hub.Get(), kRest);
    Touch(evs[i]);
    return puzzle->CallUpdate(hub.Get(), kRest);
  }
  // The item is both owned and selected: the use tries the selected one, and a correct use then
  // takes it out of the items.
  void Hold(Code c) {
    items->CallOnGetItem(c);
    ui->SelectItemCodeEX_StoreObject(static_cast<int>(c));
  }
  scr_03_95_TouchEventCtrl* evs[2] = {};
  engine::Node* keyObj[2] = {};
  Key* keys[2] = {};
  scr_03_04_Que01_PzlAddProv_WinKeyCtrl* puzzle = nullptr;
};

TEST_F(WindowKeyTest, AKeyOutIsNeverCorrectAndATapTriesItsUse) {
  // Index 1 is correct for this key, but the key is hidden, so even there the answer is no.
  for (int idx = 0; idx < 4; ++idx) {
    keys[0]->m_iNowPnlIdx = idx;
    EXPECT_FALSE(keys[0]->IsCorrect()) << idx;
  }
  keys[0]->m_iNowPnlIdx = 1;
  keys[1]->m_iNowPnlIdx = 3;
  EXPECT_EQ(puzzle->CallUpdate(hub.Get(), kRest), Answer::BEF);
  // Init puts both indices back to 0 after they were set by hand above.
  puzzle->Init(hub.Get());
  // Nothing selected, then the other key's panel: the wrong reaction, the key stays out.
  Tap(0);
  Hold(Code::STAGE02_COIN);
  Tap(0);
  EXPECT_EQ(Played(), (std::vector<std::string>{"seq_Wrong_0", "seq_Wrong_0"}));
  EXPECT_FALSE(keyObj[0]->IsOwnActive());
  EXPECT_EQ(keys[0]->GetNowPanelIndex(), 0);
  EXPECT_TRUE(items->IsHaveItem(Code::STAGE02_COIN));
  // Its own panel: the key shows, the panel is used up, the index stays.
  Hold(Code::STAGE02_FOLK);
  Tap(0);
  EXPECT_TRUE(keyObj[0]->IsActiveInTree());
  EXPECT_FALSE(items->IsHaveItem(Code::STAGE02_FOLK));
  // The tap that puts the key in does not turn it too; turning starts with the next tap.
  EXPECT_EQ(keys[0]->GetNowPanelIndex(), 0);
  // Once in, taps turn it.
  Tap(0);
  EXPECT_EQ(keys[0]->GetNowPanelIndex(), 1);
  EXPECT_TRUE(keys[0]->IsCorrect());
}

TEST_F(WindowKeyTest, BothKeysInAndTurnedSolveItAndARecordNeedsTheKeysShown) {
  Hold(Code::STAGE02_FOLK);
  Tap(0);
  Hold(Code::STAGE02_COIN);
  Tap(1);
  ASSERT_TRUE(keyObj[0]->IsOwnActive() && keyObj[1]->IsOwnActive());
  Tap(0);
  // Key 1 goes 0, 1, 2, 3. The tap that reaches 3 still answers BEF; the following update gives
  // CORRECT.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Tap(1), Answer::BEF);
  EXPECT_EQ(puzzle->CallUpdate(hub.Get(), kRest), Answer::CORRECT);
  EXPECT_EQ(puzzle->SaveData()->m_lstIntVal, (std::vector<int32_t>{1, 3}));
  // A reload: the record alone is not enough, the keys' shown state comes back with them.
  for (bool shown : {false, true}) {
    SCOPED_TRACE(shown);
    // The record holds the indices alone, so the shown state is set by hand, as a reload would
    // bring it back. With the keys hidden the same {1, 3} answers BEF.
    for (engine::Node* k : keyObj) k->Activate(shown);
    puzzle->Init(hub.Get());
    auto rec = std::make_shared<scr_03_95_PzlAddProc_SaveDataBaseCtrl>();
    rec->m_strPath = "Question/Window/bln_Window";
    rec->m_lstIntVal = {1, 3};
    puzzle->LoadData(rec);
    puzzle->RefLoadData();
    EXPECT_EQ(puzzle->CallUpdate(hub.Get(), kRest), shown ? Answer::CORRECT : Answer::BEF);
  }
}

TEST_F(Stage04Test, TheFullSetStepNeedsEveryObjectShownAndAStep) {
  struct Case {
    const char* list;  // 1 shown, 0 hidden
    T type;
    S step;
    S after;
  };
  // An empty list counts as full, so the step rises to 3. One hidden object, a step of NONE or a
  // quest type of NONE leaves it at 0.
  const Case cases[] = {
      {"", T::NO_1, S::STEP_03, S::STEP_03},   {"11", T::NO_1, S::STEP_03, S::STEP_03},
      {"10", T::NO_1, S::STEP_03, S::STEP_00}, {"11", T::NO_1, S::NONE, S::STEP_00},
      {"", T::NONE, S::STEP_03, S::STEP_00},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(::testing::Message() << "[" << k.list << "] " << int(k.type) << " " << int(k.step));
    NewQuests();
    engine::Node* bln = engine::Node::Create("bln_Rack");
    auto* host = bln->Add<scr_03_95_TEC_BalloonMultiProcCtrl>().Get();
    auto* set = engine::Node::Create("slot_0", bln)->Add<FullSet>().Get();
    set->MainQueType = k.type;
    set->Active_MainQueStep = k.step;
    set->UseItem.UseItemCodeKeyWord = "STAGE02_COIN";
    for (const char* c = k.list; *c; ++c) {
      engine::Node* o = engine::Node::Create("obj");
      o->Activate(*c == '1');
      set->m_ListActiveGamneObj.emplace_back(o);
    }
    set->Init(hub.Get(), host);
    set->CallOnClick();  // nothing selected: a wrong use, the set is judged all the same
    // NO_1 is read in the last row too, where the type is NONE: it has to stay untouched.
    EXPECT_EQ(q->GetMainQueStep(T::NO_1), k.after);
  }
}

}  // namespace
}  // namespace fieldtest
