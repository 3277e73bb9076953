// The room editor's question mode over the booted home: a session per question room
// solved through the room's own pointer actions, the give-up with its counts, the No101
// lesson's refund, the hint and the solved room's exit to the world map's paint.
#include <gtest/gtest.h>

#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "content/home/StandInRoom.h"
#include "data/SaveDataManager.h"
#include "framework/zorvUtils.h"
#include "home/scr_01_04_RoomEditTutorial.h"
#include "online/scr_00_10_BackEndAccessManager.h"
#include "platform/core/Enum.h"
#include "platform/scene/Content.h"
#include "platform/render/Camera.h"
#include "platform/scene/Spawn.h"
#include "platform/scene/TemplateRef.h"
#include "platform/ui/Button.h"
#include "screens/scr_02_WorldMapController.h"
#include "system/scr_10_00_RewardViewControl.h"
#include "tests/home/QuestionRoomSolver.h"
#include "tests/home/RoomEditQuestionFixture.h"

namespace {
using namespace roomedittest;
using Kind = engine::analytics::EventKind;
using Res = scr_10_00_MessageWindowBaseCtrl::eMsgWinRESID;
using Reward = scr_10_00_RewardViewControl;

// Each entry becomes one case of the parameterised session test, so a question room left out of
// this list is not played through by it.
const RoomId kQuestionRooms[] = {RoomId::No101, RoomId::No103, RoomId::No201, RoomId::No202,
                                 RoomId::No203, RoomId::No301, RoomId::No302, RoomId::No303};

class RoomEditQuestion : public RoomEditQuestionTest {
 protected:
  // The order of drags that solves the room, found on a stand-in copy of it.
  std::vector<const Q*> SolveOrder(RoomId room) {
    Room* copy = nullptr;
    roomtest::QuestionRoomSolver solver([&](RoomId id, const roomtest::QuestionRoomSolver::Layout& layout) -> Room* {
      if (copy) engine::Destroy(copy->node());
      const std::string name = "prf_TestRoom_" + std::to_string(static_cast<int>(id));
      // The template is registered once per room id and reused when the solver asks again. The id
      // is captured by value because the builder must not depend on this call's arguments.
      if (!engine::Content::Find<engine::TemplateKind>(name)) {
        engine::Content::Template(name, [id](engine::TemplateBuilder& b) { content::BuildStandInRoom(b.Root(), id); });
      }
      // The layout reaches the copy through the record alone, since Spawn is given only a template
      // name. It therefore has to be set before the spawn.
      G()._gdiUtil_SetItrSealSettingIList(static_cast<int>(id), std::make_shared<scr_GameDataInfo::ItrSealList>(layout));
      engine::Node* n = engine::Spawn(engine::TemplateRef{name});
      copy = n ? n->Get<Room>() : nullptr;
      return copy;
    });
    const auto result = solver.Solve(room);
    std::cout << result.Report() << "\n";
    EXPECT_TRUE(result.solved) << result.Report();
    if (copy) engine::Destroy(copy->node());
    // The solver leaves its last trial layout in the record under this room's id. An empty list
    // replaces it, so the real session does not begin with the solver's seals.
    G()._gdiUtil_SetItrSealSettingIList(static_cast<int>(room), std::make_shared<scr_GameDataInfo::ItrSealList>());
    RunFrames(1);
    return result.order;
  }
  // Moves the row's seal to its answer, making and putting it first when it must be made.
  void Play(Editor& e, const Q& row) {
    // The lookup goes by name and takes the first match, so a pre-placed seal or one put earlier
    // is dragged again rather than made a second time. A row whose name is already in the room
    // moves that copy.
    Interior* c = FirstCopy(row.m_Name);
    if (!c) c = MakeAndPut(e, row.m_Name);
    // A fatal assertion returns from this helper only. The calling test goes on to its next row,
    // and its later checks on the question step show the failure.
    ASSERT_TRUE(c) << row.m_Name;
    // The paste ends where the drag drops it.
    roomtest::QuestionRoomSolver::DragToAnswer(*R(), c, row);
    RunFrames(1);
  }
  void Quit(Editor& e) {
    // Giving up is confirmed in a message window, so the click alone ends nothing. Ok starts the
    // closing, which takes further frames until the finish status reaches kClosed.
    e._OnClick_Fin();
    AnswerWindow(Res::Ok);
    ASSERT_TRUE(RunUntil([&] { return e.m_priv_EditFinStatus == kClosed; }, 300));
  }
  // The value m_priv_EditFinStatus holds once the editor has finished closing; it is still 0 while
  // a session goes on, as after a cancelled give-up.
  static constexpr int kClosed = 255;
};

// The base fixture also serves the plain TEST_F cases, so the room parameter is mixed in here and
// not in the base.
class RoomEditQuestionSession : public RoomEditQuestion, public ::testing::WithParamInterface<RoomId> {};

TEST_P(RoomEditQuestionSession, IsSolvedThroughThePointerActionsAndLeavesForThePaint) {
  const RoomId room = GetParam();
  GoHomeWith(room);
  // Solving comes after the home is up, because it writes to the record, and before the editor
  // opens, because it swaps this room's layout while it searches.
  const std::vector<const Q*> order = SolveOrder(room);
  ASSERT_FALSE(order.empty());
  Editor* e = OpenQuestion();
  ASSERT_TRUE(e);
  EXPECT_TRUE(Traced("roomedit question START"));
  EXPECT_FALSE(e->m_Button_Delete->Interactable());
  for (const Q* row : Q::GetQustionData(room)) {
    // A negative start x marks a seal the player must make. The others stand in the room from the
    // start, yet count as neither held nor used until the puzzle is solved, hence 0 and 0 below.
    if (row->m_StartPos.x < 0) continue;
    EXPECT_TRUE(FirstCopy(row->m_Name)) << "start seal " << row->m_Name;
    EXPECT_EQ(CountsOf(row->m_Name), (Counts{0, 0})) << row->m_Name;
  }
  for (const Q* row : order) Play(*e, *row);
  // The last drop itself must end EXEC, so five frames are enough here. The save and the ending
  // that follow get the longer wait for END.
  ASSERT_TRUE(RunUntil([e] { return e->m_eNowQStep != Step::EXEC; }, 5)) << "not solved";
  EXPECT_EQ(R()->_GetRoomCtrlMode(), Room::eRoomCtrlMode::ModeChange);
  EXPECT_FALSE(e->m_Button_Fin->Interactable());
  EXPECT_FALSE(e->m_Button_Hint->Interactable());
  ASSERT_TRUE(RunUntil([e] { return e->m_eNowQStep == Step::END; }, 300));
  // Every seal of the answer is the player's now: the pre-placed ones and those made.
  for (const Q* row : Q::GetQustionData(room)) EXPECT_EQ(CountsOf(row->m_Name), (Counts{1, 1})) << row->m_Name;
  for (const auto sheet : Q::GetGiftSealSheet(room)) EXPECT_TRUE(G()._order_IsSealSheet(sheet)) << static_cast<int>(sheet);
  const std::string key = "QuestionRoomState" + std::to_string(static_cast<int>(room));
  // The two stores differ at this point: the saved value is already EDIT while the live record
  // answers OPEN, so both are checked. The default of -1 tells a key that was never written from a
  // real state.
  EXPECT_EQ(SaveDataManager::GetInt(key, -1), static_cast<int>(State::EDIT));
  EXPECT_EQ(G()._order_GetQuestionRoomState(room), State::OPEN);
  EXPECT_TRUE(Sent(Kind::LevelComplete, std::string(engine::EnumName(room))));
  // From here on the checks read traces and statics and leave the editor pointer alone, since the
  // editor may be gone once it has closed.
  ASSERT_TRUE(RunUntil([this] { return Traced("roomedit close"); }, 300));
  EXPECT_TRUE(Traced("roomedit question END"));
  EXPECT_TRUE(Traced("roomedit paint exit " + std::string(engine::EnumName(room)) + " mode " +
                     std::to_string(Editor::PaintModeOf(room))));
  EXPECT_EQ(static_cast<int>(scr_02_WorldMapController::m_eNowMode), Editor::PaintModeOf(room));
  ASSERT_TRUE(RunUntil([] { return engine::Exists<scr_02_WorldMapController>(); }, 300));
}

// The generator names each case after its room, such as No101. Test names must be unique and made
// of letters, digits or underscores, which the enum names satisfy.
INSTANTIATE_TEST_SUITE_P(EveryQuestionRoom, RoomEditQuestionSession, ::testing::ValuesIn(kQuestionRooms),
                         [](const auto& info) { return std::string(engine::EnumName(info.param)); });

TEST_F(RoomEditQuestion, ARoomSolvedAgainGoesHomeWithoutThePaint) {
  // Already solved once (EDIT): its solve asks nothing of the world map.
  GoHomeWith(RoomId::No103);
  const std::vector<const Q*> order = SolveOrder(RoomId::No103);
  // GoHomeWith leaves the room LOCK, so the solved state is set after it and before the editor
  // opens.
  G()._order_SetQuestionRoomState(RoomId::No103, State::EDIT);
  Editor* e = OpenQuestion();
  ASSERT_TRUE(e);
  for (const Q* row : order) Play(*e, *row);
  ASSERT_TRUE(RunUntil([e] { return e->m_priv_EditFinStatus == kClosed; }, 600));
  EXPECT_FALSE(Traced("roomedit paint exit"));
  EXPECT_TRUE(Traced("roomedit close"));
  EXPECT_FALSE(engine::Exists<zorvFadeControl>());
}

TEST_F(RoomEditQuestion, ASolveWhoseUploadMeetsAnotherAccessStillCloses) {
  // The sequencer ignores the solve's upload while another access runs; it is asked again
  // once that one ends, so the editor does not wait in SAVE_SEVER_WAIT for ever.
  using Access = scr_00_10_BackEndAccessManager;
  GoHomeWith(RoomId::No101);
  const std::vector<const Q*> order = SolveOrder(RoomId::No101);
  ASSERT_FALSE(order.empty());
  Editor* e = OpenQuestion();
  ASSERT_TRUE(e);
  e->m_AtachPD_QuestionSuc = nullptr;  // the save follows the solve at once
  // The last row is held back: with four rows, i runs from 0 to 2 and order[3] is played once the
  // other access is running. The check for an empty order above keeps back() valid.
  for (std::size_t i = 0; i + 1 < order.size(); ++i) Play(*e, *order[i]);
  ASSERT_TRUE(Access::refacc.Get());
  Access::_RequestAccess(Access::eAccessCODE::PlayerDataUplord, nullptr);
  ASSERT_TRUE(Access::IsExec());
  Play(*e, *order.back());
  ASSERT_TRUE(RunUntil([e] { return e->m_eNowQStep == Step::SAVE_SEVER_WAIT; }, 5));
  // Playing the last row can take many frames when its seal must be made first. This confirms that
  // the other access outlasted it, so the solve's upload really met a busy sequencer.
  EXPECT_TRUE(Access::IsExec());
  ASSERT_TRUE(RunUntil([e] { return e->m_eNowQStep == Step::END; }, 600));
  ASSERT_TRUE(RunUntil([this] { return Traced("roomedit close"); }, 300));
}

TEST_F(RoomEditQuestion, RandomTapsWhileTimelinesRunNeverKeepTheSolveFromClosing) {
  GoHomeWith(RoomId::No103);
  const std::vector<const Q*> order = SolveOrder(RoomId::No103);
  ASSERT_FALSE(order.empty());
  Editor* e = OpenQuestion();
  ASSERT_TRUE(e);
  // The fixed seed makes the same sequence of draws on every run, so a failing mix of taps can be
  // repeated.
  std::mt19937 rng(77);
  // A tap on a button the screen shows; a hidden or greyed one takes none.
  const auto tap = [](const engine::Ref<engine::ui::Button>& b) {
    if (b && b->node()->IsActiveInTree()) b->Click();
  };
  // Buttons tapped at random moments, windows answered with anything but Ok.
  for (int step = 0; step < 300; ++step) {
    // Five draws in six tap a button and one answers the windows. Ok is never given, so no tap on
    // Fin can confirm a give-up and end the session early.
    switch (rng() % 6) {
      case 0: tap(e->m_Button_Change); break;
      case 1: tap(e->m_Button_Back); break;
      case 2: tap(e->m_Button_Delete); break;
      case 3: tap(e->m_Button_Hint); break;
      case 4: tap(e->m_Button_Fin); break;
      default:
        for (auto* w : engine::FindAll<scr_10_00_MessageWindowBaseCtrl>()) {
          if (!w->IsCloseRequested() && w->m_IsClickEnable) w->_ReqClose(rng() % 2 ? Res::Cancel : Res::Back);
        }
        break;
    }
    // The gap is 0 to 11 frames, so some taps land in the same frame as the one before and others
    // in the middle of a timeline.
    RunFrames(static_cast<int>(rng() % 12));
  }
  // Whatever was left open is answered; then the player finishes the puzzle.
  ASSERT_TRUE(RunUntil([] {
    bool open = false;
    for (auto* w : engine::FindAll<scr_10_00_MessageWindowBaseCtrl>()) {
      if (!w->IsCloseRequested() && w->m_IsClickEnable) w->_ReqClose(Res::Cancel);
      // Checked after the cancel above, so a window just answered no longer counts as open, while
      // one that does not take clicks yet keeps the wait going.
      open = open || !w->IsCloseRequested();
    }
    return !open;
  }, 600));
  ASSERT_TRUE(RunUntil([e] { return e->m_IsClickEnable; }, 300));
  // The taps may have left the sheets open. Back returns to SealMove, the state from which the
  // drags and the Change button of MakeAndPut start.
  if (e->m_priv_EditCtrlStatus != Editor::eEditCtrlSTTUS::SealMove) {
    e->_OnClick_Back();
    ASSERT_TRUE(RunUntil([e] { return e->m_IsClickEnable && !e->IsPaste(); }, 300));
  }
  for (const Q* row : order) Play(*e, *row);
  ASSERT_TRUE(RunUntil([e] { return e->m_eNowQStep == Step::END; }, 600));
  ASSERT_TRUE(RunUntil([this] { return Traced("roomedit close"); }, 300));
}

TEST_F(RoomEditQuestion, AQuitWithAnExtraCopyPutRestoresEveryUsedCount) {
  GoHomeWith(RoomId::No103);
  engine::render::Camera* cam = zorvUtils::refacc->m_Camera.Get();
  ASSERT_TRUE(cam);
  // Read before the editor opens, so that the check after the quit compares with the camera's own
  // setting and not with the one the editor needs.
  const bool rays = cam->Raycasts2D();
  Editor* e = OpenQuestion();
  ASSERT_TRUE(e);
  EXPECT_TRUE(cam->Raycasts2D());  // the interiors' touch boxes take presses
  // A must-make seal made and put twice, and another made but never put.
  const std::string pot = "spr_01_01_Img_Itr_Kit_00_Pot", rug = "spr_01_01_Img_Itr_Kit_00_Rug";
  SetCounts(rug, 1, 1);  // its one copy stands in another room
  for (int copy = 0; copy < 2; ++copy) {
    // MakeAndPut is called directly because Play would reuse the pot already standing. Each copy
    // is dropped before the next is made, since MakeAndPut returns the first interior still being
    // pasted.
    Interior* c = MakeAndPut(*e, pot);
    ASSERT_TRUE(c);
    Drop(c);
  }
  EXPECT_EQ(CountsOf(pot), (Counts{2, 2}));
  ASSERT_TRUE(Editor::AddOneSeal(rug));
  RunFrames(30);
  Quit(*e);
  EXPECT_TRUE(Traced("roomedit quit No103"));
  EXPECT_EQ(cam->Raycasts2D(), rays);
  EXPECT_TRUE(Interiors().empty());
  // Both pots stay held but neither is in use any more, so 2 and 2 become 2 and 0. The rug went
  // from 1 and 1 to 2 and 1 when made; none was put here, so its use in the other room stays
  // counted.
  EXPECT_EQ(CountsOf(pot), (Counts{2, 0}));
  EXPECT_EQ(CountsOf(rug), (Counts{2, 1}));
  EXPECT_EQ(G()._order_GetQuestionRoomState(RoomId::No103), State::LOCK);
  EXPECT_TRUE(Sent(Kind::LevelQuit, "No103"));
  EXPECT_FALSE(Traced("roomedit paint exit"));
}

TEST_F(RoomEditQuestion, CancelOnTheGiveUpQuestionKeepsTheSession) {
  GoHomeWith(RoomId::No201);
  Editor* e = OpenQuestion();
  ASSERT_TRUE(e);
  // The number of interiors before the click is the measure for the cancel: nothing may be taken
  // out of the room until the give-up is confirmed.
  const std::size_t placed = Interiors().size();
  e->_OnClick_Fin();
  EXPECT_FALSE(e->m_IsClickEnable);
  AnswerWindow(Res::Cancel);
  EXPECT_TRUE(e->m_IsClickEnable);
  EXPECT_EQ(e->m_priv_EditFinStatus, 0);
  EXPECT_EQ(Interiors().size(), placed);
  EXPECT_EQ(e->m_eNowQStep, Step::EXEC);
}

TEST_F(RoomEditQuestion, TheFirstLessonsQuitRefundsWhatItHadThePlayerMake) {
  GoHomeWith(RoomId::No101);
  Editor* e = OpenQuestion();
  ASSERT_TRUE(e);
  // The flag is static and outlives the editor. It has to stay set through the quit, which reads
  // it to decide on the refund, and is cleared by hand afterwards so that later tests start
  // outside the lesson.
  scr_01_04_RoomEditTutorial::m_IsStart = true;
  const std::string chest = "spr_01_01_Img_Itr_Bed_01_Chest";
  Interior* put = MakeAndPut(*e, chest);
  ASSERT_TRUE(put);
  Drop(put);
  const auto* info = Info::_GetSearchSealDataInfo(chest);
  ASSERT_TRUE(info && info->m_UsePigList && !info->m_UsePigList->empty());
  const int pig = static_cast<int>(info->m_UsePigList->front().m_id);
  // Shows that making the chest did cost pigment. Without this, the final check that every pigment
  // is back at 500 would also pass if nothing had been spent.
  EXPECT_LT(G()._order_GetNowPigmentNum(pig), kPigments);
  RunFrames(60);
  Quit(*e);
  scr_01_04_RoomEditTutorial::m_IsStart = false;
  EXPECT_EQ(CountsOf(chest), (Counts{0, 0}));
  for (int p = 0; p < scr_GameDataInfo::kPigmentCount; ++p) EXPECT_EQ(G()._order_GetNowPigmentNum(p), kPigments) << p;
}

TEST_F(RoomEditQuestion, OutsideTheLessonAMadeSealIsKept) {
  GoHomeWith(RoomId::No101);
  Editor* e = OpenQuestion();
  ASSERT_TRUE(e);
  const std::string chest = "spr_01_01_Img_Itr_Bed_01_Chest";
  ASSERT_TRUE(Editor::AddOneSeal(chest));
  Quit(*e);
  // The counterpart of the lesson's refund: with the tutorial flag unset, the quit leaves the
  // chest held and its pigments spent.
  EXPECT_EQ(CountsOf(chest), (Counts{1, 0}));
  EXPECT_LT(G()._order_GetNowPigmentNum(static_cast<int>(Info::_GetSearchSealDataInfo(chest)->m_UsePigList->front().m_id)),
            kPigments);
}

TEST_F(RoomEditQuestion, WithAdsOffTheHintShowsTheAnswerAndStaysOff) {
  // The ads setting goes in through the prepare step, so it is in the record before the home
  // starts.
  GoHomeWith(RoomId::No202, [](scr_GameDataInfo& g) { g._order_SetAdsDisable(true); });
  Editor* e = OpenQuestion();
  ASSERT_TRUE(e);
  ASSERT_TRUE(R()->m_AnsSeal.Get());
  EXPECT_FALSE(R()->m_AnsSeal->IsOwnActive());
  EXPECT_TRUE(e->m_Button_Hint->Interactable());
  e->_OnClick_Hint();
  // Checked without running a frame: with ads off the click shows the answer at once, with no
  // window and no video between.
  EXPECT_TRUE(R()->m_AnsSeal->IsOwnActive());
  EXPECT_FALSE(e->m_Button_Hint->Interactable());
  // Back to SealMove through Change and Back: the hint stays off.
  e->_OnClick_Change();
  ASSERT_TRUE(RunUntil([e] { return e->m_IsClickEnable; }, 120));
  e->_OnClick_Back();
  ASSERT_TRUE(RunUntil([e] { return e->m_IsClickEnable; }, 120));
  EXPECT_EQ(e->m_priv_EditCtrlStatus, Editor::eEditCtrlSTTUS::SealMove);
  EXPECT_FALSE(e->m_Button_Hint->Interactable());
}

TEST_F(RoomEditQuestion, TheHintWaitsForTheClickGateAndAsksBeforeTheVideo) {
  GoHomeWith(RoomId::No202);
  Editor* e = OpenQuestion();
  ASSERT_TRUE(e);
  e->m_IsClickEnable = false;
  e->_OnClick_Hint();  // dropped while the gate is closed
  RunFrames(10);
  EXPECT_TRUE(engine::FindAll<scr_10_00_MessageWindowBaseCtrl>().empty());
  e->m_IsClickEnable = true;
  // Sent searches everything recorded so far, so the list is emptied first and the offer found
  // below can only come from the second click.
  engine::analytics::Service::ClearRecorded();
  e->_OnClick_Hint();
  EXPECT_FALSE(e->m_IsClickEnable);  // no second window while this one is open
  EXPECT_TRUE(Sent(Kind::AdOffer, "AdRoomQuestion"));
  AnswerWindow(Res::Cancel);
  EXPECT_TRUE(e->m_IsClickEnable);
  EXPECT_TRUE(engine::FindAll<Reward>().empty());
  EXPECT_FALSE(R()->m_AnsSeal->IsOwnActive());
}

TEST_F(RoomEditQuestion, TheVideosEndDecidesTheAnswer) {
  GoHomeWith(RoomId::No301);
  Editor* e = OpenQuestion();
  ASSERT_TRUE(e);
  engine::analytics::Service::ClearRecorded();
  // The end of the video is reported by calling the handler with each result, so no video has to
  // run. SHOWEND comes last because it turns the hint off, while SKIP and FAIL must leave it
  // usable.
  e->HintRewardEnd(static_cast<int>(Reward::eRESULT::SKIP));
  EXPECT_FALSE(R()->m_AnsSeal->IsOwnActive());
  EXPECT_TRUE(e->m_Button_Hint->Interactable());
  EXPECT_TRUE(Sent(Kind::AdSkip, "AdRoomQuestion"));
  e->HintRewardEnd(static_cast<int>(Reward::eRESULT::FAIL));
  AnswerWindow(Res::Ok);  // the network error, OK only
  EXPECT_FALSE(R()->m_AnsSeal->IsOwnActive());
  EXPECT_TRUE(e->m_Button_Hint->Interactable());
  e->HintRewardEnd(static_cast<int>(Reward::eRESULT::SHOWEND));
  EXPECT_TRUE(R()->m_AnsSeal->IsOwnActive());
  EXPECT_FALSE(e->m_Button_Hint->Interactable());
  EXPECT_TRUE(Sent(Kind::AdComplete, "AdRoomQuestion"));
}
}  // namespace
