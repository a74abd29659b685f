#include "base/task_group.h"

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

namespace base {
namespace {

// Spins until stop is requested; the tests end only if the group stops it.
void AwaitStop(const std::stop_token& stop) {
  while (!stop.stop_requested()) std::this_thread::yield();
}

TEST(TaskGroup, WaitsForEveryTaskAndSucceeds) {
  TaskGroup group;
  std::atomic<int> ran{0};
  for (int i = 0; i < 8; ++i) {
    group.Go([&](std::stop_token) -> Status {
      ++ran;
      return {};
    });
  }
  EXPECT_TRUE(group.Wait().has_value());
  EXPECT_EQ(ran, 8);
  EXPECT_FALSE(group.StopToken().stop_requested());
}

TEST(TaskGroup, FirstFailureStopsTheOthersAndIsReported) {
  TaskGroup group;
  for (int i = 0; i < 3; ++i) {
    // These fail too, but only after the group has stopped them.
    group.Go([](std::stop_token stop) -> Status {
      AwaitStop(stop);
      return Fail("stopped late");
    });
  }
  group.Go([](std::stop_token) -> Status { return Fail("decode song: truncated frame"); });
  Status status = group.Wait();
  ASSERT_FALSE(status.has_value());
  EXPECT_EQ(status.error().Text(), "decode song: truncated frame");
  EXPECT_TRUE(group.StopToken().stop_requested());
}

TEST(TaskGroup, ParentStopReachesTheTasks) {
  std::stop_source parent;
  TaskGroup group(parent.get_token());
  group.Go([](std::stop_token stop) -> Status {
    AwaitStop(stop);
    return {};
  });
  parent.request_stop();
  EXPECT_TRUE(group.Wait().has_value());
}

TEST(TaskGroup, AStoppedParentStopsTheGroupAtOnce) {
  std::stop_source parent;
  parent.request_stop();
  TaskGroup group(parent.get_token());
  EXPECT_TRUE(group.StopToken().stop_requested());
}

TEST(TaskGroup, WaitCoversTasksStartedByTasks) {
  TaskGroup group;
  std::atomic<int> ran{0};
  group.Go([&](std::stop_token) -> Status {
    group.Go([&](std::stop_token) -> Status {
      ++ran;
      return Fail("inner");
    });
    ++ran;
    return {};
  });
  Status status = group.Wait();
  EXPECT_EQ(ran, 2);
  ASSERT_FALSE(status.has_value());
  EXPECT_EQ(status.error().Text(), "inner");
}

TEST(TaskGroup, DestructionWaitsForTheTasks) {
  std::atomic<bool> done{false};
  {
    TaskGroup group;
    group.Go([&](std::stop_token) -> Status {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      done = true;
      return {};
    });
  }
  EXPECT_TRUE(done);
}

}  // namespace
}  // namespace base
