// Delegates, events, operations, posting, notices, statics, randomness, enum tables, text.
#include <gtest/gtest.h>

#include <memory>
#include <thread>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/BindWeak.h"
#include "platform/core/Clock.h"
#include "platform/core/Enum.h"
#include "platform/core/Log.h"
#include "platform/core/Statics.h"
#include "platform/core/Text.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using wftest::EngineTest;

namespace {
// Writes id * 100 + v, so a single number tells both the handler and its argument: listener 1
// called with 7 gives 107.
struct Listener {
  std::vector<int>* out;
  int id;
  void On(int v) { out->push_back(id * 100 + v); }
};
// Covers the awkward cases: a negative value, a gap (Gamma follows Beta = 5 and is 6) and Delta,
// which shares Alpha's value; looking that value up gives the name listed first.
ENGINE_ENUM(eKind, None = -1, Alpha, Beta = 5, Gamma, Delta = Alpha, _nMAX = 9)
struct Holder {
  ENGINE_NESTED_ENUM(ePlace, _09_kit, Room = 3)
};
int g_static = 0;
// Registers the reset before any test runs; Statics::ResetAll calls it later.
ENGINE_STATICS_RESET([] { g_static = 0; });
}  // namespace

TEST(DelegateTest, RunsInOrderOverSnapshotAndRemovesBoundMethods) {
  std::vector<int> out;
  Listener a{&out, 1}, b{&out, 2};
  Delegate<void(int)> d;
  d += Bind(&a, &Listener::On);
  d += Bind(&b, &Listener::On);
  d += Bind(&a, &Listener::On);
  d += [&](int v) {
    out.push_back(v);
    d += [&](int) { out.push_back(-1); };  // added during invocation: runs next time
  };
  d(7);
  EXPECT_EQ(out, (std::vector<int>{107, 207, 107, 7}));
  out.clear();
  d -= Bind(&a, &Listener::On);  // the last one of that binding
  d -= Bind(&b, &Listener::On);
  d(1);
  // What is left is a's first binding, the lambda and the -1 handler added by the first call. This
  // call adds another -1 handler, which again has to wait.
  EXPECT_EQ(out, (std::vector<int>{101, 1, -1}));
}

TEST(DelegateTest, HandlerRemovedDuringInvocationDoesNotRun) {
  std::vector<int> out;
  Listener b{&out, 2};
  Delegate<void(int)> d;
  // Removal takes effect within the running call, unlike an addition, which waits for the next
  // one.
  d += [&](int) { d -= Bind(&b, &Listener::On); };
  d += Bind(&b, &Listener::On);
  d(3);
  EXPECT_TRUE(out.empty());
}

// An invocation walks the list as it was when it began: the delegate may go meanwhile
// (its handlers still run), a copy changed meanwhile keeps its own list, and a nested
// invocation sees what was added before it.
TEST(DelegateTest, AnInvocationOutlivesChangesToItsDelegate) {
  std::vector<int> out;
  auto owned = std::make_unique<Delegate<void(int)>>();
  *owned += [&](int v) {
    out.push_back(v);
    // Frees the delegate from inside its own handler. The second handler still runs and gives 11,
    // because the call holds the list it began with.
    owned.reset();
  };
  *owned += [&](int v) { out.push_back(v + 1); };
  (*owned)(10);
  EXPECT_EQ(out, (std::vector<int>{10, 11}));
  EXPECT_EQ(owned, nullptr);

  out.clear();
  Delegate<void(int)> d;
  d += [&](int v) { out.push_back(v); };
  Delegate<void(int)> copy = d;
  copy += [&](int v) { out.push_back(-v); };
  d(1);
  copy(2);
  EXPECT_EQ(out, (std::vector<int>{1, 2, -2}));
  EXPECT_EQ(d.Count(), 1u);

  out.clear();
  Delegate<void(int)> nested;
  nested += [&](int v) {
    out.push_back(v);
    // The guard ends the recursion: only the outer call, with 0, adds a handler and calls again.
    if (v == 0) {
      nested += [&](int w) { out.push_back(100 + w); };
      nested(1);
    }
  };
  nested(0);
  // The inner call sees both handlers and writes 1 and 101. The outer one began with a single
  // handler, so no 100 follows.
  EXPECT_EQ(out, (std::vector<int>{0, 1, 101}));
  out.clear();
  nested.Clear();
  nested(5);
  EXPECT_TRUE(out.empty());
}

TEST(EventTest, HandlersChangedDuringAnEmitShowFromTheNextOne) {
  Event<int> e;
  std::vector<int> out;
  // Declared ahead because the first handler captures it by reference, while its real value comes
  // from the second Connect.
  Event<int>::Token later = 0;
  e.Connect([&](int v) {
    out.push_back(v);
    e.Disconnect(later);  // not run in this emit
    e.Connect([&](int w) { out.push_back(10 * w); });
  });
  later = e.Connect([&](int v) { out.push_back(-v); });
  e.Emit(1);
  EXPECT_EQ(out, (std::vector<int>{1}));
  out.clear();
  e.Emit(2);
  EXPECT_EQ(out, (std::vector<int>{2, 20}));
  out.clear();
  e.Connect([&](int) { e.DisconnectAll(); });
  e.Connect([&](int v) { out.push_back(1000 + v); });
  e.Emit(3);
  // The first handler writes 3 and the two added by earlier emits write 30 each. Then
  // DisconnectAll stops the 1000 handler within this same emit and also drops the one just added,
  // so the count ends at 0.
  EXPECT_EQ(out, (std::vector<int>{3, 30, 30}));
  EXPECT_EQ(e.Count(), 0u);
}

