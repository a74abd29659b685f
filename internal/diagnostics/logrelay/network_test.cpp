#include "internal/diagnostics/logrelay/network.h"

#include <gtest/gtest.h>

namespace lq::logrelay {
namespace {

std::vector<std::string> Texts(const std::vector<queryEndpoint>& list) {
  std::vector<std::string> out;
  for (const queryEndpoint& e : list) out.push_back(FormatIPv4(e.address) + ":" + std::to_string(e.port));
  return out;
}

TEST(NetworkTest, QueriesGoToBothBroadcastsAndTheWholeSlash24) {
  const ipv4 primary = {192, 168, 1, 37};
  struct Case {
    const char* name;
    ipv4 mask;
    const char* broadcast;
  };
  const Case cases[] = {
      {"/24", {255, 255, 255, 0}, "192.168.1.255"},
      {"/16", {255, 255, 0, 0}, "192.168.255.255"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<ipv4Net> interfaces = {{{127, 0, 0, 1}, {255, 0, 0, 0}}, {primary, c.mask}};
    const ipv4 broadcast = subnetBroadcast(primary, interfaces);
    EXPECT_EQ(FormatIPv4(broadcast), c.broadcast);
    const std::vector<std::string> got = Texts(queryTargets(primary, broadcast, 42425));
    ASSERT_EQ(got.size(), 255u);
    EXPECT_EQ(got[0], "255.255.255.255:42425");
    EXPECT_EQ(got[1], std::string(c.broadcast) + ":42425");
    std::vector<std::string> sweep;
    for (int last = 1; last <= 254; ++last) {
      if (last != 37) sweep.push_back("192.168.1." + std::to_string(last) + ":42425");
    }
    EXPECT_EQ(std::vector<std::string>(got.begin() + 2, got.end()), sweep);
  }
}

TEST(NetworkTest, WithoutAPrimaryAddressOnlyTheLimitedBroadcastIsQueried) {
  EXPECT_EQ(Texts(queryTargets(std::nullopt, {255, 255, 255, 255}, 42425)),
            std::vector<std::string>{"255.255.255.255:42425"});
}

TEST(NetworkTest, SubnetBroadcastNeedsTheInterfaceThatCarriesThePrimaryAddress) {
  EXPECT_EQ(FormatIPv4(subnetBroadcast({10, 1, 2, 3}, {{{10, 1, 2, 4}, {255, 255, 255, 0}}})), "255.255.255.255");
  EXPECT_EQ(FormatIPv4(subnetBroadcast({10, 1, 2, 3}, {})), "255.255.255.255");
  EXPECT_EQ(FormatIPv4(subnetBroadcast({10, 1, 2, 3}, {{{10, 1, 2, 3}, {255, 255, 255, 252}}})), "10.1.2.3");
}

TEST(NetworkTest, RelaysMustSitOnTheMachinesOwnNetworks) {
  const std::vector<ipv4Net> networks = {
      {{127, 0, 0, 1}, {255, 0, 0, 0}}, {{192, 168, 1, 37}, {255, 255, 255, 0}}, {{10, 9, 9, 1}, {255, 255, 255, 255}}};
  struct Case {
    ipv4 source;
    bool accepted;
  };
  const Case cases[] = {
      {{192, 168, 1, 20}, true},   {{192, 168, 1, 37}, true},  {{127, 0, 0, 1}, true}, {{127, 8, 0, 2}, true},
      {{10, 9, 9, 1}, true},       {{192, 168, 2, 20}, false}, {{8, 8, 8, 8}, false},  {{10, 9, 9, 2}, false},
      {{192, 168, 1, 255}, false}, {{192, 168, 1, 0}, false},  {{0, 0, 0, 0}, false},  {{255, 255, 255, 255}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(onLocalNetwork(c.source, networks), c.accepted) << FormatIPv4(c.source);
}

}  // namespace
}  // namespace lq::logrelay
