#include "internal/save/save_worker.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

#include <gtest/gtest.h>

#include "internal/save/save_clock_testing.h"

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

// A worker on a clock that moves only when the test moves it.
struct VirtualWorker {
  explicit VirtualWorker(Writes& writes, SaveTimings timings)
      : clock(std::make_shared<testing::VirtualSaveClock>()), worker(writes.Fn(), timings, clock) {
    worker.Start();
  }
  // Requests a save and waits until the worker has taken the request in.
  void Request() {
    worker.requestSave();
    EXPECT_TRUE(clock->AwaitIdle());
  }
  // Moves the clock and waits until the worker has done what became due.
  void Advance(Clock::duration by) {
    clock->Advance(by);
    EXPECT_TRUE(clock->AwaitIdle());
  }

  std::shared_ptr<testing::VirtualSaveClock> clock;
  SaveWorker worker;
};

TEST(SaveWorker, OneRequestWritesOnceAfterTheDebounce) {
  Writes writes;
  VirtualWorker w(writes, kDebounceOnly);
  w.Request();
  w.Advance(kDebounceOnly.debounce - 1ms);
  EXPECT_EQ(writes.Count(), 0) << "not before the debounce ran out";
  w.Advance(1ms);
  EXPECT_EQ(writes.Count(), 1);
  w.Advance(3 * kDebounceOnly.debounce);
  EXPECT_EQ(writes.Count(), 1);
  EXPECT_EQ(w.worker.SaveCompleted(), w.worker.SaveRequested());
}

TEST(SaveWorker, ABurstOfRequestsWritesOnce) {
  Writes writes;
  VirtualWorker w(writes, kDebounceOnly);
  for (int i = 0; i < 1000; ++i) w.worker.requestSave();
  ASSERT_TRUE(w.clock->AwaitIdle());
  w.Advance(kDebounceOnly.debounce);
  EXPECT_EQ(writes.Count(), 1);
  w.Advance(3 * kDebounceOnly.debounce);
  EXPECT_EQ(writes.Count(), 1);
  EXPECT_EQ(w.worker.SaveRequested(), 1000u);
  EXPECT_EQ(w.worker.SaveCompleted(), 1000u);
}

TEST(SaveWorker, EachRequestOfABurstRestartsTheDebounce) {
  Writes writes;
  VirtualWorker w(writes, kDebounceOnly);
  for (int i = 0; i < 5; ++i) {
    w.Request();
    w.Advance(kDebounceOnly.debounce - 1ms);
  }
  EXPECT_EQ(writes.Count(), 0);
  w.Advance(1ms);
  EXPECT_EQ(writes.Count(), 1);
}

TEST(SaveWorker, TicksWriteWhileRequestsNeverPause) {
  // The debounce never runs out, so only the ticks can write.
  Writes writes;
  VirtualWorker w(writes, SaveTimings{24h, 20ms});
  for (int tick = 1; tick <= 3; ++tick) {
    for (int step = 0; step < 4; ++step) {
      w.Request();
      w.Advance(5ms);
    }
    EXPECT_EQ(writes.Count(), tick);
  }
}

TEST(SaveWorker, TicksWithNothingPendingWriteNothing) {
  Writes writes;
  VirtualWorker w(writes, SaveTimings{24h, 5ms});
  for (int tick = 0; tick < 20; ++tick) w.Advance(5ms);
  EXPECT_EQ(writes.Count(), 0);
}

TEST(SaveWorker, ARequestDuringAWriteGetsOneMoreWrite) {
  Writes writes;
  VirtualWorker w(writes, kDebounceOnly);
  writes.SetOpen(false);
  w.Request();
  w.clock->Advance(kDebounceOnly.debounce);
  // The debounced write is now held at the gate; request again meanwhile.
  ASSERT_TRUE(writes.WaitEntered(1));
  w.worker.requestSave();
  writes.SetOpen(true);
  ASSERT_TRUE(w.clock->AwaitIdle());
  EXPECT_EQ(writes.Count(), 1) << "the second request waits for its own debounce";
  w.Advance(kDebounceOnly.debounce);
  EXPECT_EQ(writes.Count(), 2);
  w.Advance(3 * kDebounceOnly.debounce);
  EXPECT_EQ(writes.Count(), 2);
  EXPECT_EQ(w.worker.SaveCompleted(), 2u);
}

TEST(SaveWorker, AFailedWriteStaysPending) {
  Writes writes;
  writes.SetSucceed(false);
  VirtualWorker w(writes, kDebounceOnly);
  w.Request();
  w.Advance(kDebounceOnly.debounce);
  EXPECT_EQ(writes.Count(), 1);
  EXPECT_EQ(w.worker.SaveCompleted(), 0u);
  writes.SetSucceed(true);
  EXPECT_TRUE(w.worker.saveIfPending());
  EXPECT_EQ(w.worker.SaveCompleted(), 1u);
  EXPECT_FALSE(w.worker.saveIfPending()) << "nothing left to write";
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
