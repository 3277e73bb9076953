// Stage 9's tree panels and watcher: select and deselect, swap durations and paths, the
// one move sound per swap, what solves it, the saved places and their checks; the
// watcher on a quiet field.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "field/stages/stage09/scr_03_09_Que02_CheckPlayMakeSwingBefCtrl.h"
#include "field/stages/stage09/scr_03_09_Que02_PzlAddProc_TreB_BCtrl.h"
#include "platform/core/Node.h"
#include "tests/field/StageScriptFixture.h"

namespace fieldtest {
namespace {

using Trees = scr_03_09_Que02_PzlAddProc_TreB_BCtrl;
using Panel = Trees::Panel;
using Answer = Trees::eANSWER_STATE;

// Builds a board of six panels on six places in a row, already initialised, with markers for the
// raised height and the two swap paths.
class Stage09Trees : public StageScriptTest {
 protected:
  void SetUp() override {
    StageScriptTest::SetUp();
    engine::Node* root = engine::Node::Create("pzl_Tree");
    trees = root->Add<Trees>().Get();
    for (int i = 0; i < 6; ++i) {
      engine::Node* m = engine::Node::Create("Pos_" + std::to_string(i), root);
      // Place i lies at x = i, so a picture's x tells which place it is on.
      m->SetLocalPosition({1.0f * float(i), 0.0f, 0.0f});
      trees->ArraySwitchPos.emplace_back(m);
    }
    trees->SwitchPosSelUp = Marker(root, "SelUp", 0.3f);
    trees->SwitchPosMoveTop = Marker(root, "Top", 1.0f);
    trees->SwitchPosMoveBtm = Marker(root, "Btm", -1.0f);
    select = Se("se_select");
    move = Se("se_move");
    // Entry i is the place where panel i starts: panel 0 on 5, panel 2 on 3, panel 3 on 2, panel 5
    // on 0, and panels 1 and 4 at home.
    const int defaults[] = {5, 1, 3, 2, 4, 0};
    for (int i = 0; i < 6; ++i) {
      engine::Node* n = engine::Node::Create("Panel_" + std::to_string(i), root);
      Panel* p = n->Add<Panel>().Get();
      p->PanelObject = engine::Node::Create("Picture", n);
      p->TouchEvent_Forward = engine::Node::Create("Touch", n)->Add<scr_03_95_TouchEventCtrl>().Get();
      p->PanelCount = 6;
      p->DefaultPanelIndex = defaults[i];
      p->CorrectPanelIndex = i;
      // All panels share the same two clips, so a sound played by both panels of a swap would be
      // counted twice.
      p->SE_PanelSelect = select;
      p->SE_PanelMove = move;
      trees->ArraySwitchInfos.emplace_back(p);
    }
    // The panels get a frame with their fields filled in before Init puts them on their default
    // places.
    RunFrames(1);
    trees->Init(hub.Get());
  }
  static engine::Node* Marker(engine::Node* root, const char* name, float y) {
    engine::Node* m = engine::Node::Create(name, root);
    m->SetLocalPosition({0.0f, y, 0.0f});
    return m;
  }
  // Looks up by place, not by panel number: right after Init, At(0) is panel 5. It gives null when
  // no panel is on that place.
  Panel* At(int place) const {
    for (const auto& p : trees->ArraySwitchInfos)
      if (p->GetNowPanelIndex() == place) return p.Get();
    return nullptr;
  }
  // Steps the puzzle until no panel moves.
  void Settle() {
    // Runs a fixed number of frames instead of watching the panels, so the count must stay large
    // enough for the longest swap, 0.2058 seconds for three places.
    for (int i = 0; i < 30; ++i) trees->CallUpdate(hub.Get(), wftest::kFrame);
  }
  Trees* trees = nullptr;
  scr_03_00_FieldAudioClipData* select = nullptr;
  scr_03_00_FieldAudioClipData* move = nullptr;
};

TEST_F(Stage09Trees, SwapsLastLongerThenShorterWithTheDistance) {
  // The values follow base times n times rate to the power n. For n = 3 that is 0.2 * 3 * 0.343 =
  // 0.2058, the longest; for n = 5 it is 0.2 * 5 * 0.16807 = 0.16807.
  const float expected[] = {0.14f, 0.196f, 0.2058f, 0.19208f, 0.16807f};
  for (int n = 1; n <= 5; ++n) EXPECT_NEAR(Panel::SwapSeconds(0.2f, 0.7f, n), expected[n - 1], 1e-6f) << n;
  EXPECT_EQ(Panel::SwapSeconds(0.2f, 0.7f, 0), 0.0f);
}

TEST_F(Stage09Trees, TheSamePanelAgainOnlyLowersIt) {
  Panel* p = At(1);
  trees->CallOnSwitchClick(p);
  EXPECT_TRUE(p->m_bIsSelect);
  // The click only marks the panel; its picture is moved by the next update, here to the 0.3 of
  // the SelUp marker.
  trees->CallUpdate(hub.Get(), wftest::kFrame);
  EXPECT_FLOAT_EQ(p->PanelObject->Position().y, 0.3f);
  trees->CallOnSwitchClick(p);
  EXPECT_FALSE(p->m_bIsSelect);
  EXPECT_FALSE(p->IsMoving());
  EXPECT_FALSE(trees->m_pSelSw);
  trees->CallUpdate(hub.Get(), wftest::kFrame);
  EXPECT_FLOAT_EQ(p->PanelObject->Position().y, 0.0f);
  // Lowering a panel must not pass for a swap of zero places, so no swap may be logged.
  EXPECT_TRUE(Lines("tree swap").empty());
}

TEST_F(Stage09Trees, ASwapTravelsOverTheTopAndAlongTheBottomAndSoundsOnce) {
  Panel* a = At(0);
  Panel* b = At(5);
  trees->CallOnSwitchClick(a);
  // Clears what the selecting click played, leaving only the sounds of the second click to count.
  snd->ClearSE();
  trees->CallOnSwitchClick(b);
  EXPECT_EQ(Playing(move), 1);
  EXPECT_NEAR(a->m_fMovTime, 0.16807f, 1e-6f);
  EXPECT_EQ(Lines("tree swap"), (std::vector<std::string>{"tree swap 0 5 0.16807"}));
  // Both start well outside the paths, which stay between -1 and 1, so the first sample replaces
  // them.
  float highest = -9.0f, lowest = 9.0f;
  while (a->IsMoving()) {
    trees->CallUpdate(hub.Get(), wftest::kFrame);
    // The panel picked first takes the upper path and the second the lower. The limits of 0.6
    // leave room because frames may miss the exact peak.
    highest = std::max(highest, a->PanelObject->Position().y);
    lowest = std::min(lowest, b->PanelObject->Position().y);
  }
  EXPECT_GT(highest, 0.6f);  // the top path at 1, sampled at the frames
  EXPECT_LT(lowest, -0.6f);  // the bottom path at -1
  EXPECT_EQ(a->GetNowPanelIndex(), 5);
  EXPECT_EQ(b->GetNowPanelIndex(), 0);
  EXPECT_FLOAT_EQ(a->PanelObject->Position().x, 5.0f);
  EXPECT_NEAR(a->PanelObject->Position().y, 0.0f, 1e-5f);
  EXPECT_FALSE(a->m_bIsSelect);
}

TEST_F(Stage09Trees, ThreeSwapsOfOneTwoAndFivePlacesSolveTheDefaults) {
  // Defaults: panel 0 on 5, 5 on 0; 2 on 3, 3 on 2; 1 and 4 on their own.
  EXPECT_EQ(trees->CallUpdate(hub.Get(), wftest::kFrame), Answer::BEF);
  // Two swaps are enough for these defaults: places 0 and 5 are five apart, 2 and 3 one apart. By
  // place the panels go from 5, 1, 3, 2, 4, 0 to 0, 1, 3, 2, 4, 5 and then into order.
  for (auto [x, y] : {std::pair{0, 5}, std::pair{2, 3}}) {
    trees->CallOnSwitchClick(At(x));
    trees->CallOnSwitchClick(At(y));
    // The next pair is clicked only after this swap has ended, as At needs settled places to find
    // the right panels.
    Settle();
  }
  EXPECT_EQ(trees->CallUpdate(hub.Get(), wftest::kFrame), Answer::CORRECT);
  EXPECT_EQ(trees->SaveData()->m_lstIntVal, (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
}

TEST_F(Stage09Trees, SavedPlacesAreReadUpToThePanelsAndCheckedEach) {
  auto load = [&](std::vector<int32_t> v) {
    // Starts each case from the defaults, so places taken from an earlier record cannot show up in
    // the next one.
    trees->Init(hub.Get());
    auto r = std::make_shared<scr_03_95_PzlAddProc_SaveDataBaseCtrl>();
    r->m_strPath = "Question/Tree/pzl_Tree";
    r->m_lstIntVal = std::move(v);
    trees->LoadData(r);
    trees->RefLoadData();
    std::vector<int> out;
    for (const auto& p : trees->ArraySwitchInfos) out.push_back(p->GetNowPanelIndex());
    return out;
  };
  // Eight values for six panels: the last two are left unread.
  EXPECT_EQ(load({0, 1, 2, 3, 4, 5, 0, 0}), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  // Panel 0 takes its 0. The values 9 and -1 are no places, so panels 1 and 2 keep 1 and 3, and
  // the panels without a value keep 2, 4 and 0.
  EXPECT_EQ(load({0, 9, -1}), (std::vector<int>{0, 1, 3, 2, 4, 0}));
  // The picture must have moved as well: panel 0 starts at x = 5, so x = 0 shows that the saved
  // place was applied.
  EXPECT_FLOAT_EQ(trees->ArraySwitchInfos[0]->PanelObject->Position().x, 0.0f);
}

// Kept apart from the panel fixture, so the watcher runs with no tree puzzle in the scene.
class Stage09Watcher : public StageScriptTest {};

TEST_F(Stage09Watcher, ItPlaysOnceOnAQuietFieldWhenBothQuestsAreThere) {
  engine::Node* n = engine::Node::Create("chk_Swing");
  auto* w = n->Add<scr_03_09_Que02_CheckPlayMakeSwingBefCtrl>().Get();
  w->SeqObj = engine::Node::Create("seq_swing");
  // A quiet field: the waiting and cancelling tests answer true, as with no sequence.
  queue->busy = false;
  // With the queue already quiet, the quest conditions alone hold the watcher back in the first
  // checks.
  queue->waitTchEv = queue->cancelTchEv = true;
  RunFrames(2);
  EXPECT_TRUE(Played().empty());
  Quests().LoadMainQueStep(Q::MAIN_Q_TYPE::NO_3, Q::MAIN_Q_STEP::STEP_04);
  RunFrames(2);
  EXPECT_TRUE(Played().empty());  // quest 4's sub-step 2 still clear
  Quests().SetSubStepFlagON(Q::MAIN_Q_TYPE::NO_4, 2);
  // Made busy before any frame runs with both quests ready; otherwise the watcher would play
  // before the busy case could be tested.
  queue->busy = true;
  RunFrames(2);
  EXPECT_TRUE(Played().empty());
  queue->busy = false;
  // More frames than one start needs, so a watcher that kept playing would show a second entry. It
  // switches its own node off once it has played.
  RunFrames(3);
  EXPECT_EQ(Played(), (std::vector<std::string>{"seq_swing"}));
  EXPECT_FALSE(n->IsOwnActive());
  EXPECT_EQ(Lines("watcher play").size(), 1u);
}

}  // namespace
}  // namespace fieldtest
