// The rewarded-video overlay: SHOWEND, SKIP and FAIL from the ads service's event orders,
// the handler before the music resumes, one shared connecting indicator, and FAIL at once
// without an ads manager.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "content/templates/OverlayTemplates.h"
#include "data/scr_SysCommonRsrcInfo.h"
#include "framework/zorvUtilSoundManager.h"
#include "framework/zorvUtils.h"
#include "platform/audio/Clip.h"
#include "platform/audio/Source.h"
#include "platform/core/Find.h"
#include "platform/core/Node.h"
#include "platform/scene/Content.h"
#include "system/scr_10_00_RewardViewControl.h"
#include "tests/system/OverlayFixture.h"

namespace {

using Ctl = scr_10_00_RewardViewControl;
using R = Ctl::eRESULT;
using zorvUtil::SoundManager;
using engine::ads::RewardTiming;

class RewardTest : public overlaytest::OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    // The overlay and its indicator are made from the templates named in these resources, so both
    // names have to be set before a request.
    rsrc->m_InstancePrf_10_00_RewardViewControl = {content::kRewardViewTemplate};
    rsrc->m_InstancePrf_Nikukyu = {content::kNikukyuTemplate};
    results.clear();
    sound = engine::Node::Create("SoundManager")->Add<SoundManager>();
    RunFrames(1);
    auto clip = std::make_shared<engine::audio::Clip>("Sounds/bgm", engine::crypto::Bytes{},
                                                      engine::audio::ClipFormat{10.0f, 1, 22050});
    // Music must be playing before a request. Otherwise the checks that it is paused and then
    // resumed would have nothing to act on.
    sound->GetBgmSoundPlayer(SoundManager::eBGM_LIST::BGM01)->Play(clip, true, 0.0f);
  }
  bool MusicPaused() { return sound->GetBgmSoundPlayer(SoundManager::eBGM_LIST::BGM01)->m_Source->IsPaused(); }
  // Each report with whether the music was still paused when the handler ran.
  void Request() {
    // The paused state is read inside the handler, so each report keeps the order of events: true
    // means the handler ran before the music resumed.
    Ctl::_ReqRewardViewShow([this](R r) { results.push_back({r, MusicPaused()}); });
  }
  struct Report {
    R result;
    bool pausedInHandler;
    // Lets EXPECT_EQ compare whole vectors of reports, so a second report fails a test as surely
    // as a wrong one.
    bool operator==(const Report&) const = default;
  };
  engine::Ref<SoundManager> sound;
  std::vector<Report> results;
};

struct OrderRow {
  const char* name;
  std::optional<adstest::ShowOutcome> show;
  std::optional<adstest::LoadOutcome> load;
  R result;
};
// GoogleTest finds this by argument lookup and prints the row's name instead of its raw bytes.
void PrintTo(const OrderRow& row, std::ostream* os) { *os << row.name; }

const OrderRow kOrderRows[] = {
    {"WatchedToTheReward", adstest::ShowOutcome{false, "", 3, RewardTiming::BeforeClose}, {}, R::SHOWEND},
    {"ClosedBeforeTheReward", adstest::ShowOutcome{false, "", 3, RewardTiming::Never}, {}, R::SKIP},
    {"LoadFailedAfterTheRequest", {}, adstest::LoadOutcome{false, 3}, R::FAIL},
};

class RewardEventOrder : public RewardTest, public ::testing::WithParamInterface<OrderRow> {};

TEST_P(RewardEventOrder, GivesShowEndSkipOrFailWithTheHandlerBeforeTheMusic) {
  const OrderRow& c = GetParam();
  // The outcomes are scripted before StartAds, which runs the ads manager up to its main step and
  // may already load a video on the way.
  if (c.show) Ads().ScriptShow(*c.show);
  if (c.load) Ads().ScriptLoad(adstest::AdKind::Rewarded, *c.load);
  AdsManager& m = StartAds();
  Request();
  EXPECT_TRUE(MusicPaused());
  EXPECT_TRUE(Ctl::m_ConnectingObject);
  ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 90));
  // One more frame lets the finished overlay leave the scene before FindFirst looks for it.
  RunFrames(1);
  EXPECT_EQ(results, (std::vector<Report>{{c.result, true}}));
  EXPECT_FALSE(MusicPaused());
  EXPECT_FALSE(Ctl::m_ConnectingObject);
  EXPECT_EQ(engine::FindFirst<Ctl>(), nullptr);
  // The overlay must take its handlers off all three events when it goes. A handler left behind
  // would be called for a later video.
  EXPECT_EQ(m.m_RewardClosedEvent.Count() + m.m_RewardFailEvent.Count() + m.m_RewardShowEndEvent.Count(), 0u);
}

// GoogleTest builds the test names from these, so row names must be unique and hold just letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(All, RewardEventOrder, ::testing::ValuesIn(kOrderRows),
                         [](const auto& i) { return std::string(i.param.name); });

TEST_F(RewardTest, TwoRequestsShareOneIndicatorThatTheFirstExitDestroys) {
  AdsManager& m = StartAds();
  Request();
  // The reference turns false when the node is destroyed, which the last check of this test relies
  // on.
  engine::Ref<engine::Node> indicator = Ctl::m_ConnectingObject;
  Request();
  EXPECT_EQ(Ctl::m_ConnectingObject.Get(), indicator.Get());
  RunFrames(1);
  // Raising the event by hand runs both handlers within the call, so the two results and the
  // destroyed indicator can be checked without another frame.
  m.m_RewardFailEvent();
  EXPECT_EQ(results.size(), 2u) << "both overlays listen to the one service";
  EXPECT_FALSE(indicator);
}

// Before the player's consent answer the ads service shows nothing: the overlay reports
// FAIL in its first two frames instead of waiting for ever.
TEST_F(RewardTest, WhileTheAdsWaitForConsentItReportsFail) {
  AdsManager& m = MakeManager(0);
  utils->m_RefAdsManager = &m;
  RunFrames(2);
  // Makes sure the manager really stands at the consent step, or a FAIL with another cause would
  // pass the test.
  ASSERT_EQ(m.m_eStep, AdsManager::eSTEP_LIST::AGREE_WAIT);
  Request();
  RunFrames(2);
  EXPECT_EQ(results, (std::vector<Report>{{R::FAIL, true}}));
  EXPECT_FALSE(MusicPaused());
  EXPECT_EQ(m.m_RewardFailEvent.Count(), 0u);
  EXPECT_FALSE(Ctl::m_ConnectingObject);
}

TEST_F(RewardTest, WithoutAnAdsManagerItReportsFailAndResumesTheMusic) {
  // No manager was given to the utilities here, so no ads event can arrive and the overlay has to
  // produce the result itself.
  Request();
  RunFrames(2);
  EXPECT_EQ(results, (std::vector<Report>{{R::FAIL, true}}));
  EXPECT_FALSE(MusicPaused());
  EXPECT_FALSE(Ctl::m_ConnectingObject);
}

}  // namespace
