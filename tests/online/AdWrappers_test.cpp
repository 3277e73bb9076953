// Banner, interstitial, rewarded and native wrappers as the ads manager drives them:
// retries, fail events, pending shows, fresh loads, reward orders, ads off.
#include <thread>

#include "platform/ui/Canvas.h"
#include "platform/ui/RectLayout.h"
#include "platform/ui/UiSystem.h"
#include "tests/online/AdsFixture.h"

namespace adstest {
namespace {

class AdWrappers : public AdsTest {
 protected:
  // Frame numbers of the stand-in's requests of one kind.
  std::vector<uint64_t> RequestFrames(AdKind k) {
    std::vector<uint64_t> out;
    for (const auto& r : Ads().Requests()) {
      if (r.kind == k) out.push_back(r.frame);
    }
    return out;
  }
};

// The retries come on top of the first attempt, so a banner that keeps failing makes 1 + 3 = 4
// requests.
struct RetryRow {
  AdKind kind;
  int retries;
};
// GoogleTest finds this overload by the row's type and uses it to print the parameter.
void PrintTo(const RetryRow& row, std::ostream* os) { *os << engine::ads::AdKindName(row.kind); }

const RetryRow kRetryRows[] = {{AdKind::Banner, 3}, {AdKind::Interstitial, 5}, {AdKind::Rewarded, 5}, {AdKind::Native, 10}};

class FailedLoads : public AdWrappers, public ::testing::WithParamInterface<RetryRow> {};

TEST_P(FailedLoads, AreRetriedTenSecondsApartThenGiveUpOnce) {
  const RetryRow& c = GetParam();
  // Queues retries + 2 failures: the first attempt, its retries, and the fresh attempt made after
  // giving up. For the banner that is five.
  for (int i = 0; i <= c.retries + 1; ++i) Ads().ScriptLoad(c.kind, LoadOutcome{false, 0, "no fill"});
  AdsManager& m = MakeManager(3);
  int fails = 0;
  // One counter serves both events, because only the row's own kind is scripted to fail.
  m.m_InterstitialFailEvent += [&] { ++fails; };
  m.m_RewardFailEvent += [&] { ++fails; };
  RunUntilMain();
  // Long enough for the retries and for more than one further wait, so a retry too many would show
  // in the count. The banner needs about 3 * 303 = 909 frames and gets 5 * 310 = 1550.
  RunFrames((c.retries + 2) * 310);
  const auto frames = RequestFrames(c.kind);
  ASSERT_EQ(frames.size(), size_t(c.retries + 1));
  for (size_t i = 1; i < frames.size(); ++i) {
    // Ten seconds are 300 frames at 30 a second; the upper bound allows three frames of slack.
    EXPECT_GE(frames[i] - frames[i - 1], 300u);
    EXPECT_LE(frames[i] - frames[i - 1], 303u);
  }
  const bool reports = c.kind == AdKind::Interstitial || c.kind == AdKind::Rewarded;
  // The fail event comes once, on giving up, and not for each failed attempt. Banner and native
  // failures do not reach these two events.
  EXPECT_EQ(fails, reports ? 1 : 0);

  // The next call after giving up makes one fresh attempt.
  switch (c.kind) {
    case AdKind::Banner:
      EXPECT_EQ(m.m_AdmobBanner->m_eStep, AdMobBanner::eSTEP_LIST::FAIL);
      m.m_AdmobBanner->ShowBanner();
      break;
    case AdKind::Interstitial:
      m.m_AdMobInterstitial->Show();
      break;
    case AdKind::Rewarded:
      m.m_AdmobReward->Show();
      break;
    case AdKind::Native:
      EXPECT_EQ(m.m_AdMobNative->m_eStep, AdMobNative::eSTEP_LIST::FAIL);
      m.NativeAdShow();
      // The show clears the retry count, which is why the native ad alone retries again below.
      EXPECT_EQ(m.m_AdMobNative->m_RetryNum, 0);
      break;
  }
  // The fresh request is made inside the call, before another frame runs.
  EXPECT_EQ(RequestFrames(c.kind).size(), size_t(c.retries + 2));
  RunFrames(400);
  // That attempt fails too: final for the others; the native ad starts counting anew.
  const size_t more = c.kind == AdKind::Native ? 1 : 0;
  // In 400 frames one 300-frame wait fits but not two, so the native ad makes exactly one more
  // request: 12 + 1 = 13.
  EXPECT_EQ(RequestFrames(c.kind).size(), size_t(c.retries + 2) + more);
}

INSTANTIATE_TEST_SUITE_P(All, FailedLoads, ::testing::ValuesIn(kRetryRows),
                         [](const auto& i) { return std::string(engine::ads::AdKindName(i.param.kind)); });

TEST_F(AdWrappers, EveryCloseStartsAFreshLoad) {
  AdsManager& m = MakeManager(3);
  int closed = 0;
  m.m_InterstitialClosedEvent += [&] { ++closed; };
  m.m_RewardClosedEvent += [&] { ++closed; };
  RunUntilMain();
  // Lets the first loads finish, so the show below has an ad ready.
  RunFrames(2);
  m.m_AdMobInterstitial->Show();
  RunFrames(10);
  EXPECT_EQ(closed, 1);
  // One request from the start and one from the close.
  EXPECT_EQ(Requests(AdKind::Interstitial), 2);
  // The replacement has already loaded, so the wrapper is ready for another show.
  EXPECT_EQ(m.m_AdMobInterstitial->m_eStep, AdMobInterstitial::eSTEP_LIST::LOADEND);
  m.m_AdmobReward->Show();
  RunFrames(10);
  EXPECT_EQ(closed, 2);
  EXPECT_EQ(Requests(AdKind::Rewarded), 2);
}

TEST_F(AdWrappers, AShowWaitsForTheLoadAndTwoShowsMakeOneLoadAndOneShow) {
  Ads().ScriptLoad(AdKind::Rewarded, LoadOutcome{true, 5});
  Ads().ScriptLoad(AdKind::Interstitial, LoadOutcome{true, 5});
  AdsManager& m = MakeManager(3);
  RunUntilMain();
  m.m_AdmobReward->Show();
  // The second call lands while the first is still waiting for the load, and must not queue a show
  // of its own.
  m.m_AdmobReward->Show();
  m.m_AdMobInterstitial->Show();
  RunFrames(5);
  EXPECT_FALSE(Ads().Showing());
  RunFrames(1);  // both loaded: the first update after it shows the ad
  EXPECT_EQ(m.m_AdmobReward->m_eStep, AdMobReward::eSTEP_LIST::SHOW);
  EXPECT_EQ(m.m_AdMobInterstitial->m_eStep, AdMobInterstitial::eSTEP_LIST::SHOW);
  RunFrames(30);
  // A second queued show would have ended in another close and another load, making three
  // requests.
  EXPECT_EQ(Requests(AdKind::Rewarded), 2) << "the first load, then the one after the close";
}

TEST_F(AdWrappers, ALoadThatFailsUnderAShowIsReportedAtOnceWithoutRetry) {
  // The load fails after three frames, when the show below is already waiting for it.
  Ads().ScriptLoad(AdKind::Interstitial, LoadOutcome{false, 3});
  AdsManager& m = MakeManager(3);
  int fails = 0;
  m.m_InterstitialFailEvent += [&] { ++fails; };
  RunUntilMain();
  m.m_AdMobInterstitial->Show();
  RunFrames(4);
  EXPECT_EQ(fails, 1);
  // Passes the 300-frame retry wait. A waiting show turns the failure into a final one, so the
  // request count stays at 1, where an interstitial nobody is waiting for would try five more
  // times.
  RunFrames(400);
  EXPECT_EQ(fails, 1);
  EXPECT_EQ(Requests(AdKind::Interstitial), 1);
}

struct RewardOrderRow {
  const char* name;
  std::optional<ShowOutcome> show;
  std::optional<LoadOutcome> load;
  const char* result;
};
void PrintTo(const RewardOrderRow& row, std::ostream* os) { *os << row.name; }

using engine::ads::RewardTiming;
// The second and third rows mark the border. A reward that follows the close within the same
// delivery still counts, but one that comes a frame later finds the result already settled as
// SKIP.
const RewardOrderRow kRewardOrderRows[] = {
    {"EarnedThenClosed", ShowOutcome{false, "", 3, RewardTiming::BeforeClose}, {}, "SHOWEND"},
    {"ClosedThenEarnedOneDelivery", ShowOutcome{false, "", 3, RewardTiming::AfterClose}, {}, "SHOWEND"},
    {"ClosedEarnedAFrameLater", ShowOutcome{false, "", 3, RewardTiming::AfterClose, 1}, {}, "SKIP"},
    {"ClosedEarly", ShowOutcome{false, "", 3, RewardTiming::Never}, {}, "SKIP"},
    {"ShowFailed", ShowOutcome{true, "broken"}, {}, "FAIL"},
    {"LoadFailedUnderTheShow", {}, LoadOutcome{false, 3}, "FAIL"},
};

class RewardEventOrder : public AdWrappers, public ::testing::WithParamInterface<RewardOrderRow> {};

TEST_P(RewardEventOrder, GivesTheOverlaysResult) {
  const RewardOrderRow& c = GetParam();
  if (c.show) Ads().ScriptShow(*c.show);
  if (c.load) Ads().ScriptLoad(AdKind::Rewarded, *c.load);
  AdsManager& m = MakeManager(3);
  RewardOverlay overlay;
  // The overlay listens before the show is asked for, so an early failure reaches it too.
  overlay.Attach(m);
  RunUntilMain();
  // The ad may still be loading here. In the last row it is: the load fails after three frames
  // with this show waiting, and the overlay gets FAIL.
  m.m_AdmobReward->Show();
  ASSERT_TRUE(RunUntil([&] { return overlay.result.has_value(); }, 60));
  EXPECT_EQ(*overlay.result, c.result);
}

INSTANTIATE_TEST_SUITE_P(All, RewardEventOrder, ::testing::ValuesIn(kRewardOrderRows),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(AdWrappers, CallbacksFromAnotherThreadOnlyReachListenersOnTheMainThread) {
  engine::ads::Settings s = Ads().Active();
  // Switched on before the manager exists, so the callbacks of the first loads come from another
  // thread as well.
  s.offThread = true;
  Ads().SetSettings(s);
  AdsManager& m = MakeManager(3);
  const auto main = std::this_thread::get_id();
  std::vector<std::thread::id> seen;
  RewardOverlay overlay;
  overlay.Attach(m);
  m.m_RewardShowEndEvent += [&] { seen.push_back(std::this_thread::get_id()); };
  m.m_RewardClosedEvent += [&] { seen.push_back(std::this_thread::get_id()); };
  m.m_InterstitialClosedEvent += [&] { seen.push_back(std::this_thread::get_id()); };
  RunUntilMain();
  RunFrames(3);
  m.m_AdmobReward->Show();
  ASSERT_TRUE(RunUntil([&] { return overlay.result.has_value(); }, 60));
  m.m_AdMobInterstitial->Show();
  // Three listeners record one call each: the reward's show end, its close and the interstitial's
  // close.
  ASSERT_TRUE(RunUntil([&] { return seen.size() == 3; }, 60));
  EXPECT_EQ(*overlay.result, "SHOWEND");
  for (auto id : seen) EXPECT_EQ(id, main);
}

// Removing ads switches the banner only: a rewarded video is still loaded and shown,
// and its reward comes from the video, not from the ads-off flag.
TEST_F(AdWrappers, WithAdsRemovedTheBannerStaysHiddenAndARewardStillNeedsItsVideo) {
  AdsManager& m = MakeManager(3);
  RunFrames(1);
  // Ads are removed before the main scene is reached, so the banner's first load has not been
  // requested yet.
  m.SetRemoveAds(true);
  EXPECT_TRUE(m.m_AdmobBanner->m_IsAdRelease);
  EXPECT_FALSE(m.m_AdmobReward->m_IsAdRelease);
  const auto lines = LogLines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "Log: RemoveAds:True"), lines.end());
  RunUntilMain();
  RunFrames(2);
  m.m_AdmobBanner->ShowBanner();
  RunFrames(5);
  // Neither the start nor the explicit ShowBanner asks for a banner once ads are removed.
  EXPECT_EQ(Requests(AdKind::Banner), 0);
  EXPECT_FALSE(m.m_AdmobBanner->m_IsVisible);
  EXPECT_TRUE(Ads().VisibleBanners().empty());

