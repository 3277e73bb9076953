// The menu bar's top-set icons: the shut gate, room select, the room-editor entry with
// its first seal-delete lesson, and the screenshot release.
#include <gtest/gtest.h>

#include <string>

#include "field/core/scr_03_91_FieldManagerCtrl.h"
#include "framework/zorvFadeControl.h"
#include "framework/zorvUtilSoundManager.h"
#include "home/scr_01_01_Room102Ctrl.h"
#include "home/scr_01_02_RoomEditController.h"
#include "home/scr_01_03_RoomSelectController.h"
#include "home/scr_01_04_RoomEditTutorial.h"
#include "platform/anim/timeline/Director.h"
#include "platform/anim/timeline/Timelines.h"
#include "platform/audio/Clip.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "framework/zorvTouchPushActObject_Kinds.h"
#include "platform/core/Find.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "screens/scr_00_30_CameraShareControl.h"
#include "system/scr_10_00_TutorialLinks.h"
#include "tests/screens/MenuBarFixture.h"

namespace {
using namespace menubartest;
using Edit = scr_01_02_RoomEditController;
using Hub = scr_03_91_FieldManagerCtrl;

// Adds a sound manager to the bar and starts idle in room 103, opened beforehand. Tests click the
// icons and read the outcome from the scene manager's requests, the bar's click lock and the
// editor's static mode.
class MenuBarTopSet : public MenuBar {
 protected:
  void SetUp() override {
    MenuBar::SetUp();
    sound = engine::Node::Create("SoundManager")->Add<zorvUtil::SoundManager>().Get();
    // The clip carries no audio data; registering it is enough for IsPlaySE to tell whether an
    // icon sounded.
    sound->m_SEList.push_back(std::make_shared<engine::audio::Clip>(
        "Sounds/SE/snd_10_01_Se_Itm_Select", engine::crypto::Bytes{}, engine::audio::ClipFormat{1.0f, 1, 22050}));
    RunFrames(1);
    G()._order_SetQuestionRoomState(Room::No103, QState::OPEN);
    InRoom(Room::No103);
  }
  void InRoom(Room r) {
    // The room is stored before the mode is set, so the mode change already sees the new room.
    scr_01_00_HomeBaseControl::s_NowRoomID = r;
    bar->_SetMenuMainMode(Mode::RoomIdle);
  }
  // Runs until the editor's scene is active.
  bool EditorLoaded() {
    // The leading slash matches a root node, which the editor's scene names after itself.
    return RunUntil([] { return engine::FindActiveByName("/scn_01_02_RoomEdit") != nullptr; }, 30);
  }
  zorvUtil::SoundManager* sound = nullptr;
};

TEST_F(MenuBarTopSet, EveryIconIsDroppedWithoutSoundWhileTheGateIsShut) {
  enum class Why { Fade, Overlay, EditorRequested };
  for (Why why : {Why::Fade, Why::Overlay, Why::EditorRequested}) {
    SCOPED_TRACE(int(why));
    engine::Node* blocker = nullptr;
    if (why == Why::Fade) (blocker = engine::Node::Create("fade"))->Add<zorvFadeControl>();
    if (why == Why::Overlay) {
      (blocker = engine::Node::Create("shot"))->Add<scr_00_30_CameraShareControl>()->m_CtrlStatus = 17;
    }
    if (why == Why::EditorRequested) scenes->_Request_LoadScene("scn_01_02_RoomEdit", nullptr, false, false);
    // Counted after the blocker is in place: the EditorRequested case starts at 1 and must stay at
    // 1, the other two stay at 0.
    const size_t requests = scenes->m_ArryRegLoadSceneIList.size();
    // An entry that got through _OnClick_RoomEdit would switch this to NORMAL, so an unchanged
    // QUESTION shows the click was dropped before the mode was touched.
    Edit::m_eNowMode = Edit::eMODE_LIST::QUESTION;
    for (int i = 1; i < Ctl::kIconCount; ++i) {
      // Slots without a touch object are skipped.
      if (auto* o = bar->m_ArryTochPushActObject[size_t(i)].Get()) o->_CtrlOnClick(false);
    }
    bar->_OnClick_RoomEditCommonQue();
    EXPECT_FALSE(sound->IsPlaySE());
    EXPECT_FALSE(bar->_IsCheckOpen_Right());
    EXPECT_EQ(scenes->m_ArryRegLoadSceneIList.size(), requests);
    EXPECT_EQ(Edit::m_eNowMode, Edit::eMODE_LIST::QUESTION);
    EXPECT_EQ(scr_10_00_TutorialLinks::FindMessageWindow(), nullptr);
    EXPECT_TRUE(bar->m_IsClickEnable);
    if (blocker) engine::Destroy(blocker);
    // Clears the request that served as blocker in the last case, where there is no node to
    // destroy, so each reason is tested alone.
    scenes->m_ArryRegLoadSceneIList.clear();
    RunFrames(1);
  }
  // With the gate open the same icon sounds and enters the editor.
  bar->_OnClick_RoomEdit();
  // Confirms that the silence in the loop came from the gate and not from a missing clip.
  EXPECT_TRUE(sound->IsPlaySE());
  EXPECT_TRUE(Requested("scn_01_02_RoomEdit"));
}

TEST_F(MenuBarTopSet, RoomSelectStoresTheRoomLocksTheBarAndLoadsOverHome) {
  bar->_OnClick_RoomSelect();
  EXPECT_TRUE(Requested("scn_01_03_RoomSelect"));
  // The room select screen learns its starting room through this static, not through the scene
  // request.
  EXPECT_EQ(scr_01_03_RoomSelectController::m_ref_StartRoomID, Room::No103);
  EXPECT_FALSE(bar->m_IsClickEnable);
  EXPECT_FALSE(transition->m_RootGrpsI.has_value());
}

TEST_F(MenuBarTopSet, RoomSelectIsRefusedDuringARecordChangeOrWhileItIsRequested) {
  InRoom(Room::No102);
  auto* hub = engine::Node::Create("Room102")->Add<scr_01_01_Room102Ctrl>().Get();
  hub->m_b_isRecordChanging = true;
  hub->m_PpdOut = engine::Node::Create("out")->Add<zorvPlayableDirector>();
  scr_01_00_HomeBaseControl::s_NowRoomBaseCtrl = hub;
  bar->_OnClick_RoomSelect();
  EXPECT_FALSE(Requested("scn_01_03_RoomSelect"));
  EXPECT_TRUE(bar->m_IsClickEnable);
  // With the record change over, the pending request is the only reason left to refuse the second
  // click.
  hub->m_b_isRecordChanging = false;
  scenes->_Request_LoadScene("scn_01_03_RoomSelect", nullptr, false, false);
  bar->_OnClick_RoomSelect();
  // The one request is the test's own; the refused click added none.
  EXPECT_EQ(scenes->m_ArryRegLoadSceneIList.size(), 1u);
  EXPECT_TRUE(bar->m_IsClickEnable);
}

TEST_F(MenuBarTopSet, EditorEntryIsRefusedInRoom102AndWhileRoomSelectIsRequestedButSetsTheMode) {
  InRoom(Room::No102);
  bar->_OnClick_RoomEditQue();
  EXPECT_FALSE(Requested("scn_01_02_RoomEdit"));
  // The mode is stored even though the entry is refused, here and in the second half, where NORMAL
  // replaces QUESTION.
  EXPECT_EQ(Edit::m_eNowMode, Edit::eMODE_LIST::QUESTION);
  InRoom(Room::No103);
  scenes->_Request_LoadScene("scn_01_03_RoomSelect", nullptr, false, false);
  bar->_OnClick_RoomEdit();
  EXPECT_FALSE(Requested("scn_01_02_RoomEdit"));
  EXPECT_EQ(Edit::m_eNowMode, Edit::eMODE_LIST::NORMAL);
}

// The editor's scene with a lesson object whose template holds the two lesson timelines.
void RegisterEditorWithLesson() {
  for (const char* name : {scr_01_04_RoomEditTutorial::kSealDelIn, scr_01_04_RoomEditTutorial::kSealDelOut}) {
    engine::Content::Timeline(name, [](engine::timeline::TimelineBuilder& t) { t.Duration(0.5); });
  }
  engine::Content::Template("prf_SealDel", [](engine::TemplateBuilder& t) {
    auto root = t.Root();
    // Each child takes its timeline's name, which is how LessonTimeline finds it later.
    for (const char* name : {scr_01_04_RoomEditTutorial::kSealDelIn, scr_01_04_RoomEditTutorial::kSealDelOut}) {
      root.Child(name).With(engine::timeline::DirectorSetup(name));
    }
  });
  engine::Content::Scene("scn_01_02_RoomEdit", [](engine::SceneBuilder& b) {
    b.Root("scn_01_02_RoomEdit").Child("Tutorial").Add<scr_01_04_RoomEditTutorial>(
        [](scr_01_04_RoomEditTutorial& t) { t.m_PeelTemplate = engine::TemplateRef{"prf_SealDel"}; });
  });
}

// Gives null if the tutorial object, its spawned lesson or the named child is absent, so callers
// assert on the result before using it.
engine::timeline::Director* LessonTimeline(const char* name) {
  auto* t = engine::FindFirst<scr_01_04_RoomEditTutorial>();
  engine::Node* n = t && t->m_SelaDel ? t->m_SelaDel->FindDescendant(name) : nullptr;
  return n ? n->Get<engine::timeline::Director>() : nullptr;
}

TEST_F(MenuBarTopSet, TheFirstEditorVisitOfASolvedRoomTeachesSealDelete) {
  RegisterEditorWithLesson();
  // EDIT stands for a solved room; the next test shows that OPEN does not bring up the lesson.
  G()._order_SetQuestionRoomState(Room::No103, QState::EDIT);
  bar->_OnClick_RoomEdit();
  ASSERT_TRUE(EditorLoaded());
  RunFrames(1);
  auto* w = scr_10_00_TutorialLinks::FindMessageWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->m_AtachText_Title->GetText(), "msg181");
  EXPECT_EQ(w->m_AtachText_Comment->GetText(), "msg191");
  // Alpha 0 means the window does not dim the lesson playing behind it.
  EXPECT_FLOAT_EQ(w->m_TranslucentBackColor.a, 0.0f);
  // Bit value 8 marks this lesson as learnt. It is masked out so that other first-play bits do not
  // matter, and it is already set while the window is still open.
  EXPECT_EQ(G()._order_GetFirstPlayFlag() & 8, 8);
  auto* in = LessonTimeline(scr_01_04_RoomEditTutorial::kSealDelIn);
  auto* out = LessonTimeline(scr_01_04_RoomEditTutorial::kSealDelOut);
  ASSERT_NE(in, nullptr);
  ASSERT_NE(out, nullptr);
  EXPECT_TRUE(in->IsPlaying());
  // The closing timeline must wait until the window has been answered.
  EXPECT_FALSE(out->IsPlaying());
  ASSERT_TRUE(Open(w));
  w->_ReqClose(msgwintest::Res::Ok);
  ASSERT_TRUE(RunUntil([] { return scr_10_00_TutorialLinks::FindMessageWindow() == nullptr; }, 60));
  // The wait above can outlast the half-second timeline, so one that has already advanced counts
  // as well as one still playing.
  EXPECT_TRUE(out->IsPlaying() || out->Time() > 0.0);
}

