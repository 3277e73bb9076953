/*
 * Keeps a process-wide table from lower-cased host name to handler, guarded by one mutex. Has and
 * Find first run the registrations put off with Defer, so a host registered that way is found by
 * the same call. One counter numbers both handlers and deferred work.
 */
#include "platform/net/Hosts.h"

#include <cctype>
#include <map>
#include <mutex>

#include "platform/core/Statics.h"

namespace engine::net::hosts {
namespace {
struct Entry {
  uint64_t token;
  HostHandler handler;
};
struct Registry {
  std::mutex mutex;
  std::map<std::string, Entry, std::less<>> hosts;
  std::map<uint64_t, std::function<void()>> deferred;
  // Incremented before use, so tokens start at 1 and leave 0 free as the value that matches
  // whatever is registered.
  uint64_t next = 0;
};
// Never destroyed: stand-ins held in other statics unregister during exit.
Registry& R() {
  static auto* r = new Registry;
  return *r;
}
ENGINE_STATICS_RESET([] { Clear(); });

std::string Key(std::string_view host) {
  std::string k(host);
  for (char& c : k) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return k;
}
// Outside the lock: a resolver registers its host.
void ResolveDeferred() {
  std::map<uint64_t, std::function<void()>> due;
  {
    std::lock_guard lock(R().mutex);
    if (R().deferred.empty()) return;
    // Swapping the map out makes each resolver run once, in token order, with the mutex free for
    // the Register call it makes.
    due.swap(R().deferred);
  }
  for (auto& [token, resolve] : due) resolve();
}
}  // namespace

uint64_t Defer(std::function<void()> resolve) {
  std::lock_guard lock(R().mutex);
  uint64_t token = ++R().next;
  R().deferred.emplace(token, std::move(resolve));
  return token;
}

void CancelDeferred(uint64_t token) {
  std::lock_guard lock(R().mutex);
  R().deferred.erase(token);
}

uint64_t Register(std::string_view host, HostHandler handler) {
  std::lock_guard lock(R().mutex);
  uint64_t token = ++R().next;
  R().hosts[Key(host)] = Entry{token, std::move(handler)};
  return token;
}

void Unregister(std::string_view host, uint64_t token) {
  std::lock_guard lock(R().mutex);
  auto it = R().hosts.find(Key(host));
  // A replaced owner cannot remove its successor: after tokens 1 and 2 for the same host,
  // Unregister with 1 leaves the entry in place.
  if (it != R().hosts.end() && (token == 0 || it->second.token == token)) R().hosts.erase(it);
}

bool Has(std::string_view host) {
  ResolveDeferred();
  std::lock_guard lock(R().mutex);
  return R().hosts.contains(Key(host));
}

std::optional<HostHandler> Find(std::string_view host) {
  ResolveDeferred();
  std::lock_guard lock(R().mutex);
  auto it = R().hosts.find(Key(host));
  if (it == R().hosts.end()) return std::nullopt;
  // Returns a copy, so the caller runs the handler after the lock is released and the handler may
  // itself register hosts.
  return it->second.handler;
}

void Clear() {
  std::lock_guard lock(R().mutex);
  R().hosts.clear();
  R().deferred.clear();
}

}  // namespace engine::net::hosts
