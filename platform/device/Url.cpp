// Which addresses may leave the game, read with the network module's URL parser.
#include <cctype>
#include <string>

#include "platform/device/Device.h"
#include "platform/net/Url.h"

namespace engine::device {
namespace {

constexpr size_t kMaxUrl = 2048;
constexpr std::string_view kStoreId = "id=";

// The opener takes the address as one argument; quotes and angle brackets never reach it.
bool SafeChars(std::string_view s) {
  for (unsigned char c : s) {
    if (c <= 0x20 || c >= 0x7f || c == '"' || c == '\'' || c == '\\' || c == '<' || c == '>' || c == '`') return false;
  }
  return true;
}

bool ValidStoreId(std::string_view id) {
  if (id.empty() || id.size() > 255) return false;
  for (char c : id) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_') return false;
  }
  return true;
}

// A bare host with an optional port, as the store's web address is set.
bool ValidStoreHost(std::string_view host) {
  if (host.find_first_of("/?#") != std::string_view::npos) return false;
  auto u = net::ParseUrl("https://" + std::string(host));
  return u && u->path == "/" && u->query.empty();
}

}  // namespace

std::optional<std::string> ResolveUrl(std::string_view url, std::string_view storeHost) {
  if (url.size() > kMaxUrl || !SafeChars(url)) return std::nullopt;
  auto u = net::ParseUrl(url);
  if (!u) return std::nullopt;
  if (u->scheme == "http" || u->scheme == "https") return std::string(url);
  // "market://details?id=X" is the store's page for X.
  if (u->scheme != "market" || u->host != "details" || u->path != "/" || !u->query.starts_with(kStoreId)) {
    return std::nullopt;
  }
  std::string_view id = std::string_view(u->query).substr(kStoreId.size());
  id = id.substr(0, id.find('&'));
  if (!ValidStoreId(id) || !ValidStoreHost(storeHost)) return std::nullopt;
  return "https://" + std::string(storeHost) + "/store/apps/details?id=" + std::string(id);
}

}  // namespace engine::device
