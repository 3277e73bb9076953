// The scene request queue, traced frame by frame.
#include "framework/zorvSceneManager.h"

#include <gtest/gtest.h>

#include "framework/zorvREQLOADPACKSCENESInfo.h"
#include "platform/core/Find.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "platform/scene/Scenes.h"
#include "tests/support/EngineFixture.h"

using eLoadStatus = zorvSceneManager::REQLOADSCENEInfo::eLoadStatus;

namespace {

// Drives the scene manager's queue frame by frame with five small registered scenes. Tests make a
// request, run a number of frames and read the request's status, while the trace sink collects
// engine lines that show in which frame a scene was requested or activated. Tests keep the
// returned request pointer, so its status can still be read after the queue has dropped it.
class SceneManagerTest : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    for (const char* n : {"scn_A", "scn_B", "scn_C", "scn_Parent", "scn_Child"}) {
      // Each scene holds one root named after it, such as scn_A_root, so a test can tell by a name
      // lookup whether the scene is active. n is captured by value because the builder may run
      // after the loop has ended.
      engine::Content::Scene(n, [n](engine::SceneBuilder& b) { b.Root(std::string(n) + "_root"); });
    }
    E().SetTraceSink([this](const std::string& l) { trace.push_back(l); });
    mgr = zorvSceneManager::_Create();
  }
  void TearDown() override {
    engine::Content::Clear();
    EngineTest::TearDown();
  }
  // Frames in which a scene activated, from the engine trace.
  std::vector<std::string> Activations() const {
    std::vector<std::string> out;
    for (auto& l : trace) {
      if (l.find("scene activated") != std::string::npos) out.push_back(l);
    }
    return out;
  }
  std::vector<std::string> trace;
  zorvSceneManager* mgr = nullptr;
};

}  // namespace

TEST_F(SceneManagerTest, ActiveLoadStepsOneStateAFrame) {
  auto req = mgr->_Request_LoadScene("scn_A", nullptr, true, false);
  std::vector<eLoadStatus> states;
  for (int i = 0; i < 5; ++i) {
    RunFrames(1);
    states.push_back(req->m_LoadStatus);
  }
  // The last state is reached on the fourth frame and the request rests there, so the fifth frame
  // reads the same value.
  EXPECT_EQ(states, (std::vector<eLoadStatus>{eLoadStatus::LoadSetting, eLoadStatus::NowLoading,
                                              eLoadStatus::SceneActivation_Ready, eLoadStatus::SceneActivation_Exit,
                                              eLoadStatus::SceneActivation_Exit}));
  EXPECT_FALSE(mgr->IsLoadScene());
  EXPECT_NE(engine::FindActiveByName("scn_A_root"), nullptr);
  auto log = LogLines();
  // Log lines are matched whole, spelling included, so a change to the message text fails here.
  EXPECT_NE(std::find(log.begin(), log.end(), "Log: _Request_LoadScene = scn_A"), log.end());
  EXPECT_NE(std::find(log.begin(), log.end(), "Log: laod fin - [scn_A]"), log.end());
}

TEST_F(SceneManagerTest, HeldLoadStopsInFinLoadUntilAllowed) {
  auto req = mgr->_Request_LoadScene("scn_A", nullptr, false, false);
  RunFrames(10);
  EXPECT_EQ(req->m_LoadStatus, eLoadStatus::FinLoad);
  // Progress stops at 0.9 while activation is held back; the rest waits until m_LoadedActive is
  // set.
  EXPECT_EQ(req->m_AsyncOperation_Load->progress, 0.9f);
  EXPECT_TRUE(mgr->IsLoadScene());
  EXPECT_EQ(engine::FindActiveByName("scn_A_root"), nullptr);
  req->m_LoadedActive = true;
  RunFrames(3);
  EXPECT_EQ(req->m_LoadStatus, eLoadStatus::SceneActivation_Exit);
  EXPECT_FALSE(mgr->IsLoadScene());
}

TEST_F(SceneManagerTest, PackLoadsOneAfterAnotherActivatesTogetherAndReportsOnce) {
  std::vector<zorvSceneManager::ReqPackSceneINFO> infos;
  for (const char* n : {"scn_A", "scn_B", "scn_C"}) {
    zorvSceneManager::ReqPackSceneINFO e;
    // Each entry gets its own info object; one shared object would leave all three entries naming
    // scn_C.
    e.m_ReqSceneInfo = std::make_shared<zorvSceneManager::ReqSceneINFO>();
    e.m_ReqSceneInfo->m_SceneName = n;
    infos.push_back(e);
  }
  int calls = 0;
  uint64_t calledAt = 0;
  mgr->_Request_LoadPackScenes(7, infos, [&](engine::Ref<engine::Object>) {
    ++calls;
    calledAt = E().Time().frame;
  }, nullptr);
  EXPECT_NE(mgr->node()->FindPath("zorvREQLOADPACKSCENESInfo_7"), nullptr);
  RunFrames(40);
  EXPECT_EQ(calls, 1);
  auto acts = Activations();
  ASSERT_EQ(acts.size(), 3u);
  // All three in one frame, in pack order.
  std::string frame = acts[0].substr(0, acts[0].find(':'));
  // The text before the first colon stands for the frame, so equal prefixes mean the same frame.
  for (auto& a : acts) EXPECT_EQ(a.substr(0, a.find(':')), frame);
  EXPECT_NE(acts[0].find("scn_A"), std::string::npos);
  EXPECT_NE(acts[2].find("scn_C"), std::string::npos);
  // Loads were requested strictly one after another.
  std::vector<std::string> requests;
  for (auto& l : trace) {
    if (l.find("scene request") != std::string::npos) requests.push_back(l.substr(0, l.find(':')));
  }
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_NE(requests[0], requests[1]);
  EXPECT_NE(requests[1], requests[2]);
  EXPECT_GT(calledAt, 0u);
}

