#pragma once
// The engine log: five message types, a global output switch and a message event.
#include <fmt/format.h>

#include <string>
#include <string_view>

#include "platform/core/Delegate.h"

namespace engine {

enum class LogType : int { Log = 0, Warning, Error, Assert, Exception };

const char* LogTypeName(LogType t);

class Log {
 public:
  // message, stack trace (source location text), type; raised on the calling thread.
  using MessageHandler = Delegate<void(const std::string&, const std::string&, LogType)>;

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

  static MessageHandler& MessageReceived();
};

}  // namespace engine
