#pragma once
// Whether the device can reach a network, answered at once. This machine never reports
// carrier data; the override (tests, the app's --network) wins over detection.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::net {

enum class NetworkReach : int { NotReachable = 0, CarrierData = 1, LocalNetwork = 2 };

class Network {
 public:
  // The override when one is set, else Detect().
  static NetworkReach Reachability();
  // Local network when the default route leaves through a non-loopback interface that
  // is up (/proc/net/route and the interface flags); otherwise not reachable.
  static NetworkReach Detect();

  static void SetOverride(std::optional<NetworkReach> reach);
  static std::optional<NetworkReach> Override();
  // Simulated offline: the override says not reachable. In-process stand-ins follow
  // this rather than detection, so runs do not depend on the machine's network.
  static bool SimulatedOffline();

  // "none", "lan", "carrier" (the --network values); nullopt for anything else.
  static std::optional<NetworkReach> ParseMode(std::string_view mode);
  static std::string_view ModeName(NetworkReach reach);

  // True when the route table text (the /proc/net/route form) holds an up default
  // route through one of `upInterfaces` other than "lo".
  static bool HasDefaultRoute(std::string_view routeTable, const std::vector<std::string>& upInterfaces);
};

}  // namespace engine::net