TEST_F(SceneManagerTest, EmptyPackReportsOnTheLoadersFourthStep) {
  int calls = 0;
  std::vector<uint64_t> frames;
  mgr->_Request_LoadPackScenes(0, {}, [&](engine::Ref<engine::Object>) {
    ++calls;
    frames.push_back(E().Time().frame);
  }, nullptr);
  RunFrames(6);
  EXPECT_EQ(calls, 1);
  // This is the engine's frame number, not a count from the request; frames run before the request
  // would shift it.
  EXPECT_EQ(frames, (std::vector<uint64_t>{4}));
}

TEST_F(SceneManagerTest, ParentUnloadsOnlyAfterItsChildren) {
  auto parent = mgr->_Request_LoadScene("scn_Parent", nullptr, true, false);
  auto child = mgr->_Request_LoadScene("scn_Child", nullptr, true, false);
  // The link is made by hand in both directions: the child's info names its parent and the
  // parent's list holds the child.
  child->m_ReqSceneInfo->m_ParentScene = parent;
  parent->m_ArryChildren.push_back(child);
  RunFrames(5);
  std::vector<std::string> unloadOrder;
  parent->m_ReqSceneInfo->m_UnloadingCallBackFunc = [&](zorvSceneManager::ReqSceneINFO& i) {
    unloadOrder.push_back(i.m_SceneName);
  };
  child->m_ReqSceneInfo->m_UnloadingCallBackFunc = [&](zorvSceneManager::ReqSceneINFO& i) {
    unloadOrder.push_back(i.m_SceneName);
    // Runs while the child unloads and proves the order from inside: the parent's own unload has
    // not been issued yet.
    EXPECT_FALSE(parent->IsUnloadIssued());
  };
  mgr->_Request_UnloadScene("scn_Parent");
  // The request on the parent marks the child at once, before a frame runs.
  EXPECT_TRUE(child->IsUnloadRequested());
  RunFrames(8);
  EXPECT_EQ(unloadOrder, (std::vector<std::string>{"scn_Child", "scn_Parent"}));
  EXPECT_EQ(mgr->_Request_GetSceneI("scn_Parent"), nullptr);
  EXPECT_EQ(mgr->_Request_GetSceneI("scn_Child"), nullptr);
  EXPECT_TRUE(parent->m_ArryChildren.empty());
  EXPECT_EQ(engine::Scenes::Find("scn_Parent"), nullptr);
  EXPECT_FALSE(mgr->IsLoadScene());
}

TEST_F(SceneManagerTest, RequestAddedDuringAStepWaitsForTheNextFrame) {
  zorvSceneManager::ReqPtr late;
  mgr->_Request_LoadScene("scn_A", [&](engine::AsyncOperation&) {
    late = mgr->_Request_LoadScene("scn_B", nullptr, true, false);
  }, true, false);
  // RunUntil stops after the frame in which the callback fires. LoadSetting rather than Request
  // then shows that the new request has already had its first step.
  RunUntil([&] { return late != nullptr; }, 10);
  ASSERT_TRUE(late);
  // Added from a completion callback between frames, then stepped in that frame's step.
  EXPECT_EQ(late->m_LoadStatus, eLoadStatus::LoadSetting);
}

TEST_F(SceneManagerTest, UnknownSceneIsReleasedInsteadOfStickingInUnloading) {
  // No scene of this name is registered in SetUp, so the load cannot succeed; the request must
  // leave the queue by itself, or IsLoadScene would stay true.
  auto req = mgr->_Request_LoadScene("scn_Missing", nullptr, true, false);
  RunFrames(4);
  EXPECT_EQ(mgr->_Request_GetSceneI("scn_Missing"), nullptr);
  EXPECT_EQ(req->m_LoadStatus, eLoadStatus::Release);
  EXPECT_FALSE(mgr->IsLoadScene());
}

TEST_F(SceneManagerTest, UnloadRequestedWhileLoadingTakesEffectAtPointNineWithoutActivation) {
  auto req = mgr->_Request_LoadScene("scn_A", nullptr, true, false);
  mgr->_Request_UnloadScene(req);
  mgr->_Request_UnloadScene(req);  // twice changes nothing
  EXPECT_EQ(req->m_UnloadStatus, 1);
  RunFrames(8);
  // The load was asked to activate when ready, yet the unload request wins and no activation line
  // appears.
  EXPECT_TRUE(Activations().empty());
  EXPECT_EQ(req->m_LoadStatus, eLoadStatus::Release);
}

