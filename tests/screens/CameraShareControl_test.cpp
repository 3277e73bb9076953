// The screenshot overlay from the shutter template over the menu bar, a test screen that
// starts it and an offscreen screen to capture: the frame order of hide, capture and bar,
// the three ways out, the banner, the save and share results, a failed capture, the
// timeline pause, and a starter unloaded under the overlay.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "content/templates/ShutterTemplate.h"
#include "data/SaveDataManager.h"
#include "framework/zorvPlayableDirector.h"
#include "online/AdsManager.h"
#include "platform/anim/timeline/Director.h"
#include "platform/core/BindWeak.h"
#include "platform/core/Clock.h"
#include "platform/device/Files.h"
#include "platform/device/PhotoAlbum.h"
#include "platform/device/ShareSheet.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Text.h"
#include "screens/scr_00_30_CameraShareControl.h"
#include "system/scr_10_00_TutorialLinks.h"
#include "tests/screens/MenuBarFixture.h"

namespace content {
// Declared by hand in this test, so its name and parameters have to match the definition or the
// test no longer links.
void RegisterShutterTemplate();
}

namespace {
using namespace menubartest;
namespace fs = std::filesystem;
using Share = scr_00_30_CameraShareControl;
using engine::device::PhotoAlbum;
using msgwintest::Res;
using msgwintest::Win;

// A screen that starts the overlay: it hides its buttons on the start and shows them on
// the release, noting the frame of each.
class TestScreen : public engine::Component {
 public:
  // The frame number goes behind the @ so that a test can set it against the frames read from the
  // trace lines.
  void HideButtons() {
    buttonsShown = false;
    log.push_back("hide@" + std::to_string(engine::Clock::Frame()));
  }
  void ShowButtons() {
    buttonsShown = true;
    log.push_back("show@" + std::to_string(engine::Clock::Frame()));
  }
  bool buttonsShown = true;
  // Entries stand in call order, so the size also tells how often the overlay called the screen.
  std::vector<std::string> log;
};

// Builds a bar in an open room 103, a banner and an offscreen backend, then lets the tests drive
// the overlay through the bar's own click handlers. The running overlay is reached through
// Share::refacc, and an empty refacc is how the tests know that it has gone. What happened in
// which frame is read from two records that use the same frame counter: the screen's log and the
// trace lines.
class CameraShareControl : public MenuBar {
 protected:
  void SetUp() override {
    MenuBar::SetUp();
    content::RegisterShutterTemplate();
    rsrc->m_InstancePrf_ShutterON = engine::TemplateRef{content::kShutterONTemplate};
    // Captures need an open backend, and the failed capture test closes it again. A fatal failure
    // here makes gtest skip the test body.
    ASSERT_TRUE(engine::render::Backend::Open(true, 320, 180));
    // Album and cache both lie under the test's data folder, where the save test counts the files.
    PhotoAlbum::Get().SetRoot(fs::path(DataDir()) / "pics");
    engine::device::Files::SetTemporaryCacheFolder(fs::path(DataDir()) / "cache");
    auto* ads = engine::Node::Create("AdsManager")->Add<AdsManager>().Get();
    zorvUtils* u = zorvUtils::refacc.Get();
    u->m_RefAdsManager = ads;
    u->m_IsAdsManager = true;
    // This is the banner of the manager that zorvUtils now refers to, so the tests show, hide and
    // check that one.
    banner = ads->GetAdMobBanner();
    // The room is opened and made the current one before the bar is put into its idle room mode.
    G()._order_SetQuestionRoomState(Room::No103, QState::OPEN);
    scr_01_00_HomeBaseControl::s_NowRoomID = Room::No103;
    bar->_SetMenuMainMode(Mode::RoomIdle);
    screen = engine::Node::Create("TestScreen")->Add<TestScreen>().Get();
    E().SetTraceSink([this](const std::string& l) { trace.push_back(l); });
    RunFrames(1);
  }

