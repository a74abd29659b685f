#include "internal/diagnostics/logrelay/discoverer.h"

#include <gtest/gtest.h>

#include <atomic>

#include "internal/diagnostics/logrelay/announce.h"
#include "internal/diagnostics/logrelay/loopback_udp_test_util.h"

// Every discoverer here queries only a socket of the test on the loopback
// address: the real broadcast and neighbour lists never run in the host's
// network.
namespace lq::logrelay {
namespace {

using namespace std::chrono_literals;
using testing::FreePort;
using testing::LoopbackUdp;
using testing::WaitFor;

class DiscovererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    options_.port = FreePort();
    options_.queryTo = {{{127, 0, 0, 1}, relay_.Port()}};
    options_.period = 50ms;
    options_.now = [this] { return relayClock::now() + std::chrono::milliseconds(skew_.load()); };
  }
  std::unique_ptr<Discoverer> Start() {
    base::Result<std::unique_ptr<Discoverer>> d = NewDiscoverer(options_);
    if (!d) ADD_FAILURE() << d.error().Text();
    return d ? std::move(*d) : nullptr;
  }
  void Announce(std::string_view json) { relay_.SendTo(options_.port, json); }
  std::optional<RelayEndpoint> Find(const Discoverer& d, const std::string& addr) {
    for (const RelayEndpoint& r : d.Relays()) {
      if (r.Addr == addr) return r;
    }
    return std::nullopt;
  }

  LoopbackUdp relay_;
  std::atomic<long long> skew_ = 0;  // milliseconds added to the steady clock
  DiscoveryOptions options_;
};

TEST_F(DiscovererTest, QueriesLeaveFromTheDiscoveryPortAsTheFixedBytes) {
  auto d = Start();
  ASSERT_TRUE(d);
  for (int round = 0; round < 2; ++round) {
    const auto query = relay_.ReceiveFrom(2s);
    ASSERT_TRUE(query);
    EXPECT_EQ(query->first, R"({"s":"LQLOG","q":1})");
    EXPECT_EQ(query->second, options_.port);
  }
}

TEST_F(DiscovererTest, AnnouncesAddRefreshAndRenameRelays) {
  auto d = Start();
  ASSERT_TRUE(d);
  Announce(R"({"s":"LQLOG","p":9999,"h":"a"})");
  ASSERT_TRUE(WaitFor([&] { return Find(*d, "127.0.0.1:9999").has_value(); }));
  EXPECT_EQ(Find(*d, "127.0.0.1:9999")->HostName, "a");
  EXPECT_EQ(d->BestRelay(), "127.0.0.1:9999");
  EXPECT_TRUE(d->TakeUpdate());
  EXPECT_FALSE(d->TakeUpdate()) << "one change, one notice";

  const relayClock::time_point first = Find(*d, "127.0.0.1:9999")->LastSeen;
  skew_ += 1000;
  Announce(R"({"s":"LQLOG","p":9999,"h":"a"})");
  ASSERT_TRUE(WaitFor([&] { return Find(*d, "127.0.0.1:9999")->LastSeen > first + 900ms; }));
  EXPECT_FALSE(d->TakeUpdate()) << "a repeat only refreshes";

  Announce(R"({"s":"LQLOG","p":9999,"h":"b"})");
  ASSERT_TRUE(WaitFor([&] { return Find(*d, "127.0.0.1:9999")->HostName == "b"; }));
  EXPECT_TRUE(d->TakeUpdate());

  // Refused announces leave no trace; the last one shows the others were read.
  Announce(R"({"s":"lqlog","p":9998})");
  Announce(R"({"s":"LQLOG","p":0})");
  Announce(R"({"s":"LQLOG","q":1})");
  Announce(R"({"s":"LQLOG","p":1111})");
  ASSERT_TRUE(WaitFor([&] { return Find(*d, "127.0.0.1:1111").has_value(); }));
  EXPECT_EQ(d->Relays().size(), 2u);
  EXPECT_EQ(d->BestRelay(), "127.0.0.1:1111");
}

TEST_F(DiscovererTest, ASilentRelayIsForgottenWithANotice) {
  auto d = Start();
  ASSERT_TRUE(d);
  Announce(R"({"s":"LQLOG","p":9999})");
  ASSERT_TRUE(WaitFor([&] { return !d->Relays().empty(); }));
  EXPECT_TRUE(d->TakeUpdate());
  skew_ += 4000;
  std::this_thread::sleep_for(200ms);  // several expiry passes
  EXPECT_EQ(d->Relays().size(), 1u) << "heard less than five seconds ago";
  skew_ += 2000;
  ASSERT_TRUE(WaitFor([&] { return d->Relays().empty(); }));
  EXPECT_TRUE(d->TakeUpdate());
  EXPECT_EQ(d->BestRelay(), "");
}

TEST_F(DiscovererTest, ATakenPortFailsToStart) {
  LoopbackUdp holder(true);
  options_.port = holder.Port();
  base::Result<std::unique_ptr<Discoverer>> d = NewDiscoverer(options_);
  ASSERT_FALSE(d);
  EXPECT_EQ(d.error().Text(),
            "listen udp4 0.0.0.0:" + std::to_string(holder.Port()) + ": bind: Address already in use");
}

TEST_F(DiscovererTest, CloseWakesWaitersAndMayBeRepeated) {
  auto d = Start();
  ASSERT_TRUE(d);
  std::thread waiter([&] { EXPECT_FALSE(d->WaitUpdate()); });
  d->Close();
  waiter.join();
  d->Close();
}

}  // namespace
}  // namespace lq::logrelay
