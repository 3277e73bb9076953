/*
 * Tells how the machine is connected, from an override if one is set and otherwise from the
 * system's route table. Detection needs a default route on an interface that is up, running and
 * not loopback. The override is one atomic int, so threads can set and read it without a lock.
 */
#include "platform/net/Reachability.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <atomic>
#include <charconv>
#include <fstream>
#include <sstream>

#include "platform/core/Statics.h"

namespace engine::net {
namespace {
// -1: no override, else the NetworkReach value.
std::atomic<int> g_override{-1};
ENGINE_STATICS_RESET([] { g_override = -1; });

constexpr unsigned kRouteUp = 0x1;  // RTF_UP

bool ParseHex(std::string_view s, unsigned long& out) {
  // The whole text must be hex digits: 0003 gives 3, while 00x3 fails because parsing stops at the
  // x.
  auto r = std::from_chars(s.data(), s.data() + s.size(), out, 16);
  return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}

std::vector<std::string> UpInterfaces() {
  std::vector<std::string> out;
  ifaddrs* list = nullptr;
  // On failure the empty list matches no route, so Detect reports NotReachable.
  if (getifaddrs(&list) != 0) return out;
  for (ifaddrs* a = list; a; a = a->ifa_next) {
    if (!a->ifa_name) continue;
    unsigned flags = a->ifa_flags;
    if ((flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK)) out.emplace_back(a->ifa_name);
  }
  freeifaddrs(list);
  return out;
}
}  // namespace

NetworkReach Network::Reachability() {
  if (auto o = Override()) return *o;
  return Detect();
}

NetworkReach Network::Detect() {
  std::ifstream in("/proc/net/route");
  if (!in) return NetworkReach::NotReachable;
  std::stringstream text;
  text << in.rdbuf();
  // Detection never yields CarrierData; Reachability returns that value only from an override.
  return HasDefaultRoute(text.str(), UpInterfaces()) ? NetworkReach::LocalNetwork : NetworkReach::NotReachable;
}

void Network::SetOverride(std::optional<NetworkReach> reach) { g_override = reach ? static_cast<int>(*reach) : -1; }

std::optional<NetworkReach> Network::Override() {
  int v = g_override.load();
  if (v < 0) return std::nullopt;
  return static_cast<NetworkReach>(v);
}

// Looks at the override alone, so with none set a machine that is really offline still attempts
// its requests.
bool Network::SimulatedOffline() { return Override() == NetworkReach::NotReachable; }

std::optional<NetworkReach> Network::ParseMode(std::string_view mode) {
  if (mode == "none") return NetworkReach::NotReachable;
  if (mode == "lan") return NetworkReach::LocalNetwork;
  if (mode == "carrier") return NetworkReach::CarrierData;
  return std::nullopt;
}

std::string_view Network::ModeName(NetworkReach reach) {
  switch (reach) {
    case NetworkReach::NotReachable: return "none";
    case NetworkReach::CarrierData: return "carrier";
    case NetworkReach::LocalNetwork: return "lan";
  }
  return "none";
}

bool Network::HasDefaultRoute(std::string_view routeTable, const std::vector<std::string>& upInterfaces) {
  bool header = true;
  while (!routeTable.empty()) {
    size_t nl = routeTable.find('\n');
    // With no newline left, nl is npos and substr takes the rest, so an unterminated last row is
    // read too.
    std::string_view line = routeTable.substr(0, nl);
    routeTable = nl == std::string_view::npos ? std::string_view{} : routeTable.substr(nl + 1);
    if (header) {  // the column names
      header = false;
      continue;
    }
    // Iface Destination Gateway Flags RefCnt Use Metric Mask ...
    std::vector<std::string_view> cols;
    size_t i = 0;
    // Stops after eight columns because the mask, at index 7, is the last one used; shorter rows
    // are skipped.
    while (i < line.size() && cols.size() < 8) {
      while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
      size_t j = i;
      while (j < line.size() && line[j] != ' ' && line[j] != '\t') ++j;
      if (j > i) cols.push_back(line.substr(i, j - i));
      i = j;
    }
    if (cols.size() < 8) continue;
    unsigned long dest = 1, flags = 0, mask = 1;
    if (!ParseHex(cols[1], dest) || !ParseHex(cols[3], flags) || !ParseHex(cols[7], mask)) continue;
    // A default route has destination 0 and mask 0. A row for eth0 with destination 00000000,
    // flags 0003 and mask 00000000 passes, as 3 contains the up bit, and then counts only if eth0
    // is in upInterfaces.
    if (dest != 0 || mask != 0 || !(flags & kRouteUp) || cols[0] == "lo") continue;
    for (const auto& name : upInterfaces) {
      if (name == cols[0]) return true;
    }
  }
  return false;
}

}  // namespace engine::net
