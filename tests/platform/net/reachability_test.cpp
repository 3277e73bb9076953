// Reachability: the route-table rule, the override and the --network names.
#include <gtest/gtest.h>

#include "platform/net/Reachability.h"
#include "tests/support/EngineFixture.h"

using engine::net::Network;
using engine::net::NetworkReach;

namespace {
// Column layout of Linux's /proc/net/route: tab-separated, with addresses, flags and mask in
// hexadecimal.
constexpr const char* kHeader =
    "Iface\tDestination\tGateway \tFlags\tRefCnt\tUse\tMetric\tMask\t\tMTU\tWindow\tIRTT\n";
std::string Table(const std::string& rows) { return kHeader + rows; }
}  // namespace

// A route counts when its destination is all zeros, its flags have the up bit (1) and its
// interface is in `up` and isn't loopback. Flags 0003 include that bit, 0002 don't. In the first
// case the default route is the second row, so the search must go on past the subnet's row. A
// table without its header loses its only route as the supposed header, and a destination that
// isn't hexadecimal gives false.
TEST(ReachabilityTest, DefaultRouteRule) {
  const std::string route = "eth0\t00000000\t010200C0\t0003\t0\t0\t0\t00000000\t0\t0\t0\n";
  const std::string subnetOnly = "eth0\t000200C0\t00000000\t0001\t0\t0\t0\t00FFFFFF\t0\t0\t0\n";
  const std::string downRoute = "eth0\t00000000\t010200C0\t0002\t0\t0\t0\t00000000\t0\t0\t0\n";
  // Up, with a zero destination and "lo" listed as up in its case, so only the loopback rule can
  // turn it down.
  const std::string loopRoute = "lo\t00000000\t00000000\t0001\t0\t0\t0\t00000000\t0\t0\t0\n";
  struct Case {
    std::string table;
    std::vector<std::string> up;
    bool expected;
  } cases[] = {
      {Table(subnetOnly + route), {"eth0"}, true},
      {Table(route), {"wlan0"}, false},          // the route's interface is not up
      {Table(subnetOnly), {"eth0"}, false},      // no default route
      {Table(downRoute), {"eth0"}, false},       // route not marked up
      {Table(loopRoute), {"lo"}, false},         // loopback never counts
      {Table(""), {"eth0"}, false},
      {route, {"eth0"}, false},                  // the first line is always the header
      {Table("eth0\tzz\t0\t0003\t0\t0\t0\t00000000\n"), {"eth0"}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(Network::HasDefaultRoute(c.table, c.up), c.expected) << c.table;
}

// ParseMode gives an empty optional for an unknown or empty name, so a bad name can't pass for
// NotReachable.
TEST(ReachabilityTest, ModeNamesRoundTrip) {
  for (auto r : {NetworkReach::NotReachable, NetworkReach::CarrierData, NetworkReach::LocalNetwork}) {
    EXPECT_EQ(Network::ParseMode(Network::ModeName(r)), r);
  }
  EXPECT_FALSE(Network::ParseMode("wifi"));
  EXPECT_FALSE(Network::ParseMode(""));
}

class ReachabilityOverrideTest : public wftest::EngineTest {};

// Detect() doesn't report CarrierData, so that value is reached only through an override.
// SimulatedOffline() is about the override being NotReachable.
TEST_F(ReachabilityOverrideTest, OverrideWinsAndDetectionNeverSaysCarrier) {
  EXPECT_NE(Network::Detect(), NetworkReach::CarrierData);
  EXPECT_FALSE(Network::Override());
  for (auto r : {NetworkReach::NotReachable, NetworkReach::CarrierData, NetworkReach::LocalNetwork}) {
    Network::SetOverride(r);
    EXPECT_EQ(Network::Reachability(), r);
    EXPECT_EQ(Network::SimulatedOffline(), r == NetworkReach::NotReachable);
  }
  // Clearing the override returns to detection. The result is compared with Detect() and not with
  // a fixed value, since it depends on the machine.
  Network::SetOverride(std::nullopt);
  EXPECT_EQ(Network::Reachability(), Network::Detect());
}
