// The stand-in's ads drawn headless and probed pixel by pixel, and a full-screen ad
// taking the pointer from the game beneath it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/AdsView.h"
#include "platform/ads/Banner.h"
#include "platform/ads/Interstitial.h"
#include "platform/ads/Rewarded.h"
#include "platform/ads/StandIn.h"
#include "platform/core/Node.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Image.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectLayout.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using namespace engine::ads;

namespace {

constexpr int kW = 1280;
constexpr int kH = 720;
const Vec2 kScreen{float(kW), float(kH)};
const Vec2 kCentre{kW * 0.5f, kH * 0.5f};

class AdsViewTest : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ASSERT_TRUE(render::Backend::Open(true, kW, kH));
    Settings s;
    s.load.frames = 0;
    s.autoClose = false;
    s.show.frames = 60;
    StandIn::Of().SetSettings(s);
    AdsView::Install();
    RunFrames(1);
  }

  // Coordinates are cut to whole pixels and each colour channel may differ by 2, which absorbs
  // rounding in blending and conversion. Alpha is not compared.
  static void ExpectPixel(const render::Image& img, Vec2 at, Color want, const std::string& what) {
    const Rgba8 got = img.At(int(at.x), int(at.y));
    const Rgba8 w = ToRgba8(want);
    EXPECT_NEAR(got.r, w.r, 2) << what << " at " << at.x << "," << at.y;
    EXPECT_NEAR(got.g, w.g, 2) << what << " at " << at.x << "," << at.y;
    EXPECT_NEAR(got.b, w.b, 2) << what << " at " << at.x << "," << at.y;
  }

  // A full-screen button of the game, on a canvas as high as the game's common one.
  ui::Button* GameButton() {
    Node* canvas = Node::Create("GameCanvas");
    canvas->Add<ui::Canvas>()->SetSortingOrder(32000);
    Node* n = Node::Create("GameButton", canvas);
    auto rect = n->Add<ui::RectLayout>();
    // Anchors from 0 to 1 with no extra size stretch the button over the whole canvas, so a tap
    // anywhere that gets past an ad raises gameClicks.
    rect->SetAnchors(Vec2(0.0f), Vec2(1.0f));
    rect->SetSizeDelta(Vec2(0.0f));
    // Red gives the game a picture of its own, so the covering test probes an ad drawn over
    // something rather than over an empty black screen.
    n->Add<ui::Image>()->SetColor(Color::Red);
    auto b = n->Add<ui::Button>();
    b->Clicked().Connect([this] { ++gameClicks; });
    return b.Get();
  }

  // Connects the log before loading, waits for the load, then waits until the log has its first
  // entry. The log must be empty on entry, otherwise the second wait ends at once without the ad
  // having opened.
  std::shared_ptr<Interstitial> ShowInterstitial() {
    auto ad = Interstitial::Create("unit-interstitial");
    ad->Opened += [this] { log.push_back("opened"); };
    ad->Closed += [this] { log.push_back("closed"); };
    ad->Load(Request{});
    EXPECT_TRUE(RunUntil([&] { return ad->IsLoaded(); }, 5));
    ad->Show();
    EXPECT_TRUE(RunUntil([&] { return !log.empty(); }, 5));
    return ad;
  }

  // A press and a release one frame apart, through the input module.
  void Tap(Vec2 down, Vec2 up) {
    input::Touches::InjectPress(0, down);
    // The press gets a frame of its own, so the input module sees it at its own place before the
    // release arrives, perhaps somewhere else.
    RunFrames(1);
    input::Touches::InjectRelease(0, up);
    // The second frame leaves room for what the click causes: a close is announced between frames,
    // not inside the click.
    RunFrames(2);
  }

  int gameClicks = 0;
  // Holds the interstitial's callbacks in the order they came. ShowInterstitial uses its first
  // entry as the sign that the ad is up.
  std::vector<std::string> log;
};

