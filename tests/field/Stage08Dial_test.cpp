// The weather lock: the dial's quarters, a release filling the next panel, the full row,
// the saved row and its checks, the start and turning-back sounds, and the balloon that
// stays open when a drag ends outside it.
#include <gtest/gtest.h>

#include <vector>

#include "field/stages/stage08/scr_03_08_Que04_PzlAddProc_DraCIptCtrl.h"
#include "platform/core/Node.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteView.h"
#include "tests/field/StageScriptFixture.h"

namespace fieldtest {
namespace {

using P = scr_03_08_Que04_PzlAddProc_DraCIptCtrl;
using Dial = scr_03_08_Que04_PzlAddProc_DraCIpt_DialCtrl;
using T = P::ePANEL_TYPE;
using Answer = P::eANSWER_STATE;

class Stage08Dial : public StageScriptTest {
 protected:
  void SetUp() override {
    StageScriptTest::SetUp();
    bln = engine::Node::Create("pzl_Weather");
    // The balloon stays inactive while its parts are added and wired, so that they first become
    // active with the dial, the panels and the host's process already set.
    bln->Activate(false);
    engine::Node* d = engine::Node::Create("Dial", bln);
    face = engine::Node::Create("Face", d);
    dial = d->Add<Dial>().Get();
    dial->DialObject = face;
    dial->SE_DialRotStart = start = Se("se_dial_start");
    puzzle = bln->Add<P>().Get();
    for (int i = 0; i < 4; ++i) {
      engine::Node* p = engine::Node::Create("Panel_" + std::to_string(i), bln);
      p->Add<engine::render::SpriteView>();
      puzzle->ArrayPanelObjects.emplace_back(p);
    }
    puzzle->ArrayCorrectPanels = {T::SUN, T::RAIN, T::SNOW, T::CLOUD};
    puzzle->DialCtrl = dial;
    puzzle->SE_DecidePanel = decide = Se("se_dial_decide");
    host = bln->Add<scr_03_08_Que04_BlnPzl_DraCIptCtrl>().Get();
    host->PzlAddProc = puzzle;
    bln->Activate(true);
    RunFrames(1);
    // Init comes last because it sets up the row from the code and empties it; a test that changes
    // the panels or the sprites has to call it again.
    puzzle->Init(hub.Get());
  }
  // A press at `from` (screen, the camera-less centre at 0, 0), moves through `path`
  // one frame each, and the release.
  void Drag(engine::Vec2 from, const std::vector<engine::Vec2>& path) {
    Touch(TchState::BEGAN, from);
    // The click is delivered by hand, since no touch event drives the dial here. The frame after
    // it lets the dial take the press as its starting point before the finger moves.
    dial->OnClick();
    RunFrames(1);
    for (engine::Vec2 p : path) {
      Touch(TchState::MOVED, p);
      RunFrames(1);
    }
    // The release repeats the last position, so it adds no turn of its own. With an empty path the
    // whole gesture is a tap at `from`.
    Touch(TchState::ENDED, path.empty() ? from : path.back());
    RunFrames(1);
    // A frame without a finger ends the gesture, so that the next Drag starts clean.
    Touch(TchState::NONE);
    RunFrames(1);
  }
  void Turn(float z) {
    face->SetLocalEuler({0.0f, 0.0f, z});
    RunFrames(1);  // the dial's frame keeps the angle it was set to
  }
  engine::Node* bln = nullptr;
  engine::Node* face = nullptr;
  Dial* dial = nullptr;
  P* puzzle = nullptr;
  scr_03_08_Que04_BlnPzl_DraCIptCtrl* host = nullptr;
  scr_03_00_FieldAudioClipData* start = nullptr;
  scr_03_00_FieldAudioClipData* decide = nullptr;
};

TEST_F(Stage08Dial, TheQuartersTakeTheirBoundariesAsDrawn) {
  // Seen as signed angles, SNOW runs from 0 up to but not including 90, SUN from 90 to 180 with
  // both ends, RAIN lies between -90 and 0 without either end, and CLOUD runs from -180 to -90
  // with both. Past 180 there is no quarter, so 181 gives NONE.
  const std::pair<float, T> cases[] = {{0.0f, T::SNOW},    {89.9f, T::SNOW},   {90.0f, T::SUN},
                                       {180.0f, T::SUN},   {-0.1f, T::RAIN},   {-90.0f, T::CLOUD},
                                       {-180.0f, T::CLOUD}, {-89.9f, T::RAIN}, {181.0f, T::NONE}};
  for (const auto& [z, type] : cases) EXPECT_EQ(Dial::PanelTypeOf(z), type) << z;
  // Read back from the face's rotation, where 90 may come back as 89.99999 or as 450.
  for (const auto& [z, type] : std::vector<std::pair<float, T>>{{90.0f, T::SUN}, {-90.0f, T::CLOUD}, {270.0f, T::CLOUD},
                                                                {0.0f, T::SNOW}, {180.0f, T::SUN}}) {
    // This path has to fold the angle first: 270 is -90 as a signed angle and so CLOUD, where
    // PanelTypeOf alone takes signed values.
    face->SetLocalEuler({0.0f, 0.0f, z});
    EXPECT_EQ(dial->GetPanelType(), type) << z;
  }
}

TEST_F(Stage08Dial, ATapEntersTheQuarterShownAndAFullRowTakesNothing) {
  Turn(100.0f);
  // The move goes to the point already pressed, so no angle is swept and the dial stays at 100,
  // inside SUN, for all four entries.
  for (int i = 0; i < 4; ++i) Drag({50.0f, 0.0f}, {{50.0f, 0.0f}});
  EXPECT_EQ(puzzle->m_arySetPanel, (std::vector<T>{T::SUN, T::SUN, T::SUN, T::SUN}));
  EXPECT_EQ(puzzle->m_iPnlIdx, 4);
  EXPECT_EQ(puzzle->CallUpdate(hub.Get(), wftest::kFrame), Answer::BEF);  // wrong: waits for the reset
  // The sounds of the first four entries are cleared, so the count below can come only from the
  // fifth tap.
  snd->ClearSE();
  Drag({50.0f, 0.0f}, {});
  EXPECT_EQ(puzzle->m_iPnlIdx, 4);
  EXPECT_EQ(Playing(decide), 0);
  EXPECT_EQ(Lines("dial panel").size(), 4u);
}

TEST_F(Stage08Dial, DragsTurnTheDialByTheSweptAngleAndTheCodeSolvesIt) {
  // From 0: +135 (SUN), -150 (RAIN at -15), +60 (SNOW at 45), -150 (CLOUD at -105).
  Drag({80.0f, 0.0f}, {{60.0f, 40.0f}, {0.0f, 80.0f}, {-57.0f, 57.0f}});
  // Starts at 90 degrees, passes 33.7 and ends at -60: 56.3 + 93.7 makes 150 clockwise, taking the
  // dial from 135 to -15. A drag counts by the angle swept, not by where the finger lands.
  Drag({0.0f, 80.0f}, {{60.0f, 40.0f}, {40.0f, -69.3f}});
  Drag({80.0f, 0.0f}, {{60.0f, 50.0f}, {40.0f, 69.3f}});
  Drag({0.0f, 80.0f}, {{60.0f, 40.0f}, {40.0f, -69.3f}});
  EXPECT_EQ(Lines("dial panel"), (std::vector<std::string>{"dial panel 0 SUN", "dial panel 1 RAIN",
                                                           "dial panel 2 SNOW", "dial panel 3 CLOUD"}));
  // 135 - 150 + 60 - 150 = -105. The tolerance absorbs the rounded 69.3 in the paths, which puts
  // the finger about 0.006 degrees off 60.
  EXPECT_NEAR(Dial::ToSigned(face->LocalEuler().z), -105.0f, 0.05f);
  EXPECT_EQ(puzzle->CallUpdate(hub.Get(), wftest::kFrame), Answer::CORRECT);
  // The row is saved as the numbers of the panel types, SUN 1, CLOUD 2, RAIN 3 and SNOW 4, with 0
  // for an empty panel. Renumbering the enum would change the meaning of existing saves.
  EXPECT_EQ(puzzle->SaveData()->m_lstIntVal, (std::vector<int32_t>{1, 3, 4, 2}));
}

TEST_F(Stage08Dial, AFingerOnTheCentreLeavesTheDialWhereItIs) {
  Turn(30.0f);
  // At the exact centre the finger has no direction, so neither resting there nor leaving it for
  // (10, 0) may turn the dial. The release still enters the quarter shown, SNOW at 30 degrees.
  Drag({0.0f, 0.0f}, {{0.0f, 0.0f}, {10.0f, 0.0f}});
  EXPECT_EQ(puzzle->m_arySetPanel[0], T::SNOW);
  EXPECT_NEAR(Dial::ToSigned(face->LocalEuler().z), 30.0f, 0.05f);
}

TEST_F(Stage08Dial, TheResetEmptiesTheRow) {
  Drag({50.0f, 0.0f}, {});
  auto* reset = engine::Node::Create("tch_Reset", bln)->Add<scr_03_95_TouchEventCtrl>().Get();
  puzzle->TchEvResetBtn = reset;
  // The button's state is set directly, and the puzzle picks it up in its next CallUpdate.
  reset->m_eTouchState = scr_03_95_TouchEventBaseCtrl::eTOUCH_STATE::TOUCH;
  puzzle->CallUpdate(hub.Get(), wftest::kFrame);
  EXPECT_EQ(puzzle->m_iPnlIdx, 0);
  EXPECT_EQ(puzzle->m_arySetPanel, std::vector<T>(4, T::NONE));
  EXPECT_EQ(Lines("dial reset").size(), 1u);
}

TEST_F(Stage08Dial, ASavedRowIsTakenOnlyWhole) {
  struct Case {
    std::vector<int32_t> saved;
    std::vector<T> row;
    int next;
  };
  // A row is taken if it has exactly four values, all from 0 to 4; otherwise nothing of it is
  // used. Gaps are kept, and entry goes on after the last filled panel: {1, 0, 3, 0} continues at
  // 3, not at the gap at 1.
  const Case cases[] = {
      {{1, 0, 3, 0}, {T::SUN, T::NONE, T::RAIN, T::NONE}, 3},
      {{1, 0, 3}, std::vector<T>(4, T::NONE), 0},             // another length
      {{}, std::vector<T>(4, T::NONE), 0},
      {{1, 5, 0, 0}, std::vector<T>(4, T::NONE), 0},          // no weather: left out
      {{-1, 0, 0, 0}, std::vector<T>(4, T::NONE), 0},
      {{0, 0, 0, 0}, std::vector<T>(4, T::NONE), 0},
      {{2, 2, 2, 2}, {T::CLOUD, T::CLOUD, T::CLOUD, T::CLOUD}, 4},
  };
  for (const Case& c : cases) {
    // Empties what the previous case loaded, since a refused row would otherwise leave the old one
    // standing.
    puzzle->Init(hub.Get());
    auto r = std::make_shared<scr_03_95_PzlAddProc_SaveDataBaseCtrl>();
    r->m_strPath = "Question/Weather/pzl_Weather";
    r->m_lstIntVal = c.saved;
    puzzle->LoadData(r);
    puzzle->RefLoadData();
    EXPECT_EQ(puzzle->m_arySetPanel, c.row) << c.saved.size();
    EXPECT_EQ(puzzle->m_iPnlIdx, c.next) << c.saved.size();
  }
}

TEST_F(Stage08Dial, MorePanelsThanTheCodeStayEmpty) {
  engine::Node* extra = engine::Node::Create("Panel_4", bln);
  extra->Add<engine::render::SpriteView>();
  puzzle->ArrayPanelObjects.emplace_back(extra);
  auto none = std::make_shared<engine::render::Sprite>("none", nullptr, engine::Rect{0, 0, 4, 4});
  auto sun = std::make_shared<engine::render::Sprite>("sun", nullptr, engine::Rect{0, 0, 4, 4});
  puzzle->ArrayRepSpriteList = {none, sun, sun, sun, sun};
  // The fixture's Init ran with four panels and no sprites, so it is repeated here. The row still
  // gets its length from the code, which is four, and not from the five panels.
  puzzle->Init(hub.Get());
  EXPECT_EQ(puzzle->m_arySetPanel.size(), 4u);
  Turn(100.0f);
  // The fifth tap finds the row full and must not spill over into the extra panel.
  for (int i = 0; i < 5; ++i) Drag({50.0f, 0.0f}, {});
  puzzle->CallUpdate(hub.Get(), wftest::kFrame);
  EXPECT_EQ(extra->Get<engine::render::SpriteView>()->GetSprite(), none);
  EXPECT_EQ(puzzle->ArrayPanelObjects[3]->Get<engine::render::SpriteView>()->GetSprite(), sun);
}

TEST_F(Stage08Dial, TheStartSoundComesOnTheFirstTurnAndOnATurnBackButNeverTwice) {
  Touch(TchState::BEGAN, {80.0f, 0.0f});
  dial->OnClick();
  RunFrames(1);
  // A press alone is silent: the sound waits for the first change of angle.
  EXPECT_EQ(Playing(start), 0);  // no change yet
  Touch(TchState::MOVED, {80.0f, 10.0f});
  RunFrames(1);
  EXPECT_EQ(Playing(start), 1);
  Touch(TchState::MOVED, {80.0f, 20.0f});
  RunFrames(1);
  Touch(TchState::MOVED, {80.0f, 5.0f});  // back while the first still sounds
  RunFrames(1);
  EXPECT_EQ(Playing(start), 1);
  // With a short sound that has ended, the turn back sounds again.
  start->AudioClipData = wftest::MakeClip("Sounds/se_dial_short", 0.05f);
  Touch(TchState::MOVED, {80.0f, 30.0f});
  RunFrames(1);
  EXPECT_EQ(Playing(start), 1);
  ASSERT_TRUE(RunUntil([&] { return Playing(start) == 0; }, 10));
  // The last move went up to 30, so going down to 0 is another turn back, this time with nothing
  // left sounding.
  Touch(TchState::MOVED, {80.0f, 0.0f});
  RunFrames(1);
  EXPECT_EQ(Playing(start), 1);
}

TEST_F(Stage08Dial, ADragThatEndsOutsideKeepsTheBalloonOpen) {
  Touch(TchState::BEGAN, {80.0f, 0.0f});
  dial->OnClick();
  RunFrames(1);
  Touch(TchState::MOVED, {0.0f, 80.0f});
  RunFrames(1);
  EXPECT_FALSE(host->bIsNotTouch());
  // The release point lies at about 165 degrees and the dial already stands at 90, so SUN is the
  // entry whether or not this last stretch is swept.
  Touch(TchState::ENDED, {-300.0f, 80.0f});  // nothing under the finger
  RunFrames(1);
  EXPECT_TRUE(bln->IsOwnActive());
  EXPECT_FALSE(dial->m_bIsSwipe);
  EXPECT_EQ(puzzle->m_arySetPanel[0], T::SUN);
  // A plain tap elsewhere closes it.
  Touch(TchState::NONE);
  RunFrames(1);
  // Touch is enabled again by hand, and the next release has no drag behind it; that is the
  // difference between staying open and closing.
  host->SetEnableTouch();
  Touch(TchState::ENDED, {-300.0f, 80.0f});
  RunFrames(1);
  EXPECT_FALSE(bln->IsOwnActive());
}

}  // namespace
}  // namespace fieldtest
