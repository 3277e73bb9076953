/*
 * Hands the waits of coroutine tasks to the current engine and passes control on when a task ends.
 */
#include "platform/core/Task.h"

#include <fmt/format.h>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace engine {

std::coroutine_handle<> Task::FinalAwaiter::await_suspend(Handle h) noexcept {
  // Returning the parent's handle resumes it without growing the stack; a task without one returns
  // to its resumer.
  if (auto c = h.promise().continuation) return c;
  return std::noop_coroutine();
}

void Task::promise_type::unhandled_exception() {
  // Rethrown to learn its type; it stops here, so an awaiting parent continues normally.
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Write(LogType::Exception, fmt::format("task: {}", e.what()));
  } catch (...) {
    Log::Write(LogType::Exception, "task: unknown exception");
  }
}

namespace detail {
void SuspendTask(Task::Handle h, WaitKind kind, std::function<bool()> ready) {
  Engine::Current().Suspend(h, kind, std::move(ready));
}
double ScaledNow() { return Engine::Current().Time().elapsed; }
double RealNow() { return Engine::Current().Time().realSeconds; }
}  // namespace detail

}  // namespace engine
