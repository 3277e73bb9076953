// Which addresses may leave the game.
#include <cctype>
#include <string>

#include "platform/device/Device.h"

namespace engine::device {
namespace {

constexpr size_t kMaxUrl = 2048;

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  if (s.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
  }
  return true;
}

bool SafeChars(std::string_view s) {
  for (unsigned char c : s) {
    if (c <= 0x20 || c >= 0x7f || c == '"' || c == '\'' || c == '\\' || c == '<' || c == '>' || c == '`') return false;
  }
  return true;
}

bool ValidHost(std::string_view rest) {
  const size_t end = rest.find_first_of("/?#");
  std::string_view host = rest.substr(0, end);
  if (const size_t colon = host.rfind(':'); colon != std::string_view::npos) {
    std::string_view port = host.substr(colon + 1);
    if (port.empty() || port.size() > 5) return false;
    int n = 0;
    for (char c : port) {
      if (!std::isdigit(static_cast<unsigned char>(c))) return false;
      n = n * 10 + (c - '0');
    }
    if (n < 1 || n > 65535) return false;
    host = host.substr(0, colon);
  }
  if (host.empty() || host.front() == '.' || host.front() == '-') return false;
  for (char c : host) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '-') return false;
  }
  return true;
}

}  // namespace

std::optional<std::string> ResolveUrl(std::string_view url, std::string_view storeHost) {
  if (url.empty() || url.size() > kMaxUrl || !SafeChars(url)) return std::nullopt;
  for (std::string_view scheme : {std::string_view("http://"), std::string_view("https://")}) {
    if (StartsWithNoCase(url, scheme)) {
      if (!ValidHost(url.substr(scheme.size()))) return std::nullopt;
      return std::string(url);
    }
  }
  constexpr std::string_view kMarket = "market://details?id=";
  if (StartsWithNoCase(url, kMarket)) {
    std::string_view id = url.substr(kMarket.size());
    id = id.substr(0, id.find('&'));
    if (id.empty() || id.size() > 255) return std::nullopt;
    for (char c : id) {
      if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_') return std::nullopt;
    }
    if (!ValidHost(storeHost) || storeHost.find_first_of("/?#") != std::string_view::npos) return std::nullopt;
    return "https://" + std::string(storeHost) + "/store/apps/details?id=" + std::string(id);
  }
  return std::nullopt;
}

}  // namespace engine::device
