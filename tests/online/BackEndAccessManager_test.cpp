// The access sequencer: one access at a time, handlers called once, the retry and
// go-to-title windows, the login's gift rules and the player-data access's order.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/core/Random.h"
#include "platform/net/Reachability.h"
#include "tests/online/AccessFixture.h"

namespace accesstest {
namespace {

using engine::net::Network;
using engine::net::NetworkReach;

// Runs one access at a time through the static request call, advances frames by hand and checks
// what the handler, the windows and the stored preferences show afterwards. Each row pairs a
// printable name with a member function of the parameterised fixture, and a single test body calls
// that function on a fresh fixture. Handlers made by the fixture append "name:SUCC" or "name:FAIL"
// to a shared list, so both a missing and a doubled call show up. Plain fixture tests follow for
// the missing instance and the save order, and a seeded random run closes the file.
struct EdgeCase {
  const char* name;
  std::function<void(class BackEndAccessManagerEdge&)> run;
};
// Found by gtest through argument-dependent lookup; without it a failing row would be printed as
// raw bytes instead of its name.
void PrintTo(const EdgeCase& c, std::ostream* os) { *os << c.name; }

// The cases are public because the table below takes their addresses from outside the class.
class BackEndAccessManagerEdge : public AccessTest, public ::testing::WithParamInterface<EdgeCase> {
 public:
  void SecondRequestIgnored() {
    // With ads disabled the upload goes through without a network check, so only the sequencing is
    // under test.
    info->_order_SetAdsDisable(true);
    Mgr::_RequestAccess(Code::PlayerDataUplord, Handler("first"));
    Mgr::_RequestAccess(Code::AutoLogin, Handler("second"));
    EXPECT_EQ(mgr->m_NowAccess, Code::PlayerDataUplord);
    ASSERT_TRUE(RunToIdle());
    // The first run is already idle here; the five extra frames would expose a second request that
    // had been queued rather than dropped.
    RunFrames(5);
    EXPECT_EQ(results, (std::vector<std::string>{"first:SUCC"}));
  }
  void RequestFromHandlerIgnored() {
    info->_order_SetAdsDisable(true);
    Mgr::_RequestAccess(Code::PlayerDataUplord, [this](Result r) {
      Handler("outer")(r);
      // Made while the outer handler is still on the stack. The access still counts as running at
      // that moment, so this request is dropped and does not chain.
      Mgr::_RequestAccess(Code::PlayerDataUplord, Handler("inner"));
    });
    ASSERT_TRUE(RunToIdle());
    RunFrames(5);
    EXPECT_FALSE(Mgr::IsExec());
    EXPECT_EQ(results, (std::vector<std::string>{"outer:SUCC"}));
  }
  void NoneDoesNothing() {
    // The sequencer is idle here, so the code itself is what stops the access: no connecting
    // display appears and the handler stays unheard.
    Mgr::_RequestAccess(Code::NONE, Handler());
    EXPECT_FALSE(Mgr::IsExec());
    EXPECT_FALSE(ConnectingShown());
    RunFrames(5);
    EXPECT_TRUE(results.empty());
  }
  // Ads-off order, frame by frame: the request shows the connecting display, the first frame
  // writes 7 to the store, the second calls the handler and hides the display. The network is down
  // throughout, yet the result is SUCC.
  void AdsOffSavesThenEnds() {
    Network::SetOverride(NetworkReach::NotReachable);
    info->_order_SetAdsDisable(true);
    info->_order_SetShareCount(7);  // changed, not yet saved
    Mgr::_RequestAccess(Code::PlayerDataUplord, Handler());
    EXPECT_TRUE(ConnectingShown());
    EXPECT_EQ(engine::Prefs::Instance().Int("ShareCount"), 0);
    RunFrames(1);
    EXPECT_EQ(engine::Prefs::Instance().Int("ShareCount"), 7);
    EXPECT_TRUE(results.empty());
    RunFrames(1);
    EXPECT_EQ(results, (std::vector<std::string>{"h:SUCC"}));
    EXPECT_FALSE(ConnectingShown());
    RunFrames(10);
    EXPECT_TRUE(engine::FindAll<Win>().empty());  // never asked the network
  }
  // With ads on, the network is checked first. Ok in the error window repeats the check, Cancel
  // moves on to the go-to-title window, and the handler hears FAIL only after Ok there.
  void AdsOnWithoutNetworkGoesToTitle() {
    Network::SetOverride(NetworkReach::NotReachable);
    Mgr::_RequestAccess(Code::PlayerDataUplord, Handler());
    Win* w = OpenWindow();
    ASSERT_TRUE(w);
    EXPECT_NE(TemplateOf(w).find("NetworkError"), std::string::npos) << TemplateOf(w);
    EXPECT_FALSE(ConnectingShown());
    Answer(w, Res::Ok);  // the check runs again, and fails again
    w = OpenWindow();
    ASSERT_TRUE(w);
    EXPECT_NE(TemplateOf(w).find("NetworkError"), std::string::npos);
    Answer(w, Res::Cancel);
    w = OpenWindow();
    ASSERT_TRUE(w);
    EXPECT_EQ(TemplateOf(w), content::MsgWinTemplate("_02"));
    EXPECT_EQ(w->m_AtachText_Title->GetText(), "msg313");
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(engine::FindAll<zorvFadeControl>().empty());
    Answer(w, Res::Ok);
    EXPECT_EQ(results, (std::vector<std::string>{"h:FAIL"}));
    EXPECT_FALSE(Mgr::IsExec());
    EXPECT_FALSE(engine::FindAll<zorvFadeControl>().empty());  // the company logo is on its way
  }
  // Upper side of the gift limit: with 30 daily gifts waiting, the login is the only step started
  // and the login day count stays 0.
  void ThirtyDailyGiftsSkipTheBonus() {
    AddGifts(Gift::kCodeDailyLogin, 30);
    PlayedSave();
    Mgr::_RequestAccess(Code::AutoLogin, Handler());
    ASSERT_TRUE(RunToIdle());
    EXPECT_EQ(results, (std::vector<std::string>{"h:SUCC"}));
    EXPECT_EQ(DailyGifts(), 30);
    EXPECT_EQ(engine::Prefs::Instance().Int("TotalLoginDay"), 0);
    EXPECT_EQ(StartedSteps(), 1);
  }
  // One below the limit the bonus still runs as a second step: 29 + 1 = 30 gifts, and the login
  // day count goes from 0 to 1.
  void TwentyNineDailyGiftsRunTheBonus() {
    AddGifts(Gift::kCodeDailyLogin, 29);
    PlayedSave();
    Mgr::_RequestAccess(Code::AutoLogin, Handler());
    ASSERT_TRUE(RunToIdle());
    EXPECT_EQ(results, (std::vector<std::string>{"h:SUCC"}));
    EXPECT_EQ(DailyGifts(), 30);
    EXPECT_EQ(engine::Prefs::Instance().Int("TotalLoginDay"), 1);
    EXPECT_EQ(StartedSteps(), 2);
  }
  void EntriesOutsideTheRulesGiveNothing() {
    for (const char* entry : {R"({"kind": 9, "num": 3})", R"({"kind": -1, "num": 3})", R"({"kind": 2, "num": 0})"}) {
      SCOPED_TRACE(entry);
      // Clears the login date so that a later entry cannot end with zero gifts merely because an
      // earlier pass had already logged in that day.
      engine::Prefs::Instance().Erase("LastLoginDate");
      results.clear();
      UseTable(std::string(R"({"bonus": [)") + entry + "]}");
      PlayedSave();
      Mgr::_RequestAccess(Code::AutoLogin, Handler());
      ASSERT_TRUE(RunToIdle());
      // A table entry that gives nothing is not an error: the access still succeeds.
      EXPECT_EQ(results, (std::vector<std::string>{"h:SUCC"}));
      EXPECT_EQ(DailyGifts(), 0);
    }
  }
  void CancelledBonusRetryThenCancelledTitleRestartsAtZero() {
    UseTable("");  // no table: the bonus step fails with FILE
    PlayedSave();
    Mgr::_RequestAccess(Code::AutoLogin, Handler());
    Win* w = OpenWindow();
    ASSERT_TRUE(w);
    // A retry at this point would resume at 2, the bonus step, without repeating the login.
    // Cancelling both windows drops that and sets the restart to 0.
    EXPECT_EQ(mgr->m_BackEndRetryRestartStatus, 2);
    EXPECT_EQ(StartedSteps(), 2);
    Answer(w, Res::Cancel);
    Answer(OpenWindow(), Res::Cancel);  // the go-to-title window, cancelled
    w = OpenWindow();
    ASSERT_TRUE(w);
    EXPECT_NE(TemplateOf(w).find("NetworkError"), std::string::npos);
    EXPECT_EQ(mgr->m_BackEndRetryRestartStatus, 0);
    // Brings the real table back, so the restarted run can get past the bonus step.
    engine::Assets::SetRoot(WF_SOURCE_ASSETS);
    Answer(w, Res::Ok);
    ASSERT_TRUE(RunToIdle());
    // Two steps from the failed run plus two from the restart; resuming at the bonus would have
    // given 3.
    EXPECT_EQ(StartedSteps(), 4);  // the login, then the bonus, again
    EXPECT_EQ(results, (std::vector<std::string>{"h:SUCC"}));
    EXPECT_EQ(DailyGifts(), 1);
  }
};

// The stored std::function wraps a pointer to member, so it needs the fixture object as its
// argument.
TEST_P(BackEndAccessManagerEdge, Holds) { GetParam().run(*this); }

// The generator at the end turns each row's name into the test's suffix. gtest accepts only
// letters, digits and underscores there, and names must be unique.
INSTANTIATE_TEST_SUITE_P(
    BackEndAccessManager, BackEndAccessManagerEdge,
    ::testing::Values(
        EdgeCase{"SecondRequestIgnored", &BackEndAccessManagerEdge::SecondRequestIgnored},
        EdgeCase{"RequestFromHandlerIgnored", &BackEndAccessManagerEdge::RequestFromHandlerIgnored},
        EdgeCase{"NoneDoesNothing", &BackEndAccessManagerEdge::NoneDoesNothing},
        EdgeCase{"AdsOffSavesThenEnds", &BackEndAccessManagerEdge::AdsOffSavesThenEnds},
        EdgeCase{"AdsOnWithoutNetworkGoesToTitle", &BackEndAccessManagerEdge::AdsOnWithoutNetworkGoesToTitle},
        EdgeCase{"ThirtyDailyGiftsSkipTheBonus", &BackEndAccessManagerEdge::ThirtyDailyGiftsSkipTheBonus},
        EdgeCase{"TwentyNineDailyGiftsRunTheBonus", &BackEndAccessManagerEdge::TwentyNineDailyGiftsRunTheBonus},
        EdgeCase{"EntriesOutsideTheRulesGiveNothing", &BackEndAccessManagerEdge::EntriesOutsideTheRulesGiveNothing},
        EdgeCase{"CancelledBonusRetryThenCancelledTitleRestartsAtZero",
                 &BackEndAccessManagerEdge::CancelledBonusRetryThenCancelledTitleRestartsAtZero}),
    [](const ::testing::TestParamInfo<EdgeCase>& i) { return std::string(i.param.name); });

using BackEndAccessManagerTest = AccessTest;

TEST_F(BackEndAccessManagerTest, IsExecWhileAnAccessRunsAndFalseWithoutInstance) {
  info->_order_SetAdsDisable(true);
  EXPECT_FALSE(Mgr::IsExec());
  Mgr::_RequestAccess(Code::PlayerDataUplord, nullptr);  // no handler: runs all the same
  EXPECT_TRUE(Mgr::IsExec());
  ASSERT_TRUE(RunToIdle());
  // The static calls must cope with a missing instance. The frame that follows lets the
  // destruction take effect before they are tried.
  engine::Destroy(mgr->node());
  RunFrames(1);
  EXPECT_FALSE(Mgr::IsExec());
  Mgr::_RequestAccess(Code::PlayerDataUplord, Handler());
  RunFrames(3);
  EXPECT_TRUE(results.empty());
}

// The reverse of the ads-off order: the handler is called first and the save follows within the
// same frame.
TEST_F(BackEndAccessManagerTest, AdsOnWithNetworkEndsBeforeTheSave) {
  Network::SetOverride(NetworkReach::LocalNetwork);
  info->_order_SetShareCount(3);
  // Starts at -1 so that a handler that never ran cannot pass for one that read a stored 0.
  int storedAtHandler = -1;
  Mgr::_RequestAccess(Code::PlayerDataUplord, [&](Result r) {
    results.push_back(r == Result::SUCC ? "SUCC" : "FAIL");
    // Read inside the handler because after the frame the store already holds 3.
    storedAtHandler = engine::Prefs::Instance().Int("ShareCount");
  });
  RunFrames(1);
  EXPECT_EQ(results, (std::vector<std::string>{"SUCC"}));
  EXPECT_EQ(storedAtHandler, 0);  // the handler ran first
  EXPECT_EQ(engine::Prefs::Instance().Int("ShareCount"), 3);
  EXPECT_FALSE(Mgr::IsExec());
  EXPECT_EQ(mgr->m_NowCtrlStatus, 0);
}

}  // namespace
}  // namespace accesstest

