// The interstitial overlay: its opening timeline, then the ad; CLOSED and FAIL both clear
// the running flag, call the handler once and remove the overlay and its ad handlers.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "content/templates/OverlayTemplates.h"
#include "data/scr_SysCommonRsrcInfo.h"
#include "framework/zorvSceneManager.h"
#include "framework/zorvUtils.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/Scenes.h"
#include "system/scr_10_00_InterstatialControl.h"
#include "tests/system/OverlayFixture.h"

namespace {

using Ctl = scr_10_00_InterstatialControl;
using R = Ctl::eRESULT;

// Drives the interstitial overlay from request to result and checks that nothing of it is left
// behind. Request collects each reported result in a vector, so a test sees both the value and how
// often the handler ran. The ads manager differs from test to test: working, absent, or unable to
// answer. The scene-load test goes one level up and lets the scene manager make the request
// itself.
class InterstatialTest : public overlaytest::OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    rsrc->m_InstancePrf_10_00_InterstatialControl = {content::kInterstatialTemplate};
    UsePlayableDirector();
  }
  void Request() {
    Ctl::_ReqInterstartialViewShow([this](R r) { results.push_back(r); }, Ctl::eTYPE::RANDOM);
  }
  // Compares whole lines including the "Log: " prefix, so a message logged at another level or
  // with extra text does not match.
  bool Logged(const std::string& line) const {
    auto lines = LogLines();
    return std::find(lines.begin(), lines.end(), "Log: " + line) != lines.end();
  }
  std::vector<R> results;
};

TEST_F(InterstatialTest, TheAdShowsAfterTheOpeningAndItsCloseReportsClosed) {
  AdsManager& m = StartAds();
  Request();
  EXPECT_TRUE(Ctl::IsCallInterstartial());
  // The reference turns false once the overlay is destroyed, which is how its removal is checked
  // below.
  engine::Ref<Ctl> ctl = engine::FindFirst<Ctl>();
  ASSERT_TRUE(ctl);
  // Three frames are about 0.1 s at 30 frames a second, well inside the opening, so no ad may be
  // up yet.
  RunFrames(3);
  EXPECT_TRUE(ctl->TopObj_InDrct->IsOwnActive()) << "the opening is still playing";
  EXPECT_FALSE(Ads().Showing().has_value());
  ASSERT_TRUE(RunUntil([&] { return Ads().Showing().has_value(); }, 60));
  EXPECT_FALSE(ctl->TopObj_InDrct->IsOwnActive());
  ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 400));
  // The handler can run before the overlay is gone; one more frame lets the destruction take
  // effect before the reference is tested.
  RunFrames(1);
  EXPECT_EQ(results, std::vector<R>{R::CLOSED});
  EXPECT_FALSE(Ctl::IsCallInterstartial());
  EXPECT_FALSE(ctl);
  EXPECT_EQ(m.m_InterstitialClosedEvent.Count(), 0u);
  EXPECT_EQ(m.m_InterstitialFailEvent.Count(), 0u);
  for (const char* l : {"scr_10_00_InterstatialControl request.", "scr_10_00_InterstatialControl Start.",
                        "scr_10_00_InterstatialControl call.", "scr_10_00_InterstatialControl show.",
                        "scr_10_00_InterstatialControl End = CLOSED."}) {
    EXPECT_TRUE(Logged(l)) << l;
  }
}

TEST_F(InterstatialTest, AFailEventEndsWithFailOnceEvenWhenTheCloseFollows) {
  AdsManager& m = StartAds();
  Ads().ScriptLoad(adstest::AdKind::Interstitial, adstest::LoadOutcome{true, 1000});
  Request();
  // A count of 1 means the overlay has subscribed, so an event raised by hand will reach it.
  // Raising it earlier would find no listener.
  ASSERT_TRUE(RunUntil([&] { return m.m_InterstitialFailEvent.Count() == 1; }, 60));
  m.m_InterstitialFailEvent();
  // The fail has already taken both handlers off, so this close finds no listener and the result
  // list keeps its single FAIL. No frame runs in between: the clean-up happens inside the event
  // call.
  m.m_InterstitialClosedEvent();
  EXPECT_EQ(results, std::vector<R>{R::FAIL});
  EXPECT_FALSE(Ctl::IsCallInterstartial());
  EXPECT_EQ(m.m_InterstitialClosedEvent.Count(), 0u);
}

