// Loads and shows of the stand-in ads service: answers come between frames after their
// scripted delay, in the scripted order, never inside the call that caused them.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/ads/Banner.h"
#include "platform/ads/Interstitial.h"
#include "platform/ads/Native.h"
#include "platform/ads/Rewarded.h"
#include "platform/ads/Sdk.h"
#include "platform/ads/StandIn.h"
#include "tests/support/EngineFixture.h"

using namespace engine::ads;

namespace {

class AdsAnswers : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    StandIn::Of().SetSettings(Settings{});
  }
  // Callbacks in order of arrival. Tests with several rounds clear it themselves between rounds.
  std::vector<std::string> log;
  // Wires every callback of a rewarded ad into the log.
  std::shared_ptr<Rewarded> MakeRewarded() {
    auto ad = Rewarded::Create("unit-r");
    ad->Loaded += [this] { log.push_back("loaded"); };
    ad->LoadFailed += [this](const std::string& m) { log.push_back("load failed: " + m); };
    ad->Opened += [this] { log.push_back("opened"); };
    ad->ShowFailed += [this](const std::string& m) { log.push_back("show failed: " + m); };
    // The reward's type is logged with it, which gives "earned coins" under the default settings.
    ad->RewardEarned += [this](const Reward& r) { log.push_back("earned " + r.type); };
    ad->Closed += [this] { log.push_back("closed"); };
    return ad;
  }
};

// A delay of n frames means silence for n frames and the answer in the next one. With 3, the log
// is still empty after three frames and filled by the fourth; with 0, the answer comes in the
// first frame after the call.
TEST_F(AdsAnswers, LoadAnswersAfterTheScriptedFramesAndNeverInsideTheCall) {
  struct Case {
    LoadOutcome outcome;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {{true, 0}, "loaded"},
      {{true, 3}, "loaded"},
      {{false, 2, "nothing to show"}, "load failed: nothing to show"},
  };
  for (const Case& c : cases) {
    log.clear();
    // The script entry has to be in place before Load, which takes the next one for its kind.
    StandIn::Of().ScriptLoad(AdKind::Banner, c.outcome);
    auto banner = Banner::Create("unit-b", AdSize::Standard(), 1);
    banner->Loaded += [this] { log.push_back("loaded"); };
    banner->LoadFailed += [this](const std::string& m) { log.push_back("load failed: " + m); };
    banner->Load(Request{});
    EXPECT_TRUE(log.empty());
    RunFrames(c.outcome.frames);
    EXPECT_TRUE(log.empty()) << c.expected;
    RunFrames(1);
    EXPECT_EQ(log, std::vector<std::string>{c.expected});
    // A failed load answers too, but leaves the banner unloaded.
    EXPECT_EQ(banner->IsLoaded(), c.outcome.fill);
  }
}

TEST_F(AdsAnswers, ScriptsAreUsedCallByCallThenTheKindDefault) {
  Settings s;
  // Once the script is empty, this outcome for the kind applies. It fails while the scripted one
  // succeeds, so the log tells which of the two was used.
  s.kinds[static_cast<int>(AdKind::Interstitial)] = LoadOutcome{false, 0, "kind default"};
  s.loadScript[static_cast<int>(AdKind::Interstitial)].push_back(LoadOutcome{true, 0});
  StandIn::Of().SetSettings(s);
  auto ad = Interstitial::Create("unit-i");
  ad->Loaded += [this] { log.push_back("loaded"); };
  ad->LoadFailed += [this](const std::string& m) { log.push_back(m); };
  Request r;
  r.AddExtra("npa", "1");
  // Both loads are made before a frame runs. The first takes the single script entry, the second
  // finds the script empty, and the answers arrive in the order of the calls.
  ad->Load(r);
  ad->Load(Request{});
  RunFrames(1);
  EXPECT_EQ(log, (std::vector<std::string>{"loaded", "kind default"}));
  ASSERT_EQ(StandIn::Of().RequestCount(AdKind::Interstitial), 2);
  // Every load is recorded with its own request, so the extra of the first must not turn up in the
  // second.
  EXPECT_EQ(StandIn::Of().Requests()[0].request.Extra("npa"), "1");
  EXPECT_FALSE(StandIn::Of().Requests()[1].request.HasExtra("npa"));
}