namespace accesstest {
namespace {

// Seeded random interleavings of requests, network changes, window answers and frames:
// every accepted request hears exactly one result, an ignored one none, and the
// sequencer ends idle.
TEST_F(BackEndAccessManagerTest, RandomInterleavingsCallEachAcceptedHandlerOnce) {
  const NetworkReach reaches[] = {NetworkReach::NotReachable, NetworkReach::CarrierData, NetworkReach::LocalNetwork};
  for (uint64_t seed = 1; seed <= 6; ++seed) {
    SCOPED_TRACE(seed);
    engine::Random rng(seed);
    std::vector<int> heard;     // per request: results heard
    std::vector<bool> accepted;  // per request
    auto request = [&] {
      const size_t id = heard.size();
      heard.push_back(0);
      // Must be noted before the request, which itself makes IsExec true.
      accepted.push_back(!Mgr::IsExec());
      // Captures the index and not a pointer to the element, since later requests grow the vector
      // and may move its storage.
      Mgr::_RequestAccess(Code::PlayerDataUplord, [&heard, id](Result) { ++heard[id]; });
    };
    for (int step = 0; step < 200; ++step) {
      // The upper bound is exclusive, as the index into the three reaches shows, so the draw is 0
      // to 3 and 3 falls to the default branch.
      switch (rng.Int(0, 4)) {
        case 0: request(); break;
        case 1: Network::SetOverride(reaches[rng.Int(0, 3)]); break;
        case 2: {
          Win* open = nullptr;
          for (Win* w : engine::FindAll<Win>()) {
            // A window already closing has had its answer, so it is passed over.
            if (!w->IsCloseRequested()) open = w;
          }
          if (open) open->_ReqClose(rng.Int(0, 2) == 0 ? Res::Ok : Res::Cancel);
          break;
        }
        default: RunFrames(1 + rng.Int(0, 3)); break;
      }
    }
    // Drive to the end: network on, every window answered Ok.
    Network::SetOverride(NetworkReach::LocalNetwork);
    // The cap of 300 turns a stuck sequencer into a failed check instead of a hang. Waiting for
    // the windows too gives the next seed a clean start, and no handler may outlive the vector it
    // refers to.
    for (int i = 0; i < 300 && (Mgr::IsExec() || !engine::FindAll<Win>().empty()); ++i) {
      for (Win* w : engine::FindAll<Win>()) {
        if (!w->IsCloseRequested()) w->_ReqClose(Res::Ok);
      }
      RunFrames(1);
    }
    EXPECT_FALSE(Mgr::IsExec());
    for (size_t id = 0; id < heard.size(); ++id) EXPECT_EQ(heard[id], accepted[id] ? 1 : 0) << "request " << id;
  }
}

}  // namespace
}  // namespace accesstest
