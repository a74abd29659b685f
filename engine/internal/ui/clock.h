// The fixed-rate clock of the run loop: 60 updates a second, whatever the
// frame rate. Each frame asks how many updates are due; after a long stall
// the clock starts afresh with one update instead of catching up.
#pragma once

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

}  // namespace engine::ui