TEST_F(InterstatialTest, WithoutAnAdsManagerItEndsWithFailAfterTheOpening) {
  Request();
  ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 60));
  EXPECT_EQ(results, std::vector<R>{R::FAIL});
  EXPECT_FALSE(Ctl::IsCallInterstartial());
  EXPECT_TRUE(Logged("scr_10_00_InterstatialControl End = FAIL."));
  // The missing "show." line proves that the overlay gave up before trying to show an ad.
  EXPECT_FALSE(Logged("scr_10_00_InterstatialControl show."));
}

// An ads manager that cannot answer a show (waiting for the consent answer, or without
// interstitials) ends the overlay as a failed ad would, within the opening's 2 s.
struct NoAnswerRow {
  const char* name;
  int savedConsent;
  bool useInterstitial;
};
// GoogleTest calls this to print the parameter; without it a failing row would appear as raw
// bytes.
void PrintTo(const NoAnswerRow& r, std::ostream* os) { *os << r.name; }

class InterstatialNoAnswerTest : public InterstatialTest, public ::testing::WithParamInterface<NoAnswerRow> {};

TEST_P(InterstatialNoAnswerTest, ItEndsWithFailAfterTheOpening) {
  AdsManager& m = MakeManager(GetParam().savedConsent);
  m.m_IsUseInterstitial = GetParam().useInterstitial;
  // The overlay is given its manager through utils, so this must be set before the request or the
  // test would repeat the case without a manager.
  utils->m_RefAdsManager = &m;
  RunFrames(2);
  Request();
  ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 60));
  EXPECT_EQ(results, std::vector<R>{R::FAIL});
  EXPECT_FALSE(Ctl::IsCallInterstartial());
  EXPECT_FALSE(engine::FindFirst<Ctl>());
  EXPECT_EQ(m.m_InterstitialFailEvent.Count(), 0u);
  // The failure comes from the overlay itself: no ad was asked for, and no fail handler stays
  // subscribed.
  EXPECT_EQ(Requests(adstest::AdKind::Interstitial), 0);
}

// A scene load that waits for its interstitial goes on when the ads wait for consent:
// the scene is active within 3 s (90 frames).
TEST_F(InterstatialTest, ASceneLoadWaitingForItGoesOnWhileTheAdsWaitForConsent) {
  AdsManager& m = MakeManager(0);
  utils->m_RefAdsManager = &m;
  RunFrames(2);
  engine::Content::Scene("tst_Next", [](engine::SceneBuilder& b) { b.Root("tst_Next_root"); });
  // The scene manager is a singleton that may already exist, so it is created only when missing.
  if (!zorvSceneManager::refacc) zorvSceneManager::_Create();
  zorvSceneManager* scenes = zorvSceneManager::refacc.Get();
  ASSERT_TRUE(scenes);
  scenes->_Request_LoadScene("tst_Next", nullptr, true, true);
  // The flag is up as soon as the load is requested and must be down again once the scene is
  // found; if it stayed up, the load would still count as waiting.
  EXPECT_TRUE(scenes->bExecIntestertial);
  ASSERT_TRUE(RunUntil([] { return engine::Scenes::Find("tst_Next") != nullptr; }, 90));
  EXPECT_FALSE(scenes->bExecIntestertial);
  EXPECT_FALSE(Ctl::IsCallInterstartial());
}

// The row names become part of the test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Rows, InterstatialNoAnswerTest,
                         ::testing::Values(NoAnswerRow{"ConsentUnset", 0, true}, NoAnswerRow{"NotInUse", 3, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
