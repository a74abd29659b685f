#include "base/channel.h"

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "base/testing/alloc_counter.h"

namespace base {
namespace {

using namespace std::chrono_literals;

TEST(Channel, KeepsOrderAcrossTheRingAndRefusesWhenFull) {
  Channel<int> ch(3);
  int next_in = 0, next_out = 0;
  // Interleave so the ring wraps several times.
  for (int round = 0; round < 5; ++round) {
    while (ch.TrySend(next_in)) ++next_in;
    EXPECT_EQ(ch.Size(), 3u);
    for (int i = 0; i < 2; ++i) {
      std::optional<int> v = ch.TryReceive();
      ASSERT_TRUE(v.has_value());
      EXPECT_EQ(*v, next_out++);
    }
  }
  while (std::optional<int> v = ch.TryReceive()) EXPECT_EQ(*v, next_out++);
  EXPECT_EQ(next_out, next_in);
  EXPECT_FALSE(ch.TryReceive().has_value());
}

TEST(Channel, ClosingDrainsThenEnds) {
  Channel<std::string> ch(4);
  ASSERT_TRUE(ch.Send(std::string("a")));
  ASSERT_TRUE(ch.Send(std::string("b")));
  ch.Close();
  ch.Close();

  std::string kept = "refused";
  EXPECT_FALSE(ch.TrySend(std::move(kept)));
  EXPECT_FALSE(ch.Send(std::move(kept)));
  EXPECT_EQ(kept, "refused");  // a refused value is left with its owner

  EXPECT_EQ(ch.Receive(), "a");
  EXPECT_EQ(ch.Receive(), "b");
  EXPECT_FALSE(ch.Receive().has_value());
}

TEST(Channel, CloseReleasesBlockedSendersAndReceivers) {
  Channel<int> full(1);
  ASSERT_TRUE(full.Send(1));
  Channel<int> empty(1);
  std::atomic<int> sent_result{-1};
  std::atomic<int> received_something{-1};
  std::jthread sender([&] { sent_result = full.Send(2); });
  std::jthread receiver([&] { received_something = empty.Receive().has_value(); });
  full.Close();
  empty.Close();
  sender.join();
  receiver.join();
  EXPECT_EQ(sent_result, 0);
  EXPECT_EQ(received_something, 0);
}

TEST(Channel, StopTokenEndsAWait) {
  Channel<int> empty(1);
  std::jthread receiver([&](std::stop_token stop) { EXPECT_FALSE(empty.Receive(stop).has_value()); });
  Channel<int> full(1);
  ASSERT_TRUE(full.Send(1));
  std::jthread sender([&](std::stop_token stop) { EXPECT_FALSE(full.Send(2, stop)); });
  receiver.request_stop();
  sender.request_stop();
  receiver.join();
  sender.join();
  EXPECT_EQ(full.Size(), 1u);
}

TEST(Channel, TimedWaitsGiveUp) {
  Channel<int> ch(1);
  EXPECT_FALSE(ch.ReceiveFor(1ms).has_value());
  ASSERT_TRUE(ch.SendFor(1, 1ms));
  EXPECT_FALSE(ch.SendFor(2, 1ms));
  EXPECT_EQ(ch.ReceiveFor(1ms), 1);
}

// Several producers through a small buffer: every value arrives exactly once,
// and each producer's values arrive in the order it sent them.
TEST(Channel, ManyProducersOneConsumerLoseNothing) {
  constexpr int kProducers = 4;
  constexpr int kEach = 5000;
  Channel<std::pair<int, int>> ch(8);
  std::vector<std::jthread> producers;
  for (int p = 0; p < kProducers; ++p) {
    producers.emplace_back([&ch, p] {
      for (int i = 0; i < kEach; ++i) ASSERT_TRUE(ch.Send(std::pair{p, i}));
    });
  }
  std::vector<int> next(kProducers, 0);
  for (int n = 0; n < kProducers * kEach; ++n) {
    std::optional<std::pair<int, int>> v = ch.Receive();
    ASSERT_TRUE(v.has_value());
    ASSERT_EQ(v->second, next[v->first]++);
  }
  for (int count : next) EXPECT_EQ(count, kEach);
  EXPECT_FALSE(ch.TryReceive().has_value());
}

TEST(Channel, PassingPlainValuesAllocatesNothing) {
  Channel<int> ch(16);
  std::stop_source stop;
  testing::AllocationProbe probe;
  for (int i = 0; i < 1000; ++i) {
    ch.Send(i, stop.get_token());
    ch.TrySend(i);
    ch.Receive(stop.get_token());
    ch.TryReceive();
  }
  EXPECT_EQ(probe.Count(), 0u);
}

TEST(ChannelDeathTest, NeedsRoomForOneValue) {
  EXPECT_DEATH(Channel<int>(0), "base: channel capacity must be at least 1");
}

}  // namespace
}  // namespace base
