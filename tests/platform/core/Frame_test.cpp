// The order of one frame: hooks, tasks, spawning and destruction.
#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/core/Component.h"
#include "platform/core/EngineSystem.h"
#include "platform/core/Find.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using wftest::EngineTest;

namespace {

std::vector<std::string>* g_trace = nullptr;
void T(const std::string& s) {
  if (g_trace) g_trace->push_back(s);
}

struct Recorder : Component {
  std::string id = "r";
  void OnCreate() override { T(id + ".create"); }
  void OnActivate() override { T(id + ".enable"); }
  void OnStart() override { T(id + ".start"); }
  void OnFixedStep() override { T(id + ".fixed"); }
  void OnFrame() override { T(id + ".frame"); }
  void OnAfterFrame() override { T(id + ".after"); }
  void OnDeactivate() override { T(id + ".disable"); }
  void OnDestroyed() override { T(id + ".destroyed"); }
};

// Records the system phases between the component hooks.
struct PhaseProbe : EngineSystem {
  void PlatformEvents() override { T("sys.platform"); }
  void BetweenFrames() override { T("sys.deliveries"); }
  void PhysicsStep(float) override { T("sys.physics"); }
  void UiDispatch() override { T("sys.ui"); }
  void Animate(float, float) override { T("sys.animate"); }
  void AudioUpdate(float) override { T("sys.audio"); }
  void Render() override { T("sys.render"); }
};

class FrameTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_trace = &trace;
  }
  void TearDown() override {
    g_trace = nullptr;
    EngineTest::TearDown();
  }
  std::vector<std::string> trace;
};

struct Spawner : Component {
  bool done = false;
  void OnFrame() override {
    T("spawner.frame");
    if (done) return;
    done = true;
    auto r = node()->Add<Recorder>();
    r->id = "child";  // creation hooks already ran; later phases see the new id
  }
};

struct Tasker : Component {
  void OnStart() override { StartTask(Run()); }
  void OnFrame() override { T("tasker.frame"); }
  void OnAfterFrame() override { T("tasker.after"); }
  Task Run() {
    T("task.first");
    co_await NextFrame{};
    T("task.resumed");
    co_await EndOfFrame{};
    T("task.endofframe");
  }
};

}  // namespace

TEST_F(FrameTest, OneFrameRunsThePhasesInOrder) {
  E().System<PhaseProbe>();
  Node* n = Node::Create("n");
  n->Add<Recorder>();
  RunFrames(1);
  std::vector<std::string> expect = {
      "r.create",      "r.enable",   "sys.platform", "sys.deliveries", "r.start",
      "r.fixed",       "sys.physics", "sys.ui",      "r.frame",        "sys.animate",
      "r.after",       "sys.audio",  "sys.render"};
  EXPECT_EQ(trace, expect);
}

TEST_F(FrameTest, FixedStepsFollowAccumulatedTimeAndStopAtScaleZero) {
  Node* n = Node::Create("n");
  n->Add<Recorder>();
  std::vector<int> perFrame;
  for (int f = 0; f < 6; ++f) {
    trace.clear();
    RunFrames(1);
    perFrame.push_back(static_cast<int>(std::count(trace.begin(), trace.end(), "r.fixed")));
  }
  EXPECT_EQ(perFrame, (std::vector<int>{1, 2, 1, 2, 2, 1}));
  E().Time().scale = 0.0f;
  trace.clear();
  RunFrames(3);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "r.fixed"), 0);
  EXPECT_EQ(std::count(trace.begin(), trace.end(), "r.frame"), 3);
}

TEST_F(FrameTest, ComponentSpawnedDuringFrameStartsNextFrame) {
  Node* n = Node::Create("n");
  n->Add<Spawner>();
  RunFrames(1);  // spawner starts, then adds the child in its per-frame call
  EXPECT_EQ(trace, (std::vector<std::string>{"spawner.frame", "r.create", "r.enable"}));
  trace.clear();
  RunFrames(1);  // the second frame at 30 fps has two fixed steps
  std::vector<std::string> expect = {"child.start", "child.fixed", "child.fixed", "spawner.frame", "child.frame",
                                     "child.after"};
  EXPECT_EQ(trace, expect);
}