TEST_F(MenuBarTopSet, NoLessonOnceLearntOrInARoomNotYetSolved) {
  RegisterEditorWithLesson();
  // Each case lacks one condition: the first room is solved but the lesson is learnt, the second
  // has no flag but is merely open. The flags must come out unchanged, 8 and 0.
  struct Case {
    QState state;
    int flags;
  } cases[] = {{QState::EDIT, 8}, {QState::OPEN, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.flags);
    G()._order_SetQuestionRoomState(Room::No103, c.state);
    G()._order_SetFirstPlayFlag(c.flags);
    InRoom(Room::No103);
    bar->_OnClick_RoomEdit();
    ASSERT_TRUE(EditorLoaded());
    RunFrames(1);
    EXPECT_EQ(scr_10_00_TutorialLinks::FindMessageWindow(), nullptr);
    EXPECT_EQ(G()._order_GetFirstPlayFlag(), c.flags);
    // Waits until the scene is gone, as a leftover editor would shut the gate and satisfy
    // EditorLoaded too early in the next pass.
    scenes->_Request_UnloadScene("scn_01_02_RoomEdit");
    ASSERT_TRUE(RunUntil([this] { return !Requested("scn_01_02_RoomEdit"); }, 30));
  }
}

TEST_F(MenuBarTopSet, ScreenshotReleaseRestoresTheBoardInTheFieldElseLiftsThePause) {
  auto hub = engine::Node::Create("hub")->Add<Hub>();
  bar->_SetMenuMainMode(Mode::Field);
  // Cleared first, so that a return to the default alpha can be seen. In the field the release
  // restores the board and keeps the pause; on the world map it lifts the pause and leaves the
  // alpha at 0.
  bar->ReqBlackBoardAlpha(0.0f);
  hub->m_bReqPauseFlag = true;
  bar->_OnRelaseScreenShot();
  EXPECT_FLOAT_EQ(bar->m_BlackBoard->Get<engine::ui::Image>()->GetColor().a, bar->m_fDefBlackBoardAlpha);
  EXPECT_TRUE(hub->m_bReqPauseFlag);
  bar->_SetMenuMainMode(Mode::WorldMap);
  bar->ReqBlackBoardAlpha(0.0f);
  bar->_OnRelaseScreenShot();
  EXPECT_FALSE(hub->m_bReqPauseFlag);
  EXPECT_FLOAT_EQ(bar->m_BlackBoard->Get<engine::ui::Image>()->GetColor().a, 0.0f);
}
}  // namespace

namespace {
// Without a shutter template no overlay opens, so the field's screenshot icon must not clear
// the board for good.
TEST_F(MenuBarTopSet, AFieldScreenshotThatOpensNoOverlayLeavesTheBoard) {
  bar->_SetMenuMainMode(Mode::Field);
  bar->_OnClick_TabMenu();
  bar->_OnClick_ScreenShot();
  // Confirms the premise that no overlay came up, since its release is what would otherwise
  // restore the board.
  EXPECT_FALSE(scr_00_30_CameraShareControl::refacc);
  EXPECT_FLOAT_EQ(bar->m_BlackBoard->Get<engine::ui::Image>()->GetColor().a, bar->m_fDefBlackBoardAlpha);
}
}  // namespace
