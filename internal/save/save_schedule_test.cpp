#include "internal/save/save_schedule.h"

#include <vector>

#include <gtest/gtest.h>

namespace lq::save {
namespace {

using std::chrono::milliseconds;
using Clock = SaveSchedule::Clock;

// Runs the worker's decisions on a virtual clock: save requests arrive at the
// given times (ms after the worker started, ascending) and every due check
// writes when a request is pending. Returns the times of the writes.
std::vector<long> Simulate(const std::vector<long>& requests, long until, long tickPhase = 0) {
  Clock::time_point zero{};
  SaveSchedule schedule(zero - milliseconds(tickPhase), SaveTimings{});
  long requested = 0, completed = 0;
  std::vector<long> writes;
  std::size_t next = 0;
  for (;;) {
    long deadline = std::chrono::duration_cast<milliseconds>(schedule.NextDeadline() - zero).count();
    bool requestFirst = next < requests.size() && requests[next] <= deadline;
    long now = requestFirst ? requests[next] : deadline;
    if (now > until) break;
    if (requestFirst) {
      ++requested;
      ++next;
      schedule.Wake(zero + milliseconds(now));
      continue;
    }
    for (int due = schedule.TakeDue(zero + milliseconds(now)); due > 0; --due) {
      if (requested != completed) {
        writes.push_back(now);
        completed = requested;
      }
    }
  }
  return writes;
}

std::vector<long> Every(long step, long from, long to) {
  std::vector<long> times;
  for (long t = from; t < to; t += step) times.push_back(t);
  return times;
}

TEST(SaveSchedule, OneRequestWritesOnceHalfASecondLater) {
  EXPECT_EQ(Simulate({0}, 120000), std::vector<long>{500});
}

TEST(SaveSchedule, ABurstWritesOnceAfterItsLastRequest) {
  EXPECT_EQ(Simulate(Every(10, 0, 100), 120000), std::vector<long>{590});
  EXPECT_EQ(Simulate(Every(1, 0, 1000), 120000), std::vector<long>{1499});
}

TEST(SaveSchedule, ATickInsideABurstAddsOneWrite) {
  // The worker started 29.5 s before the burst, so its tick comes at 500 ms.
  EXPECT_EQ(Simulate(Every(1, 0, 1000), 120000, 29500), (std::vector<long>{500, 1499}));
}

TEST(SaveSchedule, ASteadyStreamIsWrittenAtEveryTick) {
  // Requests every 300 ms for 70 s: the ticks at 30 s and 60 s write, and the
  // debounce writes 500 ms after the last request.
  EXPECT_EQ(Simulate(Every(300, 0, 70000), 200000), (std::vector<long>{30000, 60000, 70400}));
}

TEST(SaveSchedule, NoRequestWaitsLongerThanOneTick) {
  std::vector<long> requests = Every(400, 0, 300000);
  std::vector<long> writes = Simulate(requests, 400000);
  ASSERT_FALSE(writes.empty());
  long last = 0;
  for (long w : writes) {
    EXPECT_LE(w - last, 30000);
    last = w;
  }
  // The last request (299.6 s) is taken by the tick at 300 s; the debounce
  // after it finds nothing pending.
  EXPECT_EQ(writes.back(), 300000);
}

TEST(SaveSchedule, MissedTicksFoldIntoOne) {
  SaveSchedule schedule(Clock::time_point{}, SaveTimings{});
  EXPECT_EQ(schedule.TakeDue(Clock::time_point{} + std::chrono::seconds(95)), 1);
  EXPECT_EQ(schedule.NextDeadline(), Clock::time_point{} + std::chrono::seconds(120));
}

TEST(SaveSchedule, ATimerAndATickDueTogetherCountTwice) {
  SaveSchedule schedule(Clock::time_point{}, SaveTimings{});
  schedule.Wake(Clock::time_point{} + std::chrono::milliseconds(29600));
  EXPECT_TRUE(schedule.Armed());
  EXPECT_EQ(schedule.TakeDue(Clock::time_point{} + std::chrono::milliseconds(30100)), 2);
  EXPECT_FALSE(schedule.Armed());
}

}  // namespace
}  // namespace lq::save