TEST_F(FrameTest, DestroyedObjectIsNullAtOnceAndGoneAtEndOfStep) {
  struct Killer : Component {
    Ref<Node> victim;
    bool seenNull = false;
    void OnFrame() override {
      if (!victim) return;
      Node* v = victim;
      Destroy(v);
      seenNull = !victim && FindActiveByName("victim") == nullptr;
      T("killed");
    }
  };
  Node* v = Node::Create("victim");
  auto rec = v->Add<Recorder>();
  rec->id = "v";
  auto k = Node::Create("killer")->Add<Killer>();
  k->victim = v;
  RunFrames(1);
  EXPECT_TRUE(k->seenNull);
  EXPECT_FALSE(rec);
  // Hooks run at the end of the step, after every other phase of that frame.
  auto killed = std::find(trace.begin(), trace.end(), "killed");
  ASSERT_NE(killed, trace.end());
  EXPECT_EQ(trace.back(), "v.destroyed");
  EXPECT_EQ(*(trace.end() - 2), "v.disable");
  EXPECT_EQ(std::count(killed, trace.end(), "v.after"), 0);
  EXPECT_EQ(E().ActiveScene()->RootNodes().size(), 1u);
}

TEST_F(FrameTest, TaskResumesAfterFrameCallsAndEndOfFrameAfterAfterUpdate) {
  Node::Create("t")->Add<Tasker>();
  RunFrames(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"task.first", "tasker.frame", "tasker.after"}));
  trace.clear();
  RunFrames(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"tasker.frame", "task.resumed", "tasker.after", "task.endofframe"}));
}

TEST_F(FrameTest, TaskEndsWhenItsNodeBecomesInactiveOrIsDestroyed) {
  struct Looper : Component {
    int ticks = 0;
    void OnStart() override { StartTask(Loop()); }
    Task Loop() {
      for (;;) {
        ++ticks;
        co_await NextFrame{};
      }
    }
  };
  Node* n = Node::Create("n");
  auto l = n->Add<Looper>();
  RunFrames(3);
  EXPECT_EQ(l->ticks, 3);
  l->SetEnabled(false);  // disabling alone does not stop the task
  RunFrames(2);
  EXPECT_EQ(l->ticks, 5);
  n->Activate(false);
  RunFrames(2);
  EXPECT_EQ(l->ticks, 5);
  EXPECT_EQ(E().PendingTaskCount(), 0u);
}

TEST_F(FrameTest, NestedTaskResumesParentInSamePhase) {
  struct Nester : Component {
    std::vector<std::string> log;
    void OnStart() override { StartTask(Outer()); }
    Task Inner() {
      log.push_back("inner.start");
      co_await NextFrame{};
      log.push_back("inner.end");
    }
    Task Outer() {
      log.push_back("outer.start");
      co_await Inner();
      log.push_back("outer.after " + std::to_string(Clock::Frame()));
    }
  };
  auto n = Node::Create("n")->Add<Nester>();
  RunFrames(2);
  EXPECT_EQ(n->log, (std::vector<std::string>{"outer.start", "inner.start", "inner.end", "outer.after 2"}));
}

TEST_F(FrameTest, ExceptionInHookIsLoggedAndFrameGoesOn) {
  struct Thrower : Component {
    void OnFrame() override { throw std::runtime_error("boom"); }
  };
  Node::Create("a")->Add<Thrower>();
  Node::Create("b")->Add<Recorder>();
  RunFrames(1);
  EXPECT_NE(std::find(trace.begin(), trace.end(), "r.after"), trace.end());
  auto log = LogLines();
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](auto& l) { return l.find("Exception: OnFrame: boom") == 0; }));
}
