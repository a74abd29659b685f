// Frame pacing of the present. With vsync on the swap normally waits for the
// display; where nothing paces it (a virtual display such as Xvfb) frames
// would run unbounded, so a present never comes sooner than 1/60 s after the
// previous one.
#pragma once

#include <chrono>
#include <functional>

namespace engine::opengl {

class presentPacer {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr Clock::duration kPeriod = std::chrono::nanoseconds(1'000'000'000 / 60);

  presentPacer();
  // For tests: a clock and a sleep of their own.
  presentPacer(std::function<Clock::time_point()> now, std::function<void(Clock::time_point)> sleepUntil);

  // Called after each swap; waits out the rest of the period when vsync is
  // on. With vsync off the next vsync present starts a new period.
  void afterPresent(bool vsync);

 private:
  std::function<Clock::time_point()> now_;
  std::function<void(Clock::time_point)> sleepUntil_;
  Clock::time_point last_{};
  bool hasLast_ = false;
};

}  // namespace engine::opengl
