#include "engine/internal/ui/clock.h"

#include <chrono>
#include <cmath>

namespace engine::ui {
namespace {

constexpr double kTickNanoseconds = 1e9 / kTicksPerSecond;
// Beyond this the missed ticks are dropped: five ticks, or 1/12 s.
constexpr double kResyncNanoseconds = 5 * kTickNanoseconds > 83'333'333 ? 5 * kTickNanoseconds : 83'333'333;

}  // namespace

int64_t steadyNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

updateClock::updateClock(MonotonicClock now) : now_(std::move(now)), base_(now_()) {}

int64_t updateClock::updateCount() {
  int64_t now = now_();
  double d = static_cast<double>(now - markAt(ticks_));
  if (d > kResyncNanoseconds) {
    base_ = now;
    ticks_ = 0;
    return 1;
  }
  int64_t count = d <= 0 ? 0 : static_cast<int64_t>(std::floor(d / kTickNanoseconds));
  if (count == 0 && d > kTickNanoseconds / 2) count = 1;
  ticks_ += count;
  return count;
}

rateMeter::rateMeter(MonotonicClock now) : now_(std::move(now)), start_(now_()) {}

void rateMeter::countFrame(bool drawn) {
  if (drawn) ++frames_;
  const int64_t now = now_();
  const int64_t elapsed = now - start_;
  if (elapsed < 1'000'000'000) return;
  const double seconds = static_cast<double>(elapsed) / 1e9;
  fps_.store(static_cast<double>(frames_) / seconds, std::memory_order_relaxed);
  tps_.store(static_cast<double>(updates_) / seconds, std::memory_order_relaxed);
  start_ = now;
  frames_ = 0;
  updates_ = 0;
}

}  // namespace engine::ui
