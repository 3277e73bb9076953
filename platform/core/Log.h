#pragma once
// The engine log: five message types, a global output switch and a message event.
#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Delegate.h"

namespace engine {

enum class LogType : int { Log = 0, Warning, Error, Assert, Exception };

const char* LogTypeName(LogType t);

class Log {
 public:
  // message, stack trace (source location text), type. Handlers run on the main thread:
  // a message written on another thread reaches them between frames (phase 3). With no
  // engine running there is no main loop, and they run on the writing thread.
  using MessageHandler = Delegate<void(const std::string&, const std::string&, LogType)>;
  // Hands a call to the main thread's queue.
  using Poster = std::function<void(std::function<void()>)>;

  static void Write(LogType type, std::string_view message, std::string_view stack = {});

  template <typename... A>
  static void Info(fmt::format_string<A...> f, A&&... a) {
    Write(LogType::Log, fmt::format(f, std::forward<A>(a)...));
  }
  template <typename... A>
  static void Warning(fmt::format_string<A...> f, A&&... a) {
    Write(LogType::Warning, fmt::format(f, std::forward<A>(a)...));
  }
  template <typename... A>
  static void Error(fmt::format_string<A...> f, A&&... a) {
    Write(LogType::Error, fmt::format(f, std::forward<A>(a)...));
  }

  // Output off: nothing is printed and the message event does not fire.
  static void SetEnabled(bool on);
  static bool IsEnabled();
  // Keeps output on whatever the game asks (the --log development switch).
  static void SetForced(bool on);
  // Whether messages also go to stderr (tests keep the event but silence the stream).
  static void SetEcho(bool on);
  // The lowest type that reaches stderr: Warning by default, so a failed save or a broken
  // file is seen without --log, even with output off; --log lowers it to Log (plain
  // messages still only while output is on).
  static void SetEchoLevel(LogType lowest);

  static MessageHandler& MessageReceived();

  // Called on the main thread by the engine while it lives (empty to clear): the thread
  // the handlers run on and how calls from other threads get there.
  static void SetMainThread(Poster post);
};

}  // namespace engine
