#pragma once
// Coroutine tasks: "resumed once per frame", "wait one frame", "wait for the end of the
// frame", waits on time, conditions and operations, and nested tasks.
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

#include "platform/core/Operation.h"

namespace engine {

class Task {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle h) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    std::coroutine_handle<> continuation;
    uint64_t root = 0;  // id of the root task this coroutine runs under
    Task get_return_object() { return Task(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };

  Task() = default;
  explicit Task(Handle h) : m_h(h) {}
  Task(Task&& o) noexcept : m_h(std::exchange(o.m_h, {})) {}
  Task& operator=(Task&& o) noexcept {
    if (this != &o) {
      Reset();
      m_h = std::exchange(o.m_h, {});
    }
    return *this;
  }
  Task(const Task&) = delete;
  ~Task() { Reset(); }

  bool Valid() const { return bool(m_h); }
  bool Done() const { return !m_h || m_h.done(); }
  Handle Release() { return std::exchange(m_h, {}); }

  // Awaiting a task nests it: the child starts at once and the parent resumes in the
  // same phase when the child ends.
  bool await_ready() const noexcept { return !m_h || m_h.done(); }
  std::coroutine_handle<> await_suspend(Handle parent) noexcept {
    m_h.promise().continuation = parent;
    m_h.promise().root = parent.promise().root;
    return m_h;
  }
  void await_resume() const noexcept {}

 private:
  void Reset() {
    if (m_h) m_h.destroy();
    m_h = {};
  }
  Handle m_h;
};

namespace detail {
enum class WaitKind { NextFrame, EndOfFrame, Condition };
void SuspendTask(Task::Handle h, WaitKind kind, std::function<bool()> ready);
double ScaledNow();
double RealNow();
}  // namespace detail

// Resumes in the next frame's task phase.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) { detail::SuspendTask(h, detail::WaitKind::NextFrame, {}); }
  void await_resume() const noexcept {}
};

// Resumes after this frame has been drawn.
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) { detail::SuspendTask(h, detail::WaitKind::EndOfFrame, {}); }
  void await_resume() const noexcept {}
};

// Scaled seconds: stops while the time scale is 0.
struct Seconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) {
    double due = detail::ScaledNow() + seconds;
    detail::SuspendTask(h, detail::WaitKind::Condition, [due] { return detail::ScaledNow() >= due; });
  }
  void await_resume() const noexcept {}
};

struct RealSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Task::Handle h) {
    double due = detail::RealNow() + seconds;
    detail::SuspendTask(h, detail::WaitKind::Condition, [due] { return detail::RealNow() >= due; });
  }
  void await_resume() const noexcept {}
};

// Tested once per frame in the task phase. With g++ 12, write `Until u{pred}; co_await u;`
// inside if/else branches: a temporary awaiter there has its predicate destroyed twice.
struct Until {
  std::function<bool()> pred;
  bool await_ready() const { return false; }
  void await_suspend(Task::Handle h) { detail::SuspendTask(h, detail::WaitKind::Condition, pred); }
  void await_resume() const noexcept {}
};

struct While {
  std::function<bool()> pred;
  bool await_ready() const { return false; }
  void await_suspend(Task::Handle h) {
    auto p = pred;
    detail::SuspendTask(h, detail::WaitKind::Condition, [p] { return !p(); });
  }
  void await_resume() const noexcept {}
};

// co_await an operation: resumes in the task phase after the operation completed.
struct OperationAwaiter {
  OperationPtr op;
  bool await_ready() const noexcept { return !op || op->done; }
  void await_suspend(Task::Handle h) {
    auto o = op;
    detail::SuspendTask(h, detail::WaitKind::Condition, [o] { return o->done; });
  }
  void await_resume() const noexcept {}
};
inline OperationAwaiter operator co_await(OperationPtr op) { return OperationAwaiter{std::move(op)}; }
template <typename T, typename = std::enable_if_t<std::is_base_of_v<AsyncOperation, T>>>
OperationAwaiter operator co_await(std::shared_ptr<T> op) {
  return OperationAwaiter{std::static_pointer_cast<AsyncOperation>(std::move(op))};
}

}  // namespace engine
