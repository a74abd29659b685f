// When the save worker writes: 500 ms after the last save request of a
// burst, and at every 30-second tick while a request is pending. The timing
// decisions live here, apart from the worker thread, so that they can be run
// against a virtual clock.
#pragma once

#include <chrono>

namespace lq::save {

struct SaveTimings {
  std::chrono::steady_clock::duration debounce = std::chrono::milliseconds(500);
  std::chrono::steady_clock::duration tick = std::chrono::seconds(30);
};

class SaveSchedule {
 public:
  using Clock = std::chrono::steady_clock;

  // The ticker starts at start; its first tick comes one period later.
  SaveSchedule(Clock::time_point start, SaveTimings timings);

  // A save request woke the worker: the debounce timer (re)starts from now.
  void Wake(Clock::time_point now);

  // How many pending-save checks are due at now (a tick, the debounce timer,
  // or both) and consumes them: the timer is disarmed, and ticks that were
  // missed while the worker was busy are folded into one.
  int TakeDue(Clock::time_point now);

  // When the next tick or the armed timer is due.
  Clock::time_point NextDeadline() const;

  bool Armed() const { return armed_; }

 private:
  SaveTimings timings_;
  Clock::time_point nextTick_;
  Clock::time_point debounceAt_{};
  bool armed_ = false;
};

}  // namespace lq::save
