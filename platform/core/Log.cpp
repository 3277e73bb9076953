/*
 * Sends a message to two outputs decided separately, stderr and the handlers. Write checks the
 * switches, prints under the mutex, and then either queues the handler call through the poster or
 * makes it in place, depending on the calling thread. The setters only change the variables that
 * Write reads on its next call.
 */
#include "platform/core/Log.h"

#include <cstdio>
#include <mutex>
#include <thread>

namespace engine {
namespace {
std::mutex g_mutex;
bool g_enabled = true;
bool g_forced = false;
bool g_echo = true;
LogType g_echoLevel = LogType::Warning;
Log::MessageHandler g_handlers;
Log::Poster g_post;  // guarded by g_mutex
std::thread::id g_mainThread;
}  // namespace

const char* LogTypeName(LogType t) {
  switch (t) {
    case LogType::Log: return "Log";
    case LogType::Warning: return "Warning";
    case LogType::Error: return "Error";
    case LogType::Assert: return "Assert";
    case LogType::Exception: return "Exception";
  }
  return "Log";
}

void Log::Write(LogType type, std::string_view message, std::string_view stack) {
  const bool on = g_enabled || g_forced;
  // Warnings and worse reach stderr even while the game has output off.
  const bool echo = g_echo && type >= g_echoLevel && (on || type >= LogType::Warning);
  if (!on && !echo) return;
  // Owned copies, because a posted call can run after the caller's text is gone.
  std::string msg(message), st(stack);
  {
    std::lock_guard lock(g_mutex);
    if (echo) std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), msg.c_str());
    // A message that was only echoed ends here: with output off, an Error is printed but no
    // handler sees it.
    if (!on) return;
    // Posted under the lock, so the engine cannot go while its queue is being used.
    if (g_post && std::this_thread::get_id() != g_mainThread) {
      g_post([msg = std::move(msg), st = std::move(st), type] { g_handlers.Invoke(msg, st, type); });
      return;
    }
  }
  // Outside the lock, since g_mutex is not recursive and a handler that logs comes back into
  // Write.
  g_handlers.Invoke(msg, st, type);
}

void Log::SetMainThread(Poster post) {
  std::lock_guard lock(g_mutex);
  g_post = std::move(post);
  g_mainThread = std::this_thread::get_id();
}

void Log::SetEnabled(bool on) { g_enabled = on; }
bool Log::IsEnabled() { return g_enabled || g_forced; }
void Log::SetForced(bool on) { g_forced = on; }
void Log::SetEcho(bool on) { g_echo = on; }
void Log::SetEchoLevel(LogType lowest) { g_echoLevel = lowest; }
Log::MessageHandler& Log::MessageReceived() { return g_handlers; }

}  // namespace engine
