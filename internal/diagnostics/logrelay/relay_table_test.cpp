#include "internal/diagnostics/logrelay/relay_table.h"

#include <gtest/gtest.h>

namespace lq::logrelay {
namespace {

using namespace std::chrono_literals;

const relayClock::time_point t0{};

TEST(RelayTableTest, NewAndRenamedRelaysAreChangesARepeatOnlyRefreshes) {
  relayTable table(5s, 64);
  EXPECT_TRUE(table.Announce("192.168.1.20:9999", "a", t0));
  EXPECT_FALSE(table.Announce("192.168.1.20:9999", "a", t0 + 1s));
  EXPECT_EQ(table.Ranked().at(0).LastSeen, t0 + 1s);
  EXPECT_TRUE(table.Announce("192.168.1.20:9999", "b", t0 + 2s));
  EXPECT_EQ(table.Ranked().at(0).HostName, "b");
}

TEST(RelayTableTest, RanksByAddressText) {
  relayTable table(5s, 64);
  table.Announce("10.0.0.2:5000", "", t0);
  table.Announce("10.0.0.10:5000", "", t0);
  table.Announce("192.168.1.9:9000", "", t0);
  table.Announce("192.168.1.10:9000", "", t0);
  std::vector<std::string> order;
  for (const RelayEndpoint& r : table.Ranked()) order.push_back(r.Addr);
  EXPECT_EQ(order,
            (std::vector<std::string>{"10.0.0.10:5000", "10.0.0.2:5000", "192.168.1.10:9000", "192.168.1.9:9000"}));
}

// Expiry passes run every 2 s at a phase unrelated to the announce: the
// relay goes more than 5 and at most 7 seconds after it was last heard.
TEST(RelayTableTest, ASilentRelayGoesBetweenFiveAndSevenSecondsAfterItsLastAnnounce) {
  for (auto phase : {0ms, 1ms, 500ms, 999ms, 1000ms, 1999ms}) {
    SCOPED_TRACE(phase.count());
    relayTable table(5s, 64);
    table.Announce("127.0.0.1:9999", "", t0);
    relayClock::time_point pass = t0 + phase;
    while (!table.Expire(pass)) {
      ASSERT_EQ(table.Ranked().size(), 1u);
      pass += 2s;
    }
    EXPECT_GT(pass - t0, 5s);
    EXPECT_LE(pass - t0, 7s);
    EXPECT_TRUE(table.Ranked().empty());
  }
}

TEST(RelayTableTest, ANoisyNetworkCannotGrowTheTablePastItsCapacity) {
  relayTable table(5s, 2);
  EXPECT_TRUE(table.Announce("192.168.1.20:1", "", t0));
  EXPECT_TRUE(table.Announce("192.168.1.20:2", "", t0));
  EXPECT_FALSE(table.Announce("192.168.1.20:3", "", t0));
  EXPECT_FALSE(table.Announce("192.168.1.20:1", "", t0 + 1s)) << "a known relay is still refreshed";
  EXPECT_EQ(table.Ranked().size(), 2u);
}

}  // namespace
}  // namespace lq::logrelay