// Loads one banner per position code and probes a spot it must cover and a spot it must leave
// black. The codes run top, bottom, top left, top right, bottom left, bottom right and centre,
// from 0 to 6.
TEST_F(AdsViewTest, BannerDrawsAtItsPositionCode) {
  struct Case {
    int position;
    bool hidden;
    Vec2 inside;  // a plain part of the strip, 12 px in from the screen's edges
    Vec2 empty;   // where no banner is
  };
  // Larger y is higher on the screen: top is 708 and right is 1268, each 12 px inside the edge.
  const float top = kH - 12.0f, right = kW - 12.0f;
  // Code 6 is probed at (640, 398), 38 px above the middle. The last row repeats code 1 with the
  // banner hidden and expects black where the second row expects the fill.
  const std::vector<Case> cases = {
      {0, false, {kCentre.x, top}, {kCentre.x, 12}},   {1, false, {kCentre.x, 12}, {kCentre.x, top}},
      {2, false, {12, top}, {right, top}},             {3, false, {right, top}, {12, top}},
      {4, false, {12, 12}, {right, 12}},               {5, false, {right, 12}, {12, 12}},
      {6, false, {kCentre.x, kCentre.y + 38}, {kCentre.x, top}}, {1, true, {kCentre.x, 12}, {kCentre.x, top}},
  };
  for (const Case& c : cases) {
    const std::string what = "position " + std::to_string(c.position) + (c.hidden ? " hidden" : "");
    auto banner = Banner::Create("unit-banner", AdSize::Standard(), c.position);
    banner->Load(Request{});
    ASSERT_TRUE(RunUntil([&] { return banner->IsLoaded(); }, 5)) << what;
    // Hiding must show in the very next DrawNow, as no frame runs in between.
    if (c.hidden) banner->Hide();
    const render::Image img = render::RenderSystem::Get().DrawNow();
    ASSERT_FALSE(img.Empty());
    ExpectPixel(img, c.inside, c.hidden ? Color::Black : view::kBannerFill, what);
    ExpectPixel(img, c.empty, Color::Black, what + " elsewhere");
    // Without this the next row would fail: code 0 fills the top centre, which is the spot code 1
    // expects to be empty.
    banner->Destroy();
  }
  const render::Image none = render::RenderSystem::Get().DrawNow();
  ExpectPixel(none, {kCentre.x, 12}, Color::Black, "destroyed");
}

TEST_F(AdsViewTest, InterstitialCoversGameAndBannerWithACloseBox) {
  GameButton();
  // The banner sits at the bottom centre, so the probe at (640, 12) below tells whether the
  // interstitial also covers other ads.
  auto banner = Banner::Create("unit-banner", AdSize::Standard(), 1);
  banner->Load(Request{});
  RunFrames(2);
  auto ad = ShowInterstitial();
  const render::Image img = render::RenderSystem::Get().DrawNow();
  const Rect box = view::CloseBoxRect(kScreen);
  // The close box has to start in the upper right quarter of the screen.
  EXPECT_GT(box.x, kCentre.x);
  EXPECT_GT(box.y, kCentre.y);
  ExpectPixel(img, {20, kH - 20.0f}, view::kInterstitialBack, "background over the game");
  ExpectPixel(img, {kCentre.x, 12}, view::kInterstitialBack, "background over the banner");
  // This is pixel (266, 190), 10 px inside a panel corner expected at 20% of the width and 25% of
  // the height.
  ExpectPixel(img, {kW * 0.2f + 10, kH * 0.25f + 10}, view::kPanel, "panel");
  // The fill is probed at a tenth of the box's height, away from the cross, which is probed at the
  // box's centre.
  ExpectPixel(img, {box.x + box.width * 0.5f, box.y + box.height * 0.1f}, view::kCloseBox, "close box");
  ExpectPixel(img, box.Center(), view::kCloseMark, "cross");
}