  // Both callbacks are bound weakly to the screen, so the overlay can outlive its starter without
  // calling into it.
  void Start() {
    Share::_ShutterON(engine::BindWeak(screen, &TestScreen::HideButtons),
                      engine::BindWeak(screen, &TestScreen::ShowButtons));
  }
  bool Shown(const char* path) { return bar->node()->FindPath(path)->IsOwnActive(); }
  // Started, captured and with the bottom bar taking clicks.
  void OpenToBar() {
    // The predicate tests refacc before it reads the status, since the overlay may not be there.
    // Status 17 alone is not enough: the bar must take clicks too, or the click a test sends next
    // could come too early. A failing ASSERT leaves only this helper, not the test that called it.
    Start();
    ASSERT_TRUE(RunUntil([this] { return Share::refacc && Share::refacc->m_CtrlStatus == 17 && bar->m_IsClickEnable; },
                         60));
  }
  // Waits for both the overlay to go and the bar to take clicks again. The default of 200 frames
  // leaves room for the save window, which stays up for about 60.
  bool Ended(int maxFrames = 200) {
    return RunUntil([this] { return !Share::refacc && bar->m_IsClickEnable; }, maxFrames);
  }
  // The frame of the first trace line with that text, -1 when none.
  long FrameOf(const std::string& text) const {
    for (const auto& l : trace) {
      // The text has to be the end of the line with something in front of it, so "share count 2"
      // does not match a line ending in "share count 21".
      if (l.size() > text.size() && l.compare(l.size() - text.size(), text.size(), text) == 0) {
        // The number starts at character 6 and runs up to the first colon: with the colon at index
        // 8, substr(6, 2) takes the two digits between.
        return std::stol(l.substr(6, l.find(':') - 6));
      }
    }
    // Tests also use this value to state that something has not happened yet.
    return -1;
  }
  // Null while no message window is up, which is what the tests poll for.
  Win* Window() { return scr_10_00_TutorialLinks::FindMessageWindow(); }