// Plays each show outcome on a fresh, loaded ad. The timing decides whether the reward comes
// before the close, after it or not at all; a failing show gives its message and neither opens nor
// closes.
TEST_F(AdsAnswers, RewardedShowsEndAsScripted) {
  struct Case {
    ShowOutcome show;
    std::vector<std::string> expected;
  };
  ShowOutcome before{false, "", 5, RewardTiming::BeforeClose};
  ShowOutcome after{false, "", 5, RewardTiming::AfterClose};
  ShowOutcome early{false, "", 5, RewardTiming::Never};
  ShowOutcome fail{true, "broken", 5};
  const std::vector<Case> cases = {
      {before, {"opened", "earned coins", "closed"}},
      {after, {"opened", "closed", "earned coins"}},
      {early, {"opened", "closed"}},
      {fail, {"show failed: broken"}},
  };
  for (const Case& c : cases) {
    auto ad = MakeRewarded();
    ad->Load(Request{});
    RunFrames(3);
    // Drops the "loaded" entry, so the rows list the callbacks of the show alone.
    log.clear();
    StandIn::Of().ScriptShow(c.show);
    ad->Show();
    EXPECT_TRUE(log.empty());
    // Ten frames cover opening, the 5 scripted frames and the close, which comes by itself under
    // the default settings.
    RunFrames(10);
    EXPECT_EQ(log, c.expected);
    EXPECT_FALSE(StandIn::Of().Showing());
    // This also holds for the row whose show fails: the ad has to be loaded again before another
    // try.
    EXPECT_FALSE(ad->IsLoaded()) << "a show uses its load up";
  }
}

TEST_F(AdsAnswers, FullScreenAdCountsDownAndWaitsForTheCloseBoxWithoutAutoClose) {
  Settings s;
  s.autoClose = false;
  s.show = ShowOutcome{false, "", 4, RewardTiming::BeforeClose};
  StandIn::Of().SetSettings(s);
  auto ad = MakeRewarded();
  ad->Load(Request{});
  RunFrames(3);
  ad->Show();
  RunFrames(1);
  ASSERT_TRUE(StandIn::Of().Showing());
  // The frame that opens the ad does not count down yet, so all 4 frames are left.
  EXPECT_EQ(StandIn::Of().Showing()->framesLeft, 4);
  RunFrames(30);
  // Thirty frames are far more than the 4 needed. The reward comes when the countdown ends, but
  // without automatic closing no "closed" follows.
  EXPECT_EQ(log, (std::vector<std::string>{"loaded", "opened", "earned coins"}));
  EXPECT_TRUE(StandIn::Of().Showing()->rewarded);
  EXPECT_TRUE(StandIn::Of().ClickClose());
  EXPECT_EQ(log.back(), "earned coins") << "the close comes between frames";
  RunFrames(1);
  EXPECT_EQ(log.back(), "closed");
  // With no ad on screen there is nothing to close, and the call answers false.
  EXPECT_FALSE(StandIn::Of().ClickClose());

  // Closed before the end: no reward.
  log.clear();
  ad->Load(Request{});
  RunFrames(3);
  ad->Show();
  // Two frames open the ad but do not use up its 4-frame countdown, so the click comes before the
  // reward is earned.
  RunFrames(2);
  StandIn::Of().ClickClose();
  RunFrames(10);
  EXPECT_EQ(log, (std::vector<std::string>{"loaded", "opened", "closed"}));
}

TEST_F(AdsAnswers, ShowWithoutALoadOrOverAnotherAdFails) {
  auto first = MakeRewarded();
  first->Show();
  RunFrames(1);
  // Even a refusal that is known at once is delivered in the next frame and not inside Show.
  EXPECT_EQ(log, std::vector<std::string>{"show failed: The ad is not ready"});
  auto second = Rewarded::Create("other");
  first->Load(Request{});
  second->Load(Request{});
  // Only this callback of the second ad is connected, and its prefix keeps it apart from the
  // entries of the first ad.
  second->ShowFailed += [this](const std::string& m) { log.push_back("second: " + m); };
  RunFrames(3);
  first->Show();
  // The second show is refused although the first ad has not opened yet: the earlier call already
  // holds the screen, with no frame in between.
  second->Show();
  RunFrames(1);
  EXPECT_EQ(log.back(), "second: Another ad is showing");
}

