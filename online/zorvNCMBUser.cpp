/*
 * Runs one log-in at a time and repeats it after a failure. The request's state is static, and the
 * stored callback doubles as the running flag: LogInAsyncRetry fills the state, Attempt sends it,
 * and OnAnswer either posts Attempt again or clears everything and reports.
 */
#include "online/zorvNCMBUser.h"

#include "platform/backend/Backend.h"
#include "platform/core/Engine.h"
#include "platform/core/Statics.h"

namespace {

void Clear() {
  zorvNCMBUser::m_CallBack = nullptr;
  zorvNCMBUser::m_RetryNum = 0;
  zorvNCMBUser::m_Name.clear();
  zorvNCMBUser::m_Password.clear();
}
ENGINE_STATICS_RESET([] { Clear(); });

}  // namespace

void zorvNCMBUser::LogInAsyncRetry(std::string name, std::string password, engine::backend::Done callback) {
  // An empty callback would make IsRunning false during the log-in, so a do-nothing one takes its
  // place.
  if (!callback) callback = [](const engine::backend::Error&) {};
  if (IsRunning()) {
    engine::Engine::Current().Post([cb = std::move(callback)] {
      cb(engine::backend::Error::Service(engine::backend::codes::kBadRequest, "a retrying log-in is running"));
    });
    return;
  }
  m_CallBack = std::move(callback);
  m_RetryNum = 0;
  m_Name = std::move(name);
  m_Password = std::move(password);
  Attempt();
}

void zorvNCMBUser::Attempt() { engine::backend::Backend::Instance().LogIn(m_Name, m_Password, &OnAnswer); }

void zorvNCMBUser::OnAnswer(const engine::backend::Error& error) {
  // Failures 1 to 4 post another attempt; the fifth makes the count 5 and is reported.
  if (error.Failed() && ++m_RetryNum < RETRY_NUM) {
    // A frame's wait instead of blocking the main thread.
    engine::Engine::Current().Post(&Attempt);
    return;
  }
  // Cleared before the call, so the callback may start another log-in.
  engine::backend::Done cb = std::move(m_CallBack);
  Clear();
  cb(error);
}
