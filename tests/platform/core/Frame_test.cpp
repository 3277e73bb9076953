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

namespace {

std::string PhaseNow() { return std::string(FramePhaseName(Engine::Current().CurrentPhase())); }

// Writes the phase it is called in, for every system hook.
struct PhaseSystemProbe : EngineSystem {
  uint64_t framesSeenAtPlatform = 0;
  void PlatformEvents() override {
    framesSeenAtPlatform = Clock::Frame();
    T(PhaseNow());
  }
  void BetweenFrames() override { T(PhaseNow()); }
  void PhysicsStep(float) override { T(PhaseNow()); }
  void PhysicsCallbacks() override { T(PhaseNow()); }
  void UiDispatch() override { T(PhaseNow()); }
  void Animate(float, float) override { T(PhaseNow()); }
  void AudioUpdate(float) override { T(PhaseNow()); }
  void Render() override { T(PhaseNow()); }
  void AfterRender() override { T(PhaseNow()); }
  void FrameEnd() override { T(PhaseNow()); }
};

// Writes the phase of every component hook; in its first fixed step of a frame it adds
// a second probe, whose start shows the start pass after the fixed steps.
struct PhaseHookProbe : Component {
  bool spawnInFixedStep = false;
  Ref<Component> victim;  // destroyed from an end-of-frame wait
  void OnCreate() override { T(PhaseNow()); }
  void OnActivate() override { T(PhaseNow()); }
  void OnStart() override {
    T(PhaseNow());
    if (victim) StartTask(WaitTwice());
  }
  void OnFixedStep() override {
    T(PhaseNow());
    if (!spawnInFixedStep) return;
    spawnInFixedStep = false;
    node()->Add<PhaseHookProbe>();
  }
  void OnFrame() override { T(PhaseNow()); }
  void OnAfterFrame() override { T(PhaseNow()); }
  void OnDeactivate() override { T(PhaseNow()); }
  void OnDestroyed() override { T(PhaseNow()); }
  Task WaitTwice() {
    co_await NextFrame{};
    T(PhaseNow());
    co_await EndOfFrame{};
    T(PhaseNow());
    Destroy(victim.Get());
  }
};

// Runs of equal lines, one line each.
std::vector<std::string> Runs(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  for (auto& l : lines) {
    if (out.empty() || out.back() != l) out.push_back(l);
  }
  return out;
}

}  // namespace

// The table of frame phases is the order the frame runs: every phase's hooks are called
// while the engine reports that phase, one phase after the other, as the table lists them.
TEST_F(FrameTest, EveryPhaseOfTheTableRunsInTableOrder) {
  auto& sys = E().System<PhaseSystemProbe>();
  Node* n = Node::Create("n");
  auto victim = n->Add<PhaseHookProbe>();
  auto probe = n->Add<PhaseHookProbe>();
  probe->victim = victim;
  RunFrames(1);
  n->Add<PhaseHookProbe>();  // enabled between frames: the first start pass
  probe->spawnInFixedStep = true;
  trace.clear();
  RunFrames(1);
  EXPECT_EQ(sys.framesSeenAtPlatform, 2u);  // the clock phase came first
  std::vector<std::string> expect;
  for (const auto& info : kFramePhases) {
    if (info.phase != FramePhase::Clock) expect.emplace_back(info.name);  // no hook of its own
  }
  EXPECT_EQ(Runs(trace), expect);
  EXPECT_EQ(E().CurrentPhase(), FramePhase::None);
  EXPECT_FALSE(victim);
}

TEST_F(FrameTest, ComponentAddedInAFixedStepStartsInThatFramesSecondStartPass) {
  struct FixedSpawner : Component {
    bool spawn = false;
    void OnFixedStep() override {
      T("spawner.fixed");
      if (!spawn) return;
      spawn = false;
      node()->Add<Recorder>()->id = "child";
    }
    void OnFrame() override { T("spawner.frame"); }
  };
  auto s = Node::Create("n")->Add<FixedSpawner>();
  RunFrames(1);
  s->spawn = true;
  trace.clear();
  RunFrames(1);  // two fixed steps: the child joins neither's calls before its start
  std::vector<std::string> expect = {"spawner.fixed", "r.create",      "r.enable",    "spawner.fixed",
                                     "child.start",   "spawner.frame", "child.frame", "child.after"};
  EXPECT_EQ(trace, expect);
}

TEST_F(FrameTest, DestroyFromAnEndOfFrameWaitHappensInThatFrame) {
  struct LateKiller : Component {
    Ref<Node> victim;
    uint64_t destroyFrame = 0;
    void OnStart() override { StartTask(Run()); }
    Task Run() {
      co_await EndOfFrame{};
      destroyFrame = Clock::Frame();
      Destroy(victim.Get());
    }
  };
  struct FrameOfDeath : Component {
    uint64_t* out = nullptr;
    void OnDestroyed() override { *out = Clock::Frame(); }
  };
  Node* v = Node::Create("victim");
  uint64_t diedIn = 0;
  v->Add<FrameOfDeath>()->out = &diedIn;
  auto k = Node::Create("killer")->Add<LateKiller>();
  k->victim = v;
  RunFrames(1);
  EXPECT_EQ(k->destroyFrame, 1u);
  EXPECT_EQ(diedIn, 1u);
  EXPECT_EQ(E().ActiveScene()->RootNodes().size(), 1u);
}

// Each destroyed link makes and destroys the next: the destruction phase serves a bounded
// number of passes a frame, warns, and leaves the rest queued for the next frame.
TEST_F(FrameTest, CascadeOfDestroysStopsAfterBoundedPassesWithAWarning) {
  static int destroyed = 0;
  static bool grow = true;
  struct Link : Component {
    void OnDestroyed() override {
      ++destroyed;
      if (grow) Destroy(Node::Create("link")->Add<Link>()->node());
    }
  };
  destroyed = 0;
  grow = true;
  Destroy(Node::Create("link")->Add<Link>()->node());
  RunFrames(1);
  EXPECT_EQ(destroyed, Engine::kMaxDestroyPasses);
  auto warned = [this] {
    auto log = LogLines();
    return std::count_if(log.begin(), log.end(), [](auto& l) {
      return l.rfind("Warning: ", 0) == 0 && l.find("passes") != std::string::npos;
    });
  };
  EXPECT_EQ(warned(), 1);
  grow = false;
  RunFrames(1);  // the link left waiting goes now, and makes no more
  EXPECT_EQ(destroyed, Engine::kMaxDestroyPasses + 1);
  EXPECT_EQ(warned(), 1);
  EXPECT_TRUE(E().ActiveScene()->RootNodes().empty());
}
