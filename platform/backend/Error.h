#pragma once
// Answers of the backend: none, a service error with its code text, or a network
// failure (offline, or the device reports no network).
#include <string>
#include <string_view>

namespace engine::backend {

namespace codes {
inline constexpr std::string_view kBadRequest = "E400001";    // malformed or invalid input
inline constexpr std::string_view kUnauthorized = "E401001";  // no session, bad credentials
inline constexpr std::string_view kForbidden = "E403001";     // the access list refuses
inline constexpr std::string_view kNotFound = "E404001";      // no such record, user or file
inline constexpr std::string_view kDuplicate = "E409001";     // a unique value is taken
inline constexpr std::string_view kTooMany = "E429001";       // too many misses; wait and ask again
inline constexpr std::string_view kServerError = "E500001";   // the service failed
}  // namespace codes

enum class ErrorKind : int { None = 0, Service, Network };

struct Error {
  ErrorKind kind = ErrorKind::None;
  std::string code;  // the service code; empty for None and Network
  std::string message;

  static Error None() { return {}; }
  static Error Service(std::string_view code, std::string message) {
    return {ErrorKind::Service, std::string(code), std::move(message)};
  }
  static Error Network(std::string message) { return {ErrorKind::Network, {}, std::move(message)}; }

  bool Failed() const { return kind != ErrorKind::None; }
  explicit operator bool() const { return Failed(); }
  bool Is(std::string_view c) const { return kind == ErrorKind::Service && code == c; }
  bool IsNetwork() const { return kind == ErrorKind::Network; }
  // "E404001: no such file", "network: offline" or "none", for logs.
  std::string ToString() const {
    if (kind == ErrorKind::None) return "none";
    return (kind == ErrorKind::Network ? std::string("network") : code) + ": " + message;
  }
};

template <typename T>
struct Result {
  Error error;
  T value{};
  bool Ok() const { return !error.Failed(); }
};

}  // namespace engine::backend
