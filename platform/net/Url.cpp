/*
 * Splits address text into a Url with libcurl, then refuses forms that curl would accept or
 * repair. ParseUrl checks the raw text first, reads the pieces out of one curl handle, and finally
 * compares the authority as written with one rebuilt from the parsed host and port. Its refusals,
 * including an unavailable curl library, come back as nullopt.
 */
#include "platform/net/Url.h"

#include <cctype>
#include <charconv>
#include <memory>

#include "platform/net/CurlLibrary.h"

namespace engine::net {
namespace {

bool IsAlnum(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; }

std::string Lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Bytes no address of ours carries; curl would take some of them.
bool PlainText(std::string_view text) {
  for (char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 0x20 || u == 0x7f || c == '\\') return false;
  }
  return true;
}

// Needs no null check on Curl(): ParseUrl creates a handle only after Curl() returned non-null,
// and unique_ptr skips null handles.
struct Handle {
  void operator()(CURLU* h) const { Curl()->url_cleanup(h); }
};

// Curl allocates the value, so it is copied and released with curl's own free. An error and an
// absent part both give nullopt. Flags of 0 ask for no default port, so a port appears only when
// written.
std::optional<std::string> Part(CURLU* h, CURLUPart part) {
  char* value = nullptr;
  if (Curl()->url_get(h, part, &value, 0) != CURLUE_OK || !value) return std::nullopt;
  std::string out(value);
  Curl()->free(value);
  return out;
}

}  // namespace

bool IsValidHost(std::string_view host) {
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') {
    // Checks only the characters between the brackets, not the IPv6 structure: "[::1]" passes,
    // "[]" does not.
    const std::string_view inner = host.substr(1, host.size() - 2);
    if (inner.empty()) return false;
    for (char c : inner) {
      if (!std::isxdigit(static_cast<unsigned char>(c)) && c != ':' && c != '.') return false;
    }
    return true;
  }
  if (host.empty() || host.front() == '.' || host.front() == '-') return false;
  for (char c : host) {
    if (!IsAlnum(c) && c != '.' && c != '-' && c != '_') return false;
  }
  return true;
}

std::optional<Url> ParseUrl(std::string_view text) {
  if (text.empty() || text.size() > kMaxUrlLength || !PlainText(text)) return std::nullopt;
  if (!std::isalpha(static_cast<unsigned char>(text.front()))) return std::nullopt;
  const CurlLibrary* curl = Curl();
  if (!curl) return std::nullopt;
  std::unique_ptr<CURLU, Handle> h(curl->url());
  if (!h) return std::nullopt;
  // Curl wants a terminated string, which a view need not be. PlainText has already refused NUL
  // bytes, so c_str() cannot cut the text short.
  const std::string whole(text);
  // The flag admits schemes curl cannot transfer, so callers must check the scheme themselves.
  if (curl->url_set(h.get(), CURLUPART_URL, whole.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) return std::nullopt;
  auto scheme = Part(h.get(), CURLUPART_SCHEME);
  auto host = Part(h.get(), CURLUPART_HOST);
  if (!scheme || !host || !IsValidHost(*host)) return std::nullopt;
  if (Part(h.get(), CURLUPART_USER) || Part(h.get(), CURLUPART_PASSWORD) || Part(h.get(), CURLUPART_OPTIONS) ||
      Part(h.get(), CURLUPART_ZONEID)) {
    return std::nullopt;
  }
  Url url;
  url.scheme = Lower(*scheme);
  url.host = Lower(*host);
  const auto port = Part(h.get(), CURLUPART_PORT);
  if (port) {
    int p = 0;
    const auto [end, ec] = std::from_chars(port->data(), port->data() + port->size(), p);
    if (ec != std::errc{} || end != port->data() + port->size() || p < 1 || p > 65535) return std::nullopt;
    url.port = p;
  }
  // curl forgives a missing slash ("https:/host"), an empty authority ("https:///p") and
  // an empty port ("host:/"): the authority as written must be exactly host[:port].
  if (text.size() <= scheme->size() || text[scheme->size()] != ':') return std::nullopt;
  const std::string_view rest = text.substr(scheme->size() + 1);
  if (!rest.starts_with("//")) return std::nullopt;
  const std::string_view authority = rest.substr(2, rest.find_first_of("/?#", 2) - 2);
  if (Lower(authority) != url.host + (port ? ":" + *port : "")) return std::nullopt;
  url.path = Part(h.get(), CURLUPART_PATH).value_or("/");
  if (url.path.empty()) url.path = "/";
  url.query = Part(h.get(), CURLUPART_QUERY).value_or("");
  return url;
}

}  // namespace engine::net
