#pragma once
// A backend user with a retrying log-in: up to RETRY_NUM attempts, one frame apart.
#include <string>

#include "platform/backend/Client.h"
#include "platform/backend/Objects.h"

class zorvNCMBUser : public engine::backend::User {
 public:
  static constexpr int RETRY_NUM = 5;

  // The callback gets no error on success, else the last attempt's error; it comes on
  // the main thread between frames. One retrying log-in runs at a time: a second call
  // while one runs is refused with E400001 and leaves the running one alone.
  static void LogInAsyncRetry(std::string name, std::string password, engine::backend::Done callback);
  static bool IsRunning() { return static_cast<bool>(m_CallBack); }

  inline static engine::backend::Done m_CallBack;
  inline static int m_RetryNum = 0;
  inline static std::string m_Name;
  inline static std::string m_Password;

 private:
  static void Attempt();
  static void OnAnswer(const engine::backend::Error& error);
};
