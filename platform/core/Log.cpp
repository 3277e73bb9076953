#include "platform/core/Log.h"

#include <cstdio>
#include <mutex>

namespace engine {
namespace {
std::mutex g_mutex;
bool g_enabled = true;
bool g_forced = false;
bool g_echo = true;
Log::MessageHandler g_handlers;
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
  if (!g_enabled && !g_forced) return;
  std::string msg(message), st(stack);
  {
    std::lock_guard lock(g_mutex);
    if (g_echo) std::fprintf(stderr, "[%s] %s\n", LogTypeName(type), msg.c_str());
  }
  g_handlers.Invoke(msg, st, type);
}

void Log::SetEnabled(bool on) { g_enabled = on; }
bool Log::IsEnabled() { return g_enabled || g_forced; }
void Log::SetForced(bool on) { g_forced = on; }
void Log::SetEcho(bool on) { g_echo = on; }
Log::MessageHandler& Log::MessageReceived() { return g_handlers; }

}  // namespace engine