TEST(EventTest, ConnectAndDisconnect) {
  Event<int> e;
  int sum = 0;
  auto t1 = e.Connect([&](int v) { sum += v; });
  e.Connect([&](int v) { sum += 10 * v; });
  e.Emit(1);
  e.Disconnect(t1);
  e.Emit(1);
  // The first emit adds 1 + 10, the second only 10.
  EXPECT_EQ(sum, 21);
}

TEST(EnumTableTest, NamesAndValuesBothWays) {
  EXPECT_EQ(EnumName(eKind::Alpha), "Alpha");
  EXPECT_EQ(static_cast<int>(eKind::Gamma), 6);
  EXPECT_EQ(EnumName(eKind::Gamma), "Gamma");
  EXPECT_EQ(EnumParse<eKind>("Beta"), eKind::Beta);
  EXPECT_EQ(EnumParse<eKind>("None"), eKind::None);
  EXPECT_FALSE(EnumParse<eKind>("beta").has_value());
  EXPECT_EQ(EnumName(static_cast<eKind>(42)), "");
  EXPECT_EQ(EnumName(Holder::ePlace::_09_kit), "_09_kit");
  EXPECT_EQ(EnumParse<Holder::ePlace>("Room"), Holder::ePlace::Room);
}

TEST(RandomTest, SeededSequencesRepeatAndRangesHold) {
  Random a(7), b(7), c(8);
  std::vector<uint32_t> va, vb, vc;
  for (int i = 0; i < 5; ++i) {
    va.push_back(a.Next());
    vb.push_back(b.Next());
    vc.push_back(c.Next());
  }
  EXPECT_EQ(va, vb);
  EXPECT_NE(va, vc);
  Random r(1);
  bool sawMin = false, sawMax = false;
  for (int i = 0; i < 2000; ++i) {
    // The upper bound is exclusive, so the draws are 0 to 3. The fixed seed makes the check for
    // both ends repeatable.
    int v = r.Int(0, 4);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 4);
    sawMin |= v == 0;
    sawMax |= v == 3;
    float f = r.Float(5.0f, 2.0f);  // reversed bounds allowed
    ASSERT_GE(f, 2.0f);
    ASSERT_LE(f, 5.0f);
  }
  EXPECT_TRUE(sawMin && sawMax);
  // An empty range gives back its bound.
  EXPECT_EQ(r.Int(3, 3), 3);
}

TEST(TextTest, Utf16RoundTripAndMalformedInput) {
  std::string s = "a\xC3\xA9\xE3\x81\x82\xF0\x9F\x98\x80";  // a, é, あ, emoji
  auto u = text::Utf8ToUtf16(s);
  // Three characters take one unit each and the emoji takes a surrogate pair: 3 + 2 = 5.
  EXPECT_EQ(u.size(), 5u);
  EXPECT_EQ(text::Utf16ToUtf8(u), s);
  EXPECT_EQ(text::Utf8ToUtf16("\xC3"), std::u16string(1, u'\xFFFD'));
  // An overlong form is rejected byte by byte, so two bad bytes give two replacement characters.
  EXPECT_EQ(text::Utf8ToUtf16("\xC0\x80"), std::u16string(u"\xFFFD\xFFFD"));
  EXPECT_EQ(text::Split("a,,b", ','), (std::vector<std::string>{"a", "", "b"}));
  EXPECT_EQ(text::Trim("  x y\t\r\n"), "x y");
}

using ServicesTest = EngineTest;

TEST_F(ServicesTest, PostedCallbacksRunBetweenFramesInOrder) {
  std::vector<int> out;
  std::thread worker([&] {
    // i is captured by value because the callback runs only after the loop has ended.
    for (int i = 0; i < 3; ++i) E().Post([&out, i] { out.push_back(i); });
  });
  // Joining first shows that the empty list is due to the wait for a frame and not to a slow
  // thread.
  worker.join();
  EXPECT_TRUE(out.empty());
  RunFrames(1);
  EXPECT_EQ(out, (std::vector<int>{0, 1, 2}));
}

TEST_F(ServicesTest, LogHandlersRunOnTheMainThreadAndOtherThreadsLinesBetweenFrames) {
  std::vector<std::pair<std::string, std::thread::id>> seen;
  Log::MessageReceived() += [&seen](const std::string& m, const std::string&, LogType) {
    seen.emplace_back(m, std::this_thread::get_id());
  };
  Log::Info("main");
  std::thread worker([] { Log::Warning("worker"); });
  worker.join();
  ASSERT_EQ(seen.size(), 1u);  // the worker's line waits for the main thread
  RunFrames(1);
  ASSERT_EQ(seen.size(), 2u);
  for (const auto& [message, thread] : seen) {
    SCOPED_TRACE(message);
    EXPECT_EQ(thread, std::this_thread::get_id());
  }
  EXPECT_EQ(seen[1].first, "worker");
}

