#pragma once
// Absolute URLs, parsed by libcurl's URL API: scheme, host, optional port, path and
// query. Anything unusual (user info, an empty authority or port, spaces, control bytes,
// a host outside the plain name rule) is refused. The HTTP client and the device's URL
// opener both read addresses through here.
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

// A host as addresses may name it: letters, digits, '.', '-' and '_', not starting with
// '.' or '-'; or an IPv6 literal in brackets.
bool IsValidHost(std::string_view host);

}  // namespace engine::net