// Without an ads manager the interstitial reports a failure as it starts, before the
// queue's step in that frame.
TEST_F(SceneManagerTest, ALoadWithAnInterstitialShowsItAndMarksTheQueueBusyUntilItReports) {
  // The last argument asks for the interstitial, which exists and marks the queue busy before any
  // frame has run.
  auto req = mgr->_Request_LoadScene("scn_A", nullptr, true, true);
  EXPECT_TRUE(mgr->bExecIntestertial);
  auto* ad = engine::FindFirst<scr_10_00_InterstatialControl>();
  ASSERT_NE(ad, nullptr);
  EXPECT_EQ(ad->m_eType, scr_10_00_InterstatialControl::eTYPE::MOVIE);
  EXPECT_EQ(req->m_LoadStatus, eLoadStatus::Request);
  RunFrames(1);
  EXPECT_FALSE(mgr->bExecIntestertial);
  EXPECT_EQ(engine::FindFirst<scr_10_00_InterstatialControl>(), nullptr);
  EXPECT_EQ(req->m_LoadStatus, eLoadStatus::LoadSetting);
}

TEST_F(SceneManagerTest, QueuePausesWhileItsInterstitialIsOnScreen) {
  auto req = mgr->_Request_LoadScene("scn_A", nullptr, true, false);
  // Set by hand, with no ad on screen, to test the flag alone; the failure result below releases
  // the queue.
  mgr->bExecIntestertial = true;
  RunFrames(5);
  EXPECT_EQ(req->m_LoadStatus, eLoadStatus::Request);
  mgr->_InterstartialEndEventFunc(scr_10_00_InterstatialControl::eRESULT::FAIL);
  RunFrames(1);
  EXPECT_EQ(req->m_LoadStatus, eLoadStatus::LoadSetting);
}

TEST_F(SceneManagerTest, SecondManagerDestroysItsOwnNode) {
  RunFrames(1);
  auto* second = zorvSceneManager::_Create();
  EXPECT_EQ(second, nullptr);  // destroyed at once: reads as none
  RunFrames(1);
  EXPECT_EQ(engine::FindAll<zorvSceneManager>(true).size(), 1u);
  EXPECT_EQ(zorvSceneManager::refacc.Get(), mgr);
  EXPECT_EQ(mgr->node()->GetScene(), E().PersistentScene());
}

// A queue whose requests all stand activated and whose packs are done steps nothing; each
// change that gives it work is still stepped in the next frame, as by a queue with work.
TEST_F(SceneManagerTest, ASettledQueueStepsEachChangeThatGivesItWorkInTheNextFrame) {
  enum class Change { Load, Unload, Pack };
  // The three rounds share one manager, so each must end with scn_A and scn_B out of the queue, or
  // the next would start from leftover requests.
  for (const Change c : {Change::Load, Change::Unload, Change::Pack}) {
    SCOPED_TRACE(static_cast<int>(c));
    auto a = mgr->_Request_LoadScene("scn_A", nullptr, true, false);
    int packReports = 0;
    mgr->_Request_LoadPackScenes(1, {}, [&](engine::Ref<engine::Object>) { ++packReports; }, nullptr);
    // Six frames cover both the four steps of the load and the empty pack's report on its fourth
    // step; the two more below then pass with nothing to do.
    RunFrames(6);
    ASSERT_EQ(a->m_LoadStatus, eLoadStatus::SceneActivation_Exit);
    ASSERT_EQ(packReports, 1);
    RunFrames(2);
    zorvSceneManager::ReqPtr b;
    switch (c) {
      case Change::Load:
        b = mgr->_Request_LoadScene("scn_B", nullptr, true, false);
        RunFrames(1);
        EXPECT_EQ(b->m_LoadStatus, eLoadStatus::LoadSetting);
        break;
      case Change::Unload:
        mgr->_Request_UnloadScene(a);
        RunFrames(1);
        EXPECT_EQ(a->m_LoadStatus, eLoadStatus::Unloading);
        break;
      case Change::Pack:
        mgr->_Request_LoadPackScenes(2, {}, [&](engine::Ref<engine::Object>) { ++packReports; }, nullptr);
        RunFrames(4);
        EXPECT_EQ(packReports, 2);
        break;
    }
    mgr->_Request_UnloadScene("scn_A");
    // scn_B is loaded in just one of the rounds, and in the unload round scn_A is already
    // unloading, so these calls rely on a request for an absent or unloading scene doing no harm.
    mgr->_Request_UnloadScene("scn_B");
    RunFrames(8);
    ASSERT_EQ(mgr->_Request_GetSceneI("scn_A"), nullptr);
    ASSERT_EQ(mgr->_Request_GetSceneI("scn_B"), nullptr);
  }
}