// The bar fills with the share of the 60 frames that has passed. Two fixed points on it are enough
// to tell an empty, a half-full and a full bar apart.
TEST_F(AdsViewTest, RewardedVideoCountsDownOnItsProgressBar) {
  auto ad = Rewarded::Create("unit-rewarded");
  bool earned = false, closed = false;
  ad->RewardEarned += [&](const Reward&) { earned = true; };
  ad->Closed += [&] { closed = true; };
  ad->Load(Request{});
  ASSERT_TRUE(RunUntil([&] { return ad->IsLoaded(); }, 5));
  ad->Show();
  // Gives the ad time to open. So little of the countdown has passed by then that the point a
  // quarter in still shows the bare track.
  RunFrames(2);
  const Rect bar = view::ProgressRect(kScreen);
  const Vec2 quarter{bar.x + bar.width * 0.25f, bar.y + bar.height * 0.5f};
  const Vec2 threeQuarters{bar.x + bar.width * 0.75f, quarter.y};
  struct Step {
    int runFrames;
    Color atQuarter, atThreeQuarters;
  };
  // Frame counts add up from row to row. After 30 of 60 frames the bar is about half full, past
  // the quarter but short of three quarters; after 70 the countdown is over and both points are
  // filled.
  const std::vector<Step> steps = {
      {0, view::kTrack, view::kTrack},
      {30, view::kProgress, view::kTrack},
      {40, view::kProgress, view::kProgress},  // ran to its end; waits for the close box
  };
  for (const Step& s : steps) {
    RunFrames(s.runFrames);
    // Holds for the last row too: the ad stays up after its countdown because automatic closing is
    // off.
    ASSERT_TRUE(StandIn::Of().Showing().has_value());
    const render::Image img = render::RenderSystem::Get().DrawNow();
    const std::string what = "after " + std::to_string(s.runFrames) + " more frames";
    ExpectPixel(img, {20, kH - 20.0f}, view::kRewardedBack, what);
    ExpectPixel(img, quarter, s.atQuarter, what + ", a quarter in");
    ExpectPixel(img, threeQuarters, s.atThreeQuarters, what + ", three quarters in");
  }
  // The countdown stops at zero, although more than 60 frames have run.
  EXPECT_EQ(StandIn::Of().Showing()->framesLeft, 0);
  const Rect box = view::CloseBoxRect(kScreen);
  Tap(box.Center(), box.Center());
  EXPECT_TRUE(earned);
  EXPECT_TRUE(closed);
}

// Sends four taps to one and the same interstitial over a full-screen game button. A click on the
// close box needs both the press and the release inside it.
TEST_F(AdsViewTest, CloseBoxTakesTheClickAndNothingReachesTheGame) {
  GameButton();
  auto ad = ShowInterstitial();
  const Rect box = view::CloseBoxRect(kScreen);
  struct Case {
    const char* what;
    Vec2 down, up;
    bool closes;
  };
  // The order matters: the first three rows must leave the ad open for the next one, so the row
  // that closes it has to stay last.
  const std::vector<Case> cases = {
      {"tap on the ad", kCentre, kCentre, false},
      {"press in the close box, release outside", box.Center(), kCentre, false},
      {"press outside, release in the close box", kCentre, box.Center(), false},
      {"tap on the close box", box.Center(), box.Center(), true},
  };
  for (const Case& c : cases) {
    Tap(c.down, c.up);
    EXPECT_EQ(!StandIn::Of().Showing().has_value(), c.closes) << c.what;
    // Checked after every tap, the closing one included, so the tap that closes the ad must not
    // fall through to the button beneath.
    EXPECT_EQ(gameClicks, 0) << c.what;
  }
  EXPECT_EQ(log, (std::vector<std::string>{"opened", "closed"}));
  ASSERT_NE(AdsView::Install().Blocker(), nullptr);
  // After the close the blocker node still exists but is inactive, which is what lets the next tap
  // through to the game.
  EXPECT_FALSE(AdsView::Install().Blocker()->IsActiveInTree());
  Tap(kCentre, kCentre);
  EXPECT_EQ(gameClicks, 1) << "the game has the pointer back";
}

// Records the notices a paused game would get.
class NoticeRecorder : public Component {
 public:
  // Both callbacks add to this one counter whatever their argument, so zero proves that neither a
  // background nor a focus notice came.
  int notices = 0;
  void OnAppBackground(bool) override { ++notices; }
  void OnFocusChanged(bool) override { ++notices; }
};

TEST_F(AdsViewTest, HeadlessShowEndsByItselfWithoutPauseNotice) {
  // Starting from the current settings keeps the fixture's undelayed loads; only the closing and
  // the show length change.
  Settings s = StandIn::Of().CurrentSettings();
  s.autoClose = true;
  s.show.frames = 5;
  StandIn::Of().SetSettings(s);
  // The listener has to exist before the ad opens, or a notice sent at that moment would go
  // uncounted.
  auto* rec = Node::Create("Listener")->Add<NoticeRecorder>().Get();
  auto ad = ShowInterstitial();
  // No tap is sent here. The second log entry can only come from the ad closing by itself after
  // its 5 frames.
  EXPECT_TRUE(RunUntil([&] { return log.size() == 2; }, 10));
  EXPECT_EQ(log.back(), "closed");
  EXPECT_FALSE(StandIn::Of().Showing().has_value());
  EXPECT_EQ(rec->notices, 0);
}

}  // namespace
