// Room select over the booted home: closed tiles, Back, the live room against a holder's
// copy, pending opening animations and the NEW icons by question state, the miniatures,
// the back sound, a holder without its copy and the pad that reports nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "content/templates/MessageWindows.h"
#include "framework/zorvFadeControl.h"
#include "framework/zorvSceneManager.h"
#include "home/scr_01_00_HomeBaseControl.h"
#include "home/scr_01_01_RoomBaseCtrl.h"
#include "home/scr_01_03_RoomSelectController.h"
#include "home/scr_01_00_RoomCatControl.h"
#include "home/scr_01_00_RoomCharaControl.h"
#include "home/scr_01_01_Room102Ctrl.h"
#include "home/scr_01_01_RoomWallFloorCtrl.h"
#include "home/scr_01_03_RoomSelectRoomTouch.h"
#include "online/AnalyticsController.h"
#include "framework/zorvPlayableDirector.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/Find.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/RenderSystem.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Assets.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GroupAlpha.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiSystem.h"
#include "system/scr_01_00_HomeLinks.h"
#include "system/scr_10_00_TutorialSelRoom.h"
#include "tests/home/HomeFixture.h"
#include "tests/home/RoomFixture.h"

namespace {
using Home = scr_01_00_HomeBaseControl;
using Ctl = scr_01_03_RoomSelectController;
using RoomId = Ctl::eROOMID;
using State = scr_GameDataInfo::eQROOM_STATE_LIST;

// Open is Boot followed by Reopen, with the record changed in between. A test that must change the
// record before the home is built, or must watch the loading itself, calls Boot directly and then
// sets the start room on its own.
class RoomSelectTest : public hometest::HomeFixture {
 protected:
  // Home with every room open but No303 (stage 8 not cleared), then room select on the
  // record as prepare leaves it.
  void Open(RoomId start, const std::function<void(scr_GameDataInfo&)>& prepare = {}) {
    Boot();
    // prepare runs after the home has booted, so its changes reach room select but not the home's
    // own start. Changes the home must see while booting go through beforeHome instead.
    if (prepare) prepare(G());
    // Taken before the scene opens, because choosing another room later replaces the home's
    // current room.
    live = Home::_GetNowRoomBaselCtrl();
    // The start room is a static of the controller, so it can be set before the scene exists. It
    // must be in place before Reopen, since the screen picks its first focus from it.
    Ctl::m_ref_StartRoomID = start;
    Reopen();
  }
  // The booted home; beforeHome changes the record first.
  void Boot(const std::function<void(scr_GameDataInfo&)>& beforeHome = {}) {
    PrepareRecord(7);
    // Clears the opening flag of each room, so that a test sees just the openings it asks for
    // itself. It runs before beforeHome, which may set some again.
    for (int r = 0; r < Ctl::kRooms; ++r) G()._order_SetOpenAnimRoomId(static_cast<RoomId>(r), false);
    if (beforeHome) beforeHome(G());
    scr_00_00_SystemBaseControl::_RequestToHome(false, false);
    ASSERT_TRUE(RunUntil([] { return Home::refacc && Home::refacc->m_HomeCtrlStatus == Home::kStatusBooted; }, 900));
    // The home can report booted while the fade is still there, so the fade's end is a second
    // wait.
    ASSERT_TRUE(RunUntil([] { return !engine::Exists<zorvFadeControl>(); }, 300));
  }
  // As the menu bar opens it: through the scene manager, which also unloads it. loaded
  // runs once the scene's objects exist, before they start.
  void Reopen(const std::function<void()>& loaded = {}) {
    // The callback wraps loaded in an empty check because most callers pass nothing. It is the one
    // moment to alter the scene's objects before the controller starts and reads them.
    zorvSceneManager::refacc->_Request_LoadScene(
        Ctl::kSceneName, [loaded](engine::AsyncOperation&) { if (loaded) loaded(); }, true, false);
    // The condition also assigns ctl, so a new controller replaces the pointer left from an
    // earlier opening. Waiting for m_IsClickEnable matters because taps before that are ignored.
    ASSERT_TRUE(RunUntil([this] { return (ctl = engine::FindFirst<Ctl>()) && ctl->m_IsClickEnable; }, 120));
  }
  bool Closed() { return !engine::FindFirst<Ctl>(); }
  // Uses the found controller without a null check, so Holder, CopyIn and CameraIn may be called
  // only while room select is loaded. The index is the room's enum value.
  static engine::Node* Holder(RoomId r) { return engine::FindFirst<Ctl>()->m_ArryRenderTextureRooms[int(r)].Get(); }
  // Looks at direct children and returns the first room there. For the start room that can be the
  // live room itself, once it has taken the copy's place.
  static scr_01_01_RoomBaseCtrl* CopyIn(RoomId r) {
    for (engine::Node* c : Holder(r)->Children()) {
      if (auto* room = c->Get<scr_01_01_RoomBaseCtrl>()) return room;
    }
    return nullptr;
  }
  static engine::render::Camera* CameraIn(RoomId r) {
    for (engine::Node* c : Holder(r)->Children()) {
      if (auto* cam = c->Get<engine::render::Camera>()) return cam;
    }
    return nullptr;
  }
  // A Ref turns false once its object is destroyed, which is how a test can tell that the live
  // room was replaced. ctl below is a plain pointer and must not be used after the screen has
  // closed.
  engine::Ref<scr_01_01_RoomBaseCtrl> live;
  Ctl* ctl = nullptr;
};

TEST_F(RoomSelectTest, AClosedTileDoesNothing) {
  Open(RoomId::No102);
  ctl->_TouchSelectRoom(RoomId::No303);
  RunFrames(60);
  EXPECT_FALSE(Closed());
  // A refused tap must leave clicks enabled, otherwise the screen would stay locked with nothing
  // chosen.
  EXPECT_TRUE(ctl->m_IsClickEnable);
}

TEST_F(RoomSelectTest, BackFromAnotherRoomReturnsToTheHub) {
  Open(RoomId::No203);
  // Back chooses the hub, not the start room. With No203 as start, No102 counts as another room,
  // so the trace ends in "copy" rather than "live".
  ctl->_OnClickButton_Back();
  ASSERT_TRUE(RunUntil([this] { return Closed(); }, 120));
  EXPECT_EQ(Home::_GetNowRoomID(), RoomId::No102);
  EXPECT_TRUE(Traced("roomselect choose No102 copy"));
}

TEST_F(RoomSelectTest, TheStartRoomKeepsTheLiveRoomAnotherTakesItsCopy) {
  Open(RoomId::No102);
  ctl->_TouchSelectRoom(RoomId::No102);
  ASSERT_TRUE(RunUntil([this] { return Closed(); }, 120));
  ASSERT_TRUE(live);
  // Compares the objects themselves, not the room ids, since a copy of No102 would have the same
  // id.
  EXPECT_EQ(Home::_GetNowRoomBaselCtrl(), live.Get());
  Reopen();
  ctl->_TouchSelectRoom(RoomId::No201);
  ASSERT_TRUE(RunUntil([this] { return Closed(); }, 120));
  EXPECT_FALSE(live);  // the hub gave way to No201's copy
  ASSERT_TRUE(Home::_GetNowRoomBaselCtrl());
  EXPECT_EQ(Home::_GetNowRoomBaselCtrl()->m_AtachRoomID, RoomId::No201);
}

TEST_F(RoomSelectTest, PendingOpeningsPlayAndAreClearedOnDisk) {
  Open(RoomId::No102, [](scr_GameDataInfo& g) {
    g._order_SetOpenAnimRoomId(RoomId::No103, true);
    g._order_SetOpenAnimRoomId(RoomId::No201, true);
  });
  // The list is indexed by the room enum: 0 is No101, 2 is No103 and 3 is No201. No101 was not
  // pending, so its opening stays inactive.
  EXPECT_TRUE(ctl->m_AtachP_OPEN_List[2]->node()->IsActiveInTree());
  EXPECT_TRUE(ctl->m_AtachP_OPEN_List[3]->node()->IsActiveInTree());
  EXPECT_FALSE(ctl->m_AtachP_OPEN_List[0]->node()->IsActiveInTree());
  // Reads the saved value rather than the record in memory: showing the openings must also store
  // that they were shown, or they would play again next time.
  EXPECT_EQ(Pref("OpenAnimRoomId"), 0);
}

TEST_F(RoomSelectTest, NewIconsFollowTheQuestionState) {
  Open(RoomId::No102, [](scr_GameDataInfo& g) {
    g._order_SetQuestionRoomState(RoomId::No101, State::EDIT);
    g._order_SetQuestionRoomState(RoomId::No103, State::LOCK);
    g._order_SetQuestionRoomState(RoomId::No201, State::OPEN);
  });
  struct Case {
    RoomId room;
    bool shown;
  };
  // EDIT hides the icon, while LOCK and OPEN both show it. No303 gets no state here and its tile
  // is closed, so its icon stays hidden too.
  for (const Case c : {Case{RoomId::No101, false}, Case{RoomId::No103, true}, Case{RoomId::No201, true},
                       Case{RoomId::No303, false}}) {
    auto* tile = ctl->GetRoomTouch(c.room);
    ASSERT_TRUE(tile && tile->m_NewIcon);
    EXPECT_EQ(tile->m_NewIcon->IsOwnActive(), c.shown) << engine::EnumName(c.room);
  }
  // The hub's tile has no icon object at all, so code that goes through the tiles must allow for
  // an empty m_NewIcon.
  EXPECT_FALSE(ctl->GetRoomTouch(RoomId::No102)->m_NewIcon);
}

TEST_F(RoomSelectTest, TheScreenIsTransparentForItsFirstFrameAndTheGroupIsButtonsThenTiles) {
  Boot();
  Ctl::m_ref_StartRoomID = RoomId::No202;
  // Loads the scene directly instead of through Reopen, which would wait until clicks are enabled
  // and so miss the transparent frame. The wait below stops at status 1.
  zorvSceneManager::refacc->_Request_LoadScene(Ctl::kSceneName, [](engine::AsyncOperation&) {}, true, false);
  ASSERT_TRUE(RunUntil([this] { return (ctl = engine::FindFirst<Ctl>()) && ctl->m_CtrlStatus == 1; }, 120));
  auto* alpha = ctl->m_AtachMainCanvas->Get<engine::ui::GroupAlpha>();
  ASSERT_TRUE(alpha);
  EXPECT_EQ(alpha->Alpha(), 0.0f);
  EXPECT_EQ(AnalyticsController::m_infPlaceId, "RoomSelect");
  auto* grp = ctl->m_AtachTouchPushActGrp_RoomSelect.Get();
  ASSERT_TRUE(grp);
  std::vector<std::string> names;
  for (const auto& o : grp->m_AtachActionObjects) names.push_back(o ? o->m_CtrlName : "");
  // The two buttons come first, so a tile's place in the group is its room index plus 2: No202 has
  // index 4 and stands at 6.
  const std::vector<std::string> want = {"BackButton", "ScrnShotButton", "No101", "No102", "No103", "No201",
                                         "No202",      "No203",          "No301", "No302", "No303"};
  EXPECT_EQ(names, want);
  EXPECT_EQ(grp->m_RefNowFocusObject(), ctl->GetRoomTouch(RoomId::No202));
  // Column and floor come from the index with three rooms to a floor: No202 is 4, so column 4 % 3
  // = 1 and floor 4 / 3 = 1.
  EXPECT_EQ(ctl->m_priv_iSelectIdx_X, 1);
  EXPECT_EQ(ctl->m_priv_iSelectIdx_Y, 1);
  RunFrames(1);
  EXPECT_EQ(alpha->Alpha(), 1.0f);
  EXPECT_EQ(ctl->m_CtrlStatus, 2);
}

TEST_F(RoomSelectTest, ThePadReportsNothingSoTheFocusStaysAndNothingIsChosen) {
  Open(RoomId::No201);
  auto* grp = ctl->m_AtachTouchPushActGrp_RoomSelect.Get();
  for (int i = 0; i < 30; ++i) {
    ctl->_InputUpdate();
    RunFrames(1);
  }
  EXPECT_FALSE(Closed());
  EXPECT_EQ(grp->m_RefNowFocusObject(), ctl->GetRoomTouch(RoomId::No201));
  // What a move would do: the focus goes to the tile of the new column and floor.
  ctl->m_priv_iSelectIdx_X = 2;
  ctl->m_priv_iSelectIdx_Y = 2;
  ctl->_SetRoomFocus();
  // Column 2 on floor 2 is index 2 * 3 + 2 = 8, which is No303. That tile is closed here, so focus
  // may rest on a room that cannot be chosen.
  EXPECT_EQ(grp->m_RefNowFocusObject(), ctl->GetRoomTouch(RoomId::No303));
}

TEST_F(RoomSelectTest, ChoosingTheStartRoomKeepsItsCharacterAndCatsInPlaceOfTheCopy) {
  // Cats live in decorated rooms: No201 is one, entered through room select first.
  Boot([](scr_GameDataInfo& g) { g._order_SetQuestionRoomState(RoomId::No201, State::EDIT); });
  Ctl::m_ref_StartRoomID = RoomId::No102;
  Reopen();
  ctl->_TouchSelectRoom(RoomId::No201);
  ASSERT_TRUE(RunUntil([this] { return Closed(); }, 120));
  // Taken again, because choosing No201 replaced the hub with that room's copy, which is now the
  // live room.
  live = Home::_GetNowRoomBaselCtrl();
  ASSERT_TRUE(live && live->m_AtachRoomID == RoomId::No201);
  ASSERT_TRUE(live->m_Chara);
  ASSERT_FALSE(live->m_CatList->empty());
  Ctl::m_ref_StartRoomID = RoomId::No201;
  Reopen();
  // No201's copy gave way to the live room, which now stands in its holder, unseen by it.
  EXPECT_EQ(CopyIn(RoomId::No201), live.Get());
  // CopyIn returns the first match, so it alone would not reveal a second No201. Counting the
  // rooms by id shows that the copy is really gone.
  int rooms201 = 0;
  for (auto* r : engine::FindAll<scr_01_01_RoomBaseCtrl>(true)) rooms201 += r->m_AtachRoomID == RoomId::No201;
  EXPECT_EQ(rooms201, 1);
  // The miniature shows the room without its character, so the live one is hidden while it stands
  // in the holder and must be shown again on leaving.
  EXPECT_FALSE(live->m_Chara->node()->IsActiveInTree());
  ctl->_TouchSelectRoom(RoomId::No201);
  // No frame has run since the tap, so the analytics values are set in the tap itself and do not
  // wait for the screen to close.
  EXPECT_EQ(AnalyticsController::m_infRoomId, "No201");
  EXPECT_EQ(AnalyticsController::m_infPlaceId, "Home");
  ASSERT_TRUE(RunUntil([this] { return Closed(); }, 120));
  ASSERT_TRUE(live);
  EXPECT_EQ(Home::_GetNowRoomBaselCtrl(), live.Get());
  EXPECT_TRUE(Traced("roomselect choose No201 live"));
  EXPECT_TRUE(live->m_Chara->node()->IsActiveInTree());
  for (const auto& cat : *live->m_CatList) {
    ASSERT_TRUE(cat);
    EXPECT_TRUE(cat->node()->IsActiveInTree());
  }
}

TEST_F(RoomSelectTest, OnlyTheFirstPendingRoomBesidesNo101HoldsTheLessonMask) {
  // The lesson object is made by hand before room select opens, so that it is there when the
  // openings start. Its mask begins inactive, so finding it active later proves that an opening
  // raised it.
  auto* lesson = engine::Node::Create("TutorialSelRoom")->Add<scr_10_00_TutorialSelRoom>().Get();
  lesson->m_CommonMask = engine::Node::Create("Mask");
  lesson->m_CommonMask->Activate(false);
  Open(RoomId::No102, [](scr_GameDataInfo& g) {
    // Three rooms are pending: No101 is passed over, No103 is the first of the others and holds
    // the mask, and No201 plays without holding it.
    for (RoomId r : {RoomId::No101, RoomId::No103, RoomId::No201}) g._order_SetOpenAnimRoomId(r, true);
  });
  auto* open103 = ctl->m_AtachP_OPEN_List[int(RoomId::No103)].Get();
  EXPECT_TRUE(open103->IsPlaying());
  EXPECT_TRUE(ctl->m_AtachP_OPEN_List[int(RoomId::No201)]->IsPlaying());
  EXPECT_TRUE(lesson->m_CommonMask->IsOwnActive());
  // Stopping the two openings that do not hold the mask must leave it up; only the end of No103's
  // may release it.
  ctl->m_AtachP_OPEN_List[int(RoomId::No101)]->Stop();
  ctl->m_AtachP_OPEN_List[int(RoomId::No201)]->Stop();
  EXPECT_TRUE(lesson->m_CommonMask->IsOwnActive());
  // No103's opening ends by itself and lets the mask go.
  EXPECT_TRUE(RunUntil([&] { return !lesson->m_CommonMask->IsOwnActive(); }, 120));
  EXPECT_FALSE(open103->IsPlaying());
}

TEST_F(RoomSelectTest, TheBackSoundPlaysWithClicksBlockedButNotUnderTheScreenshotOverlay) {
  Open(RoomId::No203);
  int sounds = 0;
  // Both hooks are statics that outlive the test, so they are kept here and put back at the end.
  const auto keepSound = scr_01_00_HomeLinks::PlayMenuSelectSound;
  const auto keepQuery = zorvPlayableDirector::s_ShareOverlayQuery;
  scr_01_00_HomeLinks::PlayMenuSelectSound = [&sounds] { ++sounds; };
  // Captured by reference, so the test can switch the overlay off later without replacing the
  // hook.
  bool overlay = true;
  zorvPlayableDirector::s_ShareOverlayQuery = [&overlay] { return overlay; };
  ctl->_OnClickButton_Back();
  EXPECT_EQ(sounds, 0);
  overlay = false;
  // The sound and the choice are guarded separately: the overlay silences the sound, while blocked
  // clicks stop the choice and still let the sound play.
  ctl->m_IsClickEnable = false;
  ctl->_OnClickButton_Back();
  EXPECT_EQ(sounds, 1);
  RunFrames(30);
  EXPECT_FALSE(Closed());  // blocked clicks choose nothing
  scr_01_00_HomeLinks::PlayMenuSelectSound = keepSound;
  zorvPlayableDirector::s_ShareOverlayQuery = keepQuery;
}

TEST_F(RoomSelectTest, TheScreenshotHidesTheButtonsUntilTheOverlayIsReleased) {
  Open(RoomId::No102);
  const auto keep = scr_01_00_HomeLinks::ShutterON;
  int opened = 0;
  std::function<void()> onStart, onRelease;
  scr_01_00_HomeLinks::ShutterON = [&](std::function<void()> s, std::function<void()> r) {
    ++opened;
    onStart = std::move(s);
    onRelease = std::move(r);
  };
  ctl->m_IsClickEnable = false;
  // With clicks blocked the request must not reach the hook, hence the count of 0 before clicks
  // are enabled again.
  ctl->_OnClickButton_ScreenShot();
  EXPECT_EQ(opened, 0);
  ctl->m_IsClickEnable = true;
  ctl->_OnClickButton_ScreenShot();
  ASSERT_EQ(opened, 1);
  onStart();
  EXPECT_FALSE(ctl->m_AtachButton_Close->node()->IsOwnActive());
  EXPECT_FALSE(ctl->m_AtachButton_ScreenShot->node()->IsOwnActive());
  onRelease();
  EXPECT_TRUE(ctl->m_AtachButton_Close->node()->IsOwnActive());
  EXPECT_TRUE(ctl->m_AtachButton_ScreenShot->node()->IsOwnActive());
  scr_01_00_HomeLinks::ShutterON = keep;
}

TEST_F(RoomSelectTest, AHolderWithoutItsCopyClosesItsTileWithAnErrorNamingIt) {
  Open(RoomId::No102);
  std::vector<std::string> errors;
  engine::Log::SetForced(true);
  engine::Log::MessageReceived() += [&errors](const std::string& m, const std::string&, engine::LogType t) {
    if (t == engine::LogType::Error) errors.push_back(m);
  };
  // The first screen has to close before a second one can be loaded with a copy missing.
  ctl->_OnClickButton_Back();
  ASSERT_TRUE(RunUntil([this] { return Closed(); }, 120));
  // The copy is destroyed after the scene's objects exist but before the controller starts, so the
  // controller meets a holder with no room in it.
  Reopen([] { engine::Destroy(CopyIn(RoomId::No203)->node()); });
  // The handler holds a reference to the local errors list, so it is removed before the test ends.
  engine::Log::MessageReceived().Clear();
  engine::Log::SetForced(false);
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_NE(errors[0].find("Holder_No203"), std::string::npos) << errors[0];
  EXPECT_FALSE(ctl->GetRoomTouch(RoomId::No203)->IsOpen());
  EXPECT_TRUE(Traced("roomselect tile No203 closed new 0 anim 0"));
  // The record still has No203 open, but the tile must now refuse the tap just as a locked room's
  // does, leaving the current room in place.
  ctl->_TouchSelectRoom(RoomId::No203);
  RunFrames(60);
  EXPECT_FALSE(Closed());
  ASSERT_TRUE(Home::_GetNowRoomBaselCtrl());
}

TEST_F(RoomSelectTest, ADecoratedRoomsCopyIsItsSavedTree) {
  using namespace roomtest;
  // The book is nested inside the bookshelf's entry, so the comparison also covers pieces standing
  // on other pieces, not just a flat list.
  const Layout saved = {
      Put("Stu_02_Bookshelf", Layer::FloorPiece_01, 12, 3, false, {Put("Bed_00_Book", Layer::FloorPiece_01, 12, 6)}),
      Put("Bed_00_Rug", Layer::FloorPiece_03, 3, 1),
      Put("Bed_01_Light", Layer::Ceiling, 16, 14, true),
  };
  Open(RoomId::No102, [&saved](scr_GameDataInfo& g) {
    g._gdiUtil_SetItrSealSettingIList(int(RoomId::No201), std::make_shared<scr_GameDataInfo::ItrSealList>(saved));
    g._gdiUtil_SetWallSealName(int(RoomId::No201), Seal("Wal_01_03"));
    g._gdiUtil_SetFloorSealName(int(RoomId::No201), Seal("Flo_00_02"));
  });
  scr_01_01_RoomBaseCtrl* copy = CopyIn(RoomId::No201);
  ASSERT_TRUE(copy);
  // Both sides go through Describe, so the tree read back from the built room is compared with the
  // saved one in the same form.
  EXPECT_EQ(Describe(copy->_GetSearchSealSetteingInfo()), Describe(saved));
  ASSERT_TRUE(copy->_GetNowWallBaseCtrl() && copy->_GetNowFloorBaseCtrl());
  EXPECT_EQ(copy->_GetNowWallBaseCtrl()->node()->Name(), Seal("Wal_01_03"));
  EXPECT_EQ(copy->_GetNowFloorBaseCtrl()->node()->Name(), Seal("Flo_00_02"));
}

// Each tile shows its holder's camera picture, the camera frames the holder's room as the
// home's camera frames the live one, and a room's canvases follow it in and out.
TEST_F(RoomSelectTest, EachTileShowsItsHoldersCameraAndTheRoomsCanvasesFollowIt) {
  Open(RoomId::No102);
  for (int r = 0; r < Ctl::kRooms; ++r) {
    const auto room = static_cast<RoomId>(r);
    engine::render::Camera* cam = CameraIn(room);
    ASSERT_TRUE(cam) << engine::EnumName(room);
    auto* image = ctl->GetRoomTouch(room)->node()->Get<engine::ui::TextureImage>();
    ASSERT_TRUE(image && image->GetTexture()) << engine::EnumName(room);
    // The tile must show the very texture its holder's camera draws into; a mix-up between holders
    // would show another room's picture.
    EXPECT_EQ(image->GetTexture(), cam->RenderTarget()) << engine::EnumName(room);
    EXPECT_TRUE(cam->Orthographic());
    EXPECT_NEAR(cam->OrthographicSize(), 2.88f, 1e-4f);
    EXPECT_NEAR(cam->Aspect(), 16.0f / 9.0f, 1e-3f);
    scr_01_01_RoomBaseCtrl* copy = CopyIn(room);
    ASSERT_TRUE(copy) << engine::EnumName(room);
    // The room's origin must land in the middle of the picture, within half a pixel on both axes.
    const engine::Vec3 at = cam->ToScreen(copy->node()->Position());
    EXPECT_NEAR(at.x, cam->TargetSize().x / 2.0f, 0.5f) << engine::EnumName(room);
    EXPECT_NEAR(at.y, cam->TargetSize().y / 2.0f, 0.5f) << engine::EnumName(room);
    for (int other = 0; other < Ctl::kRooms; ++other) {
      if (other == r) continue;
      const engine::Vec3 o = cam->ToScreen(CopyIn(static_cast<RoomId>(other))->node()->Position());
      // Only x is tested, so the holders must stand far enough apart sideways for the other rooms'
      // origins to fall left or right of this picture.
      EXPECT_TRUE(o.x < 0.0f || o.x > cam->TargetSize().x) << engine::EnumName(room) << " sees " << other;
    }
  }
  // The live hub in its holder is seen through that camera, its furniture untouchable.
  auto* canvas = live->node()->FindInSubtree<engine::ui::Canvas>(true);
  ASSERT_TRUE(canvas);
  EXPECT_EQ(canvas->ViewCamera(), CameraIn(RoomId::No102));
  ctl->_TouchSelectRoom(RoomId::No201);
  ASSERT_TRUE(RunUntil([this] { return Closed(); }, 120));
  ASSERT_TRUE(Home::_GetNowRoomBaselCtrl());
  Ctl::m_ref_StartRoomID = RoomId::No201;  // as the menu bar stores it
  Reopen();
  ctl->_TouchSelectRoom(RoomId::No102);
  ASSERT_TRUE(RunUntil([this] { return Closed(); }, 120));
  // No201 was the start room this time, so the hub entered here is the holder's copy. The cast
  // checks that the copy is built as the hub's own class.
  auto* hub = dynamic_cast<scr_01_01_Room102Ctrl*>(Home::_GetNowRoomBaselCtrl());
  ASSERT_TRUE(hub);
  canvas = hub->node()->FindInSubtree<engine::ui::Canvas>(true);
  ASSERT_TRUE(canvas);
  // Inside a holder the canvas is drawn through that holder's camera. Once the room is chosen it
  // must return to overlay, or it would stay tied to a camera that goes away with the scene.
  EXPECT_EQ(canvas->EffectiveMode(), engine::ui::CanvasMode::Overlay);
}

// Drawn: the decorated room's miniature carries its own wallpaper, unlike a plain room's.
TEST_F(RoomSelectTest, TheMiniaturesDrawTheirRooms) {
  Open(RoomId::No102, [](scr_GameDataInfo& g) {
    // Only No201 gets a wallpaper of its own; No202 and No203 stay plain and serve as the
    // comparison.
    g._gdiUtil_SetWallSealName(int(RoomId::No201), roomtest::Seal("Wal_01_03"));
  });
  ASSERT_TRUE(engine::render::Backend::Open(true, 1024, 576));
  RunFrames(2);
  engine::render::Image img;
  // The request is filled while a later frame is drawn, so the image is read only after the next
  // RunFrames.
  engine::render::Capture::Request([&img](const engine::render::Image& i) { img = i; });
  RunFrames(1);
  ASSERT_FALSE(img.Empty());
  // A point on the wall, above the floor and the hint pictures' row.
  auto wall = [&](RoomId r) {
    const auto c = engine::ui::NodeScreenCenter(ctl->GetRoomTouch(r)->node());
    // A tile without a screen centre gives a default colour instead of reading outside the image.
    return c ? img.At(int(c->x) + 60, int(c->y) + 20) : engine::Rgba8{};
  };
  const engine::Rgba8 decorated = wall(RoomId::No201), plain = wall(RoomId::No202), other = wall(RoomId::No203);
  // Adds up the differences of red, green and blue: (200,180,160) against (180,150,150) gives 20 +
  // 30 + 10 = 60, which is not yet enough for the checks above 60.
  auto apart = [](engine::Rgba8 a, engine::Rgba8 b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); };
  EXPECT_GT(apart(decorated, plain), 60) << int(decorated.r) << "," << int(decorated.g) << "," << int(decorated.b);
  EXPECT_EQ(apart(plain, other), 0);
  // Two tiles that were not drawn would also match exactly, so the plain wall must differ clearly
  // from black as well.
  EXPECT_GT(apart(plain, engine::Rgba8{0, 0, 0, 255}), 60);
}
}  // namespace
