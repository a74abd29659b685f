#include "internal/save/save_worker.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include <gtest/gtest.h>

namespace lq::save {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Counts the worker's writes and lets a test wait for them.
class Writes {
 public:
  std::function<bool()> Fn() {
    return [this] {
      std::unique_lock lock(mu_);
      ++entered_;
      changed_.notify_all();
      gate_.wait(lock, [this] { return open_; });
      ++count_;
      changed_.notify_all();
      return succeed_;
    };
  }
  int Count() {
    std::lock_guard lock(mu_);
    return count_;
  }
  // Waits until at least n writes happened; false after 20 s.
  bool WaitFor(int n) {
    std::unique_lock lock(mu_);
    return changed_.wait_for(lock, 20s, [&] { return count_ >= n; });
  }
  // Waits until a write has begun (it may be held at the gate).
  bool WaitEntered(int n) {
    std::unique_lock lock(mu_);
    return changed_.wait_for(lock, 20s, [&] { return entered_ >= n; });
  }
  void SetOpen(bool open) {
    std::lock_guard lock(mu_);
    open_ = open;
    gate_.notify_all();
  }
  void SetSucceed(bool succeed) {
    std::lock_guard lock(mu_);
    succeed_ = succeed;
  }

 private:
  std::mutex mu_;
  std::condition_variable changed_, gate_;
  int count_ = 0;
  int entered_ = 0;
  bool open_ = true;
  bool succeed_ = true;
};

constexpr SaveTimings kDebounceOnly{250ms, 24h};

TEST(SaveWorker, OneRequestWritesOnceAfterTheDebounce) {
  Writes writes;
  SaveWorker worker(writes.Fn(), kDebounceOnly);
  worker.Start();
  Clock::time_point asked = Clock::now();
  worker.requestSave();
  ASSERT_TRUE(writes.WaitFor(1));
  EXPECT_GE(Clock::now() - asked, kDebounceOnly.debounce);
  std::this_thread::sleep_for(3 * kDebounceOnly.debounce);
  EXPECT_EQ(writes.Count(), 1);
  EXPECT_EQ(worker.SaveCompleted(), worker.SaveRequested());
}

TEST(SaveWorker, ABurstOfRequestsWritesOnce) {
  Writes writes;
  SaveWorker worker(writes.Fn(), kDebounceOnly);
  worker.Start();
  for (int i = 0; i < 1000; ++i) worker.requestSave();
  ASSERT_TRUE(writes.WaitFor(1));
  std::this_thread::sleep_for(3 * kDebounceOnly.debounce);
  EXPECT_EQ(writes.Count(), 1);
  EXPECT_EQ(worker.SaveRequested(), 1000u);
  EXPECT_EQ(worker.SaveCompleted(), 1000u);
}

TEST(SaveWorker, TicksWriteWhileRequestsNeverPause) {
  // The debounce never runs out, so only the ticks can write.
  Writes writes;
  SaveWorker worker(writes.Fn(), SaveTimings{24h, 20ms});
  worker.Start();
  Clock::time_point giveUp = Clock::now() + 20s;
  while (writes.Count() < 3 && Clock::now() < giveUp) {
    worker.requestSave();
    std::this_thread::sleep_for(1ms);
  }
  EXPECT_GE(writes.Count(), 3);
}

TEST(SaveWorker, TicksWithNothingPendingWriteNothing) {
  Writes writes;
  SaveWorker worker(writes.Fn(), SaveTimings{24h, 5ms});
  worker.Start();
  std::this_thread::sleep_for(100ms);
  EXPECT_EQ(writes.Count(), 0);
}

TEST(SaveWorker, ARequestDuringAWriteGetsOneMoreWrite) {
  Writes writes;
  SaveWorker worker(writes.Fn(), kDebounceOnly);
  worker.Start();
  writes.SetOpen(false);
  worker.requestSave();
  // The debounced write is now held at the gate; request again meanwhile.
  ASSERT_TRUE(writes.WaitEntered(1));
  worker.requestSave();
  writes.SetOpen(true);
  ASSERT_TRUE(writes.WaitFor(2));
  std::this_thread::sleep_for(3 * kDebounceOnly.debounce);
  EXPECT_EQ(writes.Count(), 2);
  EXPECT_EQ(worker.SaveCompleted(), 2u);
}

TEST(SaveWorker, AFailedWriteStaysPending) {
  Writes writes;
  writes.SetSucceed(false);
  SaveWorker worker(writes.Fn(), kDebounceOnly);
  worker.Start();
  worker.requestSave();
  ASSERT_TRUE(writes.WaitFor(1));
  EXPECT_EQ(worker.SaveCompleted(), 0u);
  writes.SetSucceed(true);
  EXPECT_TRUE(worker.saveIfPending());
  EXPECT_EQ(worker.SaveCompleted(), 1u);
  EXPECT_FALSE(worker.saveIfPending()) << "nothing left to write";
}

TEST(SaveWorker, CloseMakesOneFinalWrite) {
  for (bool pending : {false, true}) {
    Writes writes;
    SaveWorker worker(writes.Fn(), SaveTimings{24h, 24h});
    worker.Start();
    if (pending) worker.requestSave();
    worker.Close();
    EXPECT_EQ(writes.Count(), 1) << "pending " << pending;
    EXPECT_EQ(worker.SaveCompleted(), worker.SaveRequested());
    worker.Close();
    EXPECT_EQ(writes.Count(), 1) << "a second close writes nothing";
  }
}

TEST(SaveWorker, CompletionNeverGoesBackwards) {
  Writes writes;
  SaveWorker worker(writes.Fn(), SaveTimings{24h, 24h});
  worker.requestSave();
  worker.requestSave();
  EXPECT_TRUE(worker.flushCurrent());
  EXPECT_EQ(worker.SaveCompleted(), 2u);
  EXPECT_FALSE(worker.saveIfPending());
}

}  // namespace
}  // namespace lq::save
