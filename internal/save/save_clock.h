// The time the save worker runs on: the steady clock in the game. Tests give
// the worker a clock of their own (save_clock_testing.h) and move it by hand,
// so the worker's timing is checked without waiting for it.
#pragma once

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>

#include "internal/save/save_schedule.h"

namespace lq::save {

class SaveClock {
 public:
  using Clock = SaveSchedule::Clock;

  virtual ~SaveClock() = default;

  virtual Clock::time_point Now() const = 0;
  // Blocks on wake, which lock's mutex guards, until ready() holds or the
  // deadline has passed. lock is held on entry and on return.
  virtual void WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& wake,
                         Clock::time_point deadline, const std::function<bool()>& ready) = 0;
};

// The steady clock, shared by every worker that is given no other.
std::shared_ptr<SaveClock> SteadySaveClock();

}  // namespace lq::save
