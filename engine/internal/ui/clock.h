// The fixed-rate clock of the run loop: 60 updates a second, whatever the
// frame rate. Each frame asks how many updates are due; after a long stall
// the clock starts afresh with one update instead of catching up. Beside it,
// the meter of the rates the loop actually reaches.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>

namespace engine::ui {

inline constexpr int64_t kTicksPerSecond = 60;

// Monotonic nanoseconds; the run loop reads the steady clock, tests their
// own.
using MonotonicClock = std::function<int64_t()>;
int64_t steadyNanoseconds();

class updateClock {
 public:
  explicit updateClock(MonotonicClock now);

  // The number of updates due now.
  int64_t updateCount();

 private:
  int64_t markAt(int64_t ticks) const { return base_ + ticks * 1'000'000'000 / kTicksPerSecond; }

  MonotonicClock now_;
  int64_t base_;       // when the clock last started afresh
  int64_t ticks_ = 0;  // ticks counted since base_; the mark is markAt(ticks_)
};

// The drawn frames and the updates of each second of the loop, as rates per
// second; 0 until the first second has passed. The loop counts on the game
// thread; any thread may read.
class rateMeter {
 public:
  explicit rateMeter(MonotonicClock now);

  void countUpdate() { ++updates_; }
  // The end of one step of the loop, which drew a frame or not.
  void countFrame(bool drawn);

  double framesPerSecond() const { return fps_.load(std::memory_order_relaxed); }
  double updatesPerSecond() const { return tps_.load(std::memory_order_relaxed); }

 private:
  MonotonicClock now_;
  int64_t start_;  // of the second being counted
  int64_t frames_ = 0;
  int64_t updates_ = 0;
  std::atomic<double> fps_{0};
  std::atomic<double> tps_{0};
};

}  // namespace engine::ui