  TestScreen* screen = nullptr;
  AdMobBanner* banner = nullptr;
  std::vector<std::string> trace;
};

// Steps the overlay frame by frame from the frame s of "share start": the buttons and bar go at s
// + 1, the capture reports at s + 3 and the bottom bar opens at s + 4. The bar parts must still be
// hidden in the frame that is drawn, or they would be in the picture.
TEST_F(CameraShareControl, HidesInOneFrameCapturesInTheNextAndOpensTheBarAfterTheReport) {
  banner->ShowBanner();
  Start();
  ASSERT_TRUE(Share::refacc);
  const long start = FrameOf("share start");
  RunFrames(1);  // status 0
  // Comparing the whole log also proves that the show callback has not been called yet.
  ASSERT_EQ(screen->log, std::vector<std::string>{"hide@" + std::to_string(start + 1)});
  EXPECT_FALSE(banner->m_IsVisible);
  EXPECT_FALSE(Shown("Canvas_UI/RectMask/UI_Base"));
  EXPECT_FALSE(Shown("Canvas_UI/RectMask/UI_Right"));
  EXPECT_EQ(Share::refacc->m_CtrlStatus, 1);
  RunFrames(1);  // status 1: the capture is asked for and read from the next frame drawn
  EXPECT_EQ(Share::refacc->m_CtrlStatus, 2);
  // Asking for the capture gives no result in the same frame, so there must be no report line yet.
  EXPECT_EQ(FrameOf("share capture NONE"), -1);
  RunFrames(1);
  EXPECT_EQ(FrameOf("share capture NONE"), start + 3);
  EXPECT_EQ(FrameOf("share bar open"), -1);
  EXPECT_FALSE(Shown("Canvas_UI/RectMask/UI_Base"));  // still hidden when drawn
  RunFrames(1);
  EXPECT_EQ(FrameOf("share bar open"), start + 4);
  EXPECT_EQ(Share::refacc->m_CtrlStatus, 17);
  EXPECT_TRUE(Share::refacc->m_IsBanner);
  ASSERT_NE(Share::refacc->m_SocialManager.Get(), nullptr);
  // This is the picture that a share needs; the share test clears it to get a share that does not
  // count.
  EXPECT_NE(Share::refacc->m_SocialManager->m_TempTexture, nullptr);
}

// Runs the three ways out one after the other on the same bar and screen, so it also shows that
// the overlay can be started again after each.
TEST_F(CameraShareControl, BackSaveAndShareEachGiveTheButtonsBackOnce) {
  enum class Way { Back, Save, Share };
  for (Way way : {Way::Back, Way::Save, Way::Share}) {
    SCOPED_TRACE(int(way));
    // Without this the second round would find four entries instead of two.
    screen->log.clear();
    OpenToBar();
    EXPECT_FALSE(screen->buttonsShown);
    if (way == Way::Back) bar->_BottomBar_onClick_Back();
    if (way == Way::Save) bar->_BottomBar_onClick_Save();
    if (way == Way::Share) bar->_BottomBar_onClick_Share();
    ASSERT_TRUE(Ended());
    // The extra frames give a second show call the time to turn up in the log.
    RunFrames(30);
    EXPECT_TRUE(screen->buttonsShown);
    EXPECT_EQ(screen->log.size(), 2u);  // one hide, one show
    EXPECT_TRUE(Shown("Canvas_UI/RectMask/UI_Base"));
  }
}

TEST_F(CameraShareControl, ABannerHiddenBeforeStaysHiddenAndAShownOneComesBack) {
  for (bool before : {false, true}) {
    SCOPED_TRACE(before);
    // The state is set in both rounds, because the banner is left over from the round before.
    before ? banner->ShowBanner() : banner->HideBanner();
    OpenToBar();
    // Hidden in both rounds while the overlay is up; the two cases differ only after the release.
    EXPECT_FALSE(banner->m_IsVisible);
    bar->_BottomBar_onClick_Back();
    ASSERT_TRUE(Ended());
    EXPECT_EQ(banner->m_IsVisible, before);
  }
}

// The refused save runs first and the good one second, so the single file counted at the end also
// shows that the refusal wrote nothing.
TEST_F(CameraShareControl, ARefusedAlbumShows193AndAGoodSaveShows192ForTwoSeconds) {
  struct Case {
    bool permission;
    const char* title;
    const char* save;
  } cases[] = {{false, "msg193", "share save SAVE_GALLERY"}, {true, "msg192", "share save NONE"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    // FrameOf returns the first match, so lines of the round before must not be there to be found.
    trace.clear();
    PhotoAlbum::Get().SetPermissionGranted(c.permission);
    OpenToBar();
    bar->_BottomBar_onClick_Save();
    ASSERT_TRUE(RunUntil([this] { return Window() != nullptr; }, 10));
    Win* w = Window();
    EXPECT_EQ(w->m_AtachText_Title->GetText(), c.title);
    ASSERT_TRUE(Share::refacc);  // it opens while the overlay holds every other timeline
    ASSERT_TRUE(Open(w));
    EXPECT_NE(FrameOf(c.save), -1);
    if (!c.permission) {
      // Longer than the 60 frames after which the success window closes by itself, so a timer on
      // this window would show.
      RunFrames(90);
      EXPECT_TRUE(Share::refacc);  // waits for its OK
      w->_ReqClose(Res::Ok);
    } else {
      // Counts the frames from the open window to its own close request. At 30 frames a second two
      // seconds are 60 frames, with one frame of tolerance; the limit of 200 ends the loop if no
      // request comes.
      int shown = 0;
      while (!w->IsCloseRequested() && shown < 200) {
        RunFrames(1);
        ++shown;
      }
      EXPECT_NEAR(shown, 60, 1);
    }
    ASSERT_TRUE(Ended());
  }
  // A directory_iterator throws on a folder that does not exist, so a missing album folder is
  // counted as 0 files.
  const auto files = fs::exists(fs::path(DataDir()) / "pics" / content::kShutterAlbum)
                         ? std::distance(fs::directory_iterator(fs::path(DataDir()) / "pics" / content::kShutterAlbum),
                                         fs::directory_iterator{})
                         : 0;
  EXPECT_EQ(files, 1);
}

// Three shares, the second without a picture: the count goes 1, stays 1, then goes to 2.
TEST_F(CameraShareControl, OnlyAShareThatOpensTheSheetCounts) {
  struct Case {
    bool picture;
    int count;
  } cases[] = {{true, 1}, {false, 1}, {true, 2}};
  // The sheet is shared by the whole process and may hold earlier requests, so the test compares
  // with the number at its start.
  const auto sheets = engine::device::ShareSheet::Get().Requests().size();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    OpenToBar();
    if (!c.picture) Share::refacc->m_SocialManager->m_TempTexture = nullptr;  // nothing to share
    bar->_BottomBar_onClick_Share();
    ASSERT_TRUE(Ended());
    EXPECT_EQ(G()._order_GetShareCount(), c.count);
    // The saved value has to move together with the one in the game state.
    EXPECT_EQ(SaveDataManager::GetInt("ShareCount"), c.count);
  }
  EXPECT_NE(FrameOf("share count 2"), -1);
  // Two of the three rounds had a picture, so two requests were added.
  EXPECT_EQ(engine::device::ShareSheet::Get().Requests().size(), sheets + 2);
}

// With the backend closed the capture cannot succeed. The overlay must then end by itself, give
// the buttons and bar back without opening the bottom bar, and leave a window that the player
// closes with OK.
TEST_F(CameraShareControl, AFailedCaptureEndsTheOverlayBehindTheSaveFailureWindow) {
  engine::render::Backend::Close();
  Start();
  ASSERT_TRUE(RunUntil([] { return !Share::refacc; }, 5));
  EXPECT_NE(FrameOf("share capture SCREENSHOT"), -1);
  EXPECT_EQ(FrameOf("share bar open"), -1);
  EXPECT_TRUE(screen->buttonsShown);
  EXPECT_TRUE(Shown("Canvas_UI/RectMask/UI_Base"));
  ASSERT_TRUE(RunUntil([this] { return Window() != nullptr; }, 5));
  Win* w = Window();
  EXPECT_EQ(w->m_AtachText_Title->GetText(), "msg193");
  ASSERT_TRUE(Open(w));
  w->_ReqClose(Res::Ok);
  EXPECT_TRUE(RunUntil([this] { return Window() == nullptr; }, 30));
  EXPECT_TRUE(bar->IsClickEnable());
}

// Two timelines of the same length run side by side, and only the pause flag differs. The held one
// must stand still to the exact value, then go on after the release.
TEST_F(CameraShareControl, TimelinesPauseUnderTheOverlayUnlessPauseDisabled) {
  auto make = [](const char* name) {
    auto asset = std::make_shared<engine::timeline::TimelineAsset>(name);
    // Long enough that neither timeline reaches its end during the 30 frames measured, which would
    // look like a pause.
    asset->SetDuration(10.0);
    auto d = engine::Node::Create(name)->Add<engine::timeline::Director>();
    d->SetAsset(asset);
    return d.Get();
  };
  engine::timeline::Director* held = make("held");
  engine::timeline::Director* free = make("free");
  zorvPlayableDirector::_Create(held, false);
  zorvPlayableDirector::_Create(free, false)->m_IsPauseDisable = true;
  RunFrames(3);
  OpenToBar();
  // Read once the bar is open, so the differences cover just the frames run below.
  const double heldAt = held->Time(), freeAt = free->Time();
  RunFrames(30);
  EXPECT_DOUBLE_EQ(held->Time(), heldAt);
  // 30 frames make one second; the tolerance is a little more than one frame of about 0.033.
  EXPECT_NEAR(free->Time() - freeAt, 1.0, 0.05);
  bar->_BottomBar_onClick_Back();
  ASSERT_TRUE(Ended());
  RunFrames(2);
  EXPECT_GT(held->Time(), heldAt);
}

// The starter went (a backend failure sends the game to the company logo): the release
// calls nothing of it.
TEST_F(CameraShareControl, AStarterDestroyedUnderTheOverlayIsNotCalled) {
  OpenToBar();
  // The hide callback has already run here, so the show callback on the way out is the one left to
  // call.
  engine::Destroy(screen->node());
  // The node is going away, so the fixture must not keep a pointer to its component.
  screen = nullptr;
  RunFrames(2);
  bar->_BottomBar_onClick_Back();
  ASSERT_TRUE(Ended());
  // Proves that the release did run, so the missing call is not just a release that never came.
  EXPECT_NE(FrameOf("share release"), -1);
}
}  // namespace