  RewardOverlay overlay;
  overlay.Attach(m);
  m.m_AdmobReward->Show();
  // One frame in, the video is on screen and the overlay has no result yet.
  RunFrames(1);
  EXPECT_FALSE(overlay.result) << "no reward before the video";
  EXPECT_TRUE(Ads().Showing().has_value());
  ASSERT_TRUE(RunUntil([&] { return overlay.result.has_value(); }, 60));
  EXPECT_EQ(overlay.result, "SHOWEND");
  // A lower bound, because the reload after the close may or may not have been requested when the
  // result arrives.
  EXPECT_GE(Requests(AdKind::Rewarded), 1);
}

TEST_F(AdWrappers, BannerShowsOnlyWhenWantedAndRemovingAdsHidesItAtOnce) {
  AdsManager& m = MakeManager(3);
  engine::Node* panel = engine::Node::Create("BannerBack");
  m.m_BannerBackBg = panel;
  RunUntilMain();
  RunFrames(2);
  EXPECT_TRUE(Ads().VisibleBanners().empty()) << "loaded while no screen wants it";
  // Hiding first switches the backing panel off, so the check after ShowBanner proves that the
  // show switched it on again.
  m.m_AdmobBanner->HideBanner();
  EXPECT_FALSE(panel->IsOwnActive());
  m.m_AdmobBanner->ShowBanner();
  // The banner is visible as soon as the call returns, as it has already loaded; no frame is run
  // in between.
  ASSERT_EQ(Ads().VisibleBanners().size(), 1u);
  EXPECT_EQ(Ads().VisibleBanners()[0].position, int(AdMobBanner::ePOS_LIST::Bottom));
  EXPECT_TRUE(panel->IsOwnActive()) << "the backing panel comes back with the banner";
  m.SetRemoveAds(true);
  EXPECT_TRUE(Ads().VisibleBanners().empty());
  // With ads removed, a later request to show is ignored too.
  m.m_AdmobBanner->ShowBanner();
  EXPECT_TRUE(Ads().VisibleBanners().empty());
}

TEST_F(AdWrappers, BannerPositionsOutsideTheCodesAreIgnored) {
  AdMobBanner banner;
  struct Case {
    int set;
    int stored;
    AdMobBanner::ePOS_LIST read;
  };
  using P = AdMobBanner::ePOS_LIST;
  // The rows share one banner and run in order: 3 is stored, 9 and -1 leave it at 3, then 6 and 0
  // replace it.
  const Case cases[] = {{3, 3, P::TopRight}, {9, 3, P::TopRight}, {-1, 3, P::TopRight}, {6, 6, P::Center},
                        {0, 0, P::Top}};
  for (const Case& c : cases) {
    banner.SetPos(static_cast<P>(c.set));
    EXPECT_EQ(banner.m_AdPosition, c.stored);
    EXPECT_EQ(banner.GetPos(), c.read);
  }
  // Written past SetPos, so the bad value really is stored; GetPos then answers Top.
  banner.m_AdPosition = 12;
  EXPECT_EQ(banner.GetPos(), P::Top);
}

TEST_F(AdWrappers, BannerPositionPlacesTheBackingPanelAndItsCanvasOrder) {
  using P = AdMobBanner::ePOS_LIST;
  // Fixes the screen height the expected positions come from: 1080 - 160 = 920 puts the panel at
  // the top edge.
  engine::ui::UiSystem::Current().SetScreenSize({1920, 1080});
  AdsManager& m = MakeManager();
  engine::Node* canvasNode = engine::Node::Create("BannerCanvas");
  auto canvas = canvasNode->Add<engine::ui::Canvas>();
  engine::Node* panel = engine::Node::Create("BannerBack", canvasNode);
  auto rect = panel->Add<engine::ui::RectLayout>();
  // The starting height of 50 and the offset (7, 300) differ from the expected height and y, while
  // width 1920 and x 7 must come through unchanged.
  rect->SetSize({1920, 50});
  rect->SetAnchoredPosition({7, 300});
  m.m_BannerBackBg = panel;
  struct Case {
    P set;
    float height, y;
    int order;
  };
  // Only Bottom puts the panel at y 0 with the high canvas order; the other positions share the
  // top placement. Bottom stands between two top rows, so the change is seen in both directions.
  // The final 9 is refused and leaves Center's layout.
  const Case cases[] = {
      {P::TopLeft, 160, 920, 900},   {P::Bottom, 160, 0, 32000}, {P::Top, 160, 920, 900},
      {P::Center, 160, 920, 900},    {static_cast<P>(9), 160, 920, 900},
  };
  for (const Case& c : cases) {
    // The panel is laid out inside SetPos itself; no frame runs before the checks.
    m.m_AdmobBanner->SetPos(c.set);
    EXPECT_FLOAT_EQ(rect->Height(), c.height);
    EXPECT_FLOAT_EQ(rect->Width(), 1920.0f);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().x, 7.0f);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, c.y);
    EXPECT_EQ(canvas->SortingOrder(), c.order);
  }
  EXPECT_EQ(m.m_AdmobBanner->GetPos(), P::Center) << "9 kept the position before it";
}

}  // namespace
}  // namespace adstest