TEST_F(ServicesTest, OperationCompletesNextFrameWithHandlersInOrder) {
  struct TwoStep : AsyncOperation {
    int calls = 0;
    // Finishes on the second call, so one frame must leave the operation open.
    bool Advance() override { return ++calls == 2; }
  };
  auto op = std::make_shared<TwoStep>();
  std::vector<int> order;
  op->finished += [&](AsyncOperation&) { order.push_back(1); };
  op->finished += [&](AsyncOperation&) { order.push_back(2); };
  StartOperation(op);
  RunFrames(1);
  EXPECT_FALSE(op->done);
  RunFrames(1);
  EXPECT_TRUE(op->done);
  EXPECT_EQ(op->progress, 1.0f);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(ServicesTest, TaskAwaitsOperationAndSeconds) {
  struct Waiter : Component {
    OperationPtr op = std::make_shared<AsyncOperation>();
    std::vector<uint64_t> frames;
    void OnStart() override { StartTask(Run()); }
    Task Run() {
      StartOperation(op);
      co_await op;
      frames.push_back(Clock::Frame());
      co_await Seconds{0.5};
      frames.push_back(Clock::Frame());
    }
  };
  auto w = Node::Create("w")->Add<Waiter>();
  RunFrames(20);
  // Started in frame 1, the operation completes in frame 2's deliveries.
  ASSERT_EQ(w->frames.size(), 2u);
  EXPECT_EQ(w->frames[0], 2u);
  // Half a second is 15 frames of 1/30 s, counted from frame 2: 2 + 15 = 17.
  EXPECT_EQ(w->frames[1], 17u);
}

TEST_F(ServicesTest, NoticesReachActiveEnabledComponentsOnly) {
  struct Pausable : Component {
    std::vector<std::string> seen;
    void OnAppBackground(bool p) override { seen.push_back(p ? "bg" : "fg"); }
    void OnFocusChanged(bool f) override { seen.push_back(f ? "focus" : "blur"); }
  };
  auto on = Node::Create("on")->Add<Pausable>();
  auto off = Node::Create("off")->Add<Pausable>();
  off->SetEnabled(false);
  E().NotifyBackground(true);
  E().NotifyFocus(false);
  // Notices are queued, so nothing arrives before the next frame.
  EXPECT_TRUE(on->seen.empty());
  RunFrames(1);
  EXPECT_EQ(on->seen, (std::vector<std::string>{"bg", "blur"}));
  EXPECT_TRUE(off->seen.empty());
}

TEST_F(ServicesTest, StaticsResetBetweenRuns) {
  g_static = 5;
  Statics::ResetAll();
  EXPECT_EQ(g_static, 0);
}

TEST_F(ServicesTest, ClockCountsFramesAndScalesTime) {
  RunFrames(3);
  EXPECT_EQ(Clock::Frame(), 3u);
  EXPECT_FLOAT_EQ(Clock::UnscaledDelta(), 1.0f / 30);
  Clock::SetScale(0.5f);
  RunFrames(1);
  EXPECT_FLOAT_EQ(Clock::Delta(), 0.5f / 30);
  // Real time ignores the scale: four frames count in full, although the last ran at half speed.
  EXPECT_NEAR(Clock::RealSeconds(), 4.0 / 30, 1e-6);
  E().Step(5.0f);  // a long frame is capped
  EXPECT_FLOAT_EQ(Clock::UnscaledDelta(), 1.0f / 3);
}

TEST_F(ServicesTest, SelfSubscribedComponentIsFreedAfterDestroy) {
  struct SelfListener : Component {
    Delegate<void(int)> changed;
    int seen = 0;
    // The delegate is a member of the component it calls, so a binding that owned its target would
    // keep the component alive through itself.
    void OnCreate() override { changed += BindWeak(this, &SelfListener::On); }
    void On(int v) { seen += v; }
  };
  auto c = Node::Create("n")->Add<SelfListener>();
  c->changed(2);
  EXPECT_EQ(c->seen, 2);
  // Watches the component without owning it, so it can tell when the last owner lets go.
  std::weak_ptr<Object> alive = c->SharedFromThis();
  Destroy(c->node());
  RunFrames(1);
  EXPECT_TRUE(alive.expired());  // no cycle through its own delegate
}

TEST_F(ServicesTest, CompletedOperationLetsGoOfItsHandlers) {
  auto op = std::make_shared<AsyncOperation>();
  auto token = std::make_shared<int>(0);
  std::weak_ptr<int> watch = token;
  op->finished += [token](AsyncOperation&) { ++*token; };
  // Leaves the handler's capture as the only owner. The operation itself is still held by op, so
  // the token can expire only if completion clears the handlers.
  token.reset();
  StartOperation(op);
  RunFrames(1);
  EXPECT_TRUE(op->done);
  EXPECT_TRUE(watch.expired());
}
