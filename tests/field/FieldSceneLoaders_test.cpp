// The two scene loaders: one pack per request, completion when the pack is active, and
// a stage-scene request dropped while loading (the remembered scene is kept).
#include <gtest/gtest.h>

#include "field/core/scr_03_91_FieldLoadScnMngCtrl.h"
#include "framework/zorvSceneManager.h"
#include "platform/core/Node.h"
#include "platform/scene/Content.h"
#include "platform/scene/SceneBuilder.h"
#include "tests/support/EngineFixture.h"

namespace {
using S = scr_03_91_FieldLoadScnMngCtrl::eSTATE;

// Each test runs against three one-node scenes and a fresh stage loader. Requests go to the
// loader, frames are run until its state changes, and the trace lines gathered on the way show
// what the engine did.
class FieldSceneLoaders : public wftest::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    zorvSceneManager::_Create();
    for (const char* name : {"scn_a", "scn_b", "scn_c"}) {
      // The name is captured by value because the builder may run long after this loop has moved
      // on; the pointer stays good, as it points to a string literal.
      engine::Content::Scene(name, [name](engine::SceneBuilder& b) { b.Root(name); });
    }
    // The sink is set before the first request, so the trace holds every load from the start.
    E().SetTraceSink([this](const std::string& l) { trace.push_back(l); });
    loader = engine::Node::Create("mng_LoadStageScn")->Add<scr_03_91_FieldLoadStgScnMngCtrl>().Get();
  }
  void TearDown() override {
    // The scene registrations are static, so they are dropped here or they would outlive the test.
    engine::Content::Clear();
    EngineTest::TearDown();
  }
  int Count(const std::string& text) const {
    // Matches the end of a line, so the frame prefix does not matter. The size test comes first
    // because the unsigned subtraction would wrap on a line shorter than the text.
    return static_cast<int>(std::count_if(trace.begin(), trace.end(), [&](const std::string& l) {
      return l.size() >= text.size() && l.compare(l.size() - text.size(), text.size(), text) == 0;
    }));
  }
  scr_03_91_FieldLoadStgScnMngCtrl* loader = nullptr;
  std::vector<std::string> trace;
};

TEST_F(FieldSceneLoaders, ARequestLoadsThePackAndCompletesWhenItIsActive) {
  EXPECT_EQ(loader->m_eState, S::READY);
  loader->ReqLoadScns("scn_a");
  EXPECT_EQ(loader->m_eState, S::LOADING);
  ASSERT_TRUE(RunUntil([&] { return loader->m_eState == S::COMPLETE; }, 60));
  EXPECT_EQ(Count("scene activated scn_a"), 1);
  EXPECT_EQ(loader->m_strNowLoadStgScnName, "scn_a");
  // A finished loader takes a new request, and the old pack goes when the new one comes in.
  loader->ReqLoadScns("scn_b");
  ASSERT_TRUE(RunUntil([&] { return loader->m_eState == S::COMPLETE; }, 60));
  EXPECT_EQ(Count("scene unloaded scn_a"), 1);
  EXPECT_EQ(loader->m_strNowLoadStgScnName, "scn_b");
}

TEST_F(FieldSceneLoaders, ARequestWhileLoadingIsDroppedAndTheRememberedSceneIsKept) {
  loader->ReqLoadScns("scn_a");
  ASSERT_TRUE(RunUntil([&] { return loader->m_eState == S::COMPLETE; }, 60));
  loader->ReqLoadScns("scn_b");
  loader->ReqLoadScns("scn_c");  // dropped: scn_b is still loading
  EXPECT_EQ(loader->m_strNowLoadStgScnName, "scn_b");
  ASSERT_TRUE(RunUntil([&] { return loader->m_eState == S::COMPLETE; }, 60));
  // Five more frames give a late scn_c load time to show in the trace before its absence is
  // checked.
  RunFrames(5);
  EXPECT_EQ(Count("scene request scn_c"), 0);
  EXPECT_EQ(Count("scene unloaded scn_b"), 0);
  EXPECT_EQ(Count("scene activated scn_b"), 1);
  const auto log = LogLines();
  EXPECT_NE(std::find(log.begin(), log.end(), "Warning: field stage scene scn_c dropped: scn_b is still loading"),
            log.end());
}

TEST_F(FieldSceneLoaders, TheBootLoaderTakesSeveralScenesAsOnePack) {
  auto* boot = engine::Node::Create("mng_LoadScn")->Add<scr_03_91_FieldLoadScnMngCtrl>().Get();
  boot->ReqLoadScns(std::vector<std::string>{"scn_a", "scn_b"});
  ASSERT_TRUE(RunUntil([&] { return boot->m_eState == S::COMPLETE; }, 60));
  // -1 stands for "not seen". As fa must differ from -1 and equal fb, both scenes must have been
  // activated.
  long fa = -1, fb = -1;
  for (const auto& l : trace) {
    // Skips the six characters before the frame number; stol then stops at the first character
    // that is not a digit. Equal numbers mean both scenes became active in the same frame.
    if (l.find("scene activated scn_a") != std::string::npos) fa = std::stol(l.substr(6));
    if (l.find("scene activated scn_b") != std::string::npos) fb = std::stol(l.substr(6));
  }
  EXPECT_NE(fa, -1);
  EXPECT_EQ(fa, fb);
}

}  // namespace
