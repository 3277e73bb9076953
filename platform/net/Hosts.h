#pragma once
// In-process hosts: stand-ins (the backend's public files, the native-ad endpoint)
// answer requests for their host name without sockets. Process-wide; handlers run on
// the main thread between frames.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/crypto/Bytes.h"

namespace engine::net {

struct HostRequest {
  std::string host;   // lower case
  std::string path;   // as sent, starting with "/", not decoded
  std::string query;  // without the "?", not decoded
};

struct HostResponse {
  int status = 200;
  crypto::Bytes body;

  static HostResponse Text(int status, std::string_view text) {
    auto b = crypto::AsBytes(text);
    return {status, crypto::Bytes(b.begin(), b.end())};
  }
};

using HostHandler = std::function<HostResponse(const HostRequest&)>;

namespace hosts {
// Registers (or replaces) the handler of a host; returns a token for Unregister.
uint64_t Register(std::string_view host, HostHandler handler);
// Removes the host when `token` is its current registration (0 removes it whatever).
void Unregister(std::string_view host, uint64_t token = 0);
// A registration that needs work first (an address to parse, which loads the HTTP
// library): `resolve` runs once, before the first lookup that follows, and registers
// what it will. Returns a token for CancelDeferred.
uint64_t Defer(std::function<void()> resolve);
void CancelDeferred(uint64_t token);
bool Has(std::string_view host);
std::optional<HostHandler> Find(std::string_view host);
void Clear();
}  // namespace hosts

}  // namespace engine::net
