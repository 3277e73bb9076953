#pragma once
// Absolute URLs as the HTTP client accepts them: scheme, host, optional port, path
// and query. Anything unusual (user info, spaces, control bytes) is refused.
#include <optional>
#include <string>
#include <string_view>

namespace engine::net {

struct Url {
  std::string scheme;  // lower case
  std::string host;    // lower case; IPv6 literals keep their brackets
  int port = -1;       // -1 when not given
  std::string path;    // starts with "/"; "/" when empty
  std::string query;   // without the "?"; the fragment is dropped
};

inline constexpr size_t kMaxUrlLength = 8192;

std::optional<Url> ParseUrl(std::string_view text);

}  // namespace engine::net