TEST_F(AdsAnswers, OffThreadCallbacksRunOnAWorkerAndAreDoneByTheNextFrame) {
  Settings s;
  s.offThread = true;
  StandIn::Of().SetSettings(s);
  const auto main = std::this_thread::get_id();
  std::vector<std::thread::id> seen;
  // The callbacks run on a worker thread while the test's own thread goes on, so every write to
  // the list needs the lock.
  std::mutex m;
  auto ad = Rewarded::Create("unit-r");
  auto note = [&] {
    std::lock_guard lock(m);
    seen.push_back(std::this_thread::get_id());
  };
  ad->Loaded += note;
  ad->Opened += note;
  ad->RewardEarned += [&](const Reward&) { note(); };
  ad->Closed += note;
  ad->Load(Request{});
  RunFrames(4);  // answer in frame 3, surely delivered when frame 4 starts
  ad->Show();
  // Long enough for the default show to count down, give its reward and close by itself.
  RunFrames(160);
  // Waits for callbacks still running. After this the list can be read below without the lock.
  StandIn::Of().WaitForDeliveries();
  // One entry each for loaded, opened, earned and closed.
  ASSERT_EQ(seen.size(), 4u);
  for (auto id : seen) EXPECT_NE(id, main);
}

TEST_F(AdsAnswers, BannerIsOnScreenOnlyLoadedAndShownAndNothingComesAfterDestroy) {
  auto banner = Banner::Create("unit-b", AdSize::Standard(), 4);
  int loaded = 0;
  banner->Loaded += [&] { ++loaded; };
  banner->Load(Request{});
  EXPECT_TRUE(StandIn::Of().VisibleBanners().empty());
  RunFrames(3);
  ASSERT_EQ(StandIn::Of().VisibleBanners().size(), 1u);
  EXPECT_EQ(StandIn::Of().VisibleBanners()[0].position, 4);
  banner->Hide();
  EXPECT_TRUE(StandIn::Of().VisibleBanners().empty());
  // Showing a hidden banner needs no new load. The load after it is still unanswered when the
  // banner is destroyed, so the count has to stay at 1.
  banner->Show();
  banner->Load(Request{});
  banner->Destroy();
  RunFrames(5);
  EXPECT_EQ(loaded, 1);
  EXPECT_TRUE(StandIn::Of().VisibleBanners().empty());
}

TEST_F(AdsAnswers, NativeAdsCarryTextsImagesAndALogoAsScripted) {
  // Only the first load is scripted, with two images and no logo. The second falls back to the
  // default outcome, which has a logo.
  StandIn::Of().ScriptLoad(AdKind::Native, LoadOutcome{true, 0, "", {{1080, 1080}, {600, 300}}, false});
  auto loader = NativeLoader::Create("unit-n");
  std::vector<std::shared_ptr<NativeAd>> ads;
  loader->Loaded += [&](std::shared_ptr<NativeAd> ad) { ads.push_back(ad); };
  loader->Load(Request{});
  loader->Load(Request{});
  RunFrames(3);
  ASSERT_EQ(ads.size(), 2u);
  ASSERT_EQ(ads[0]->Images().size(), 2u);
  EXPECT_EQ(ads[0]->Images()[0]->width, 1080);
  EXPECT_FALSE(ads[0]->ChoicesLogo());
  EXPECT_TRUE(ads[1]->ChoicesLogo());
  EXPECT_FALSE(ads[1]->Headline().empty());
  // Two ads from the same loader must be told apart by their hash codes.
  EXPECT_NE(ads[0]->HashCode(), ads[1]->HashCode());
}

TEST_F(AdsAnswers, StartConfigurationVolumeAndMediationAreRecorded) {
  bool done = false;
  Sdk::Start([&](const StartStatus& s) { done = s.ready; });
  // Starting is answered later, like a load: right after the call the service does not yet count
  // as started.
  EXPECT_FALSE(StandIn::Of().Started());
  RunFrames(2);
  EXPECT_TRUE(done);
  // Unset is a state of its own, different from false, until a configuration is given.
  EXPECT_FALSE(StandIn::Of().Configuration().childDirected.has_value());
  Sdk::SetRequestConfiguration({true, {"dev-1"}});
  Sdk::SetAppVolume(0.4f);
  Sdk::SetMediationConsent("tapjoy", "user_consent", "0");
  EXPECT_EQ(StandIn::Of().Configuration().childDirected, true);
  EXPECT_EQ(StandIn::Of().Configuration().testDeviceIds, std::vector<std::string>{"dev-1"});
  EXPECT_FLOAT_EQ(StandIn::Of().AppVolume(), 0.4f);
  EXPECT_EQ(StandIn::Of().MediationValue("tapjoy", "user_consent"), "0");
  // Values are kept by network and key together; a key that was never set gives no value.
  EXPECT_FALSE(StandIn::Of().MediationValue("tapjoy", "other"));
}

}  // namespace
