#include "internal/save/save_schedule.h"

#include <algorithm>

namespace lq::save {

SaveSchedule::SaveSchedule(Clock::time_point start, SaveTimings timings)
    : timings_(timings), nextTick_(start + timings.tick) {}

void SaveSchedule::Wake(Clock::time_point now) {
  debounceAt_ = now + timings_.debounce;
  armed_ = true;
}

int SaveSchedule::TakeDue(Clock::time_point now) {
  int due = 0;
  if (now >= nextTick_) {
    ++due;
    auto missed = (now - nextTick_) / timings_.tick;
    nextTick_ += (missed + 1) * timings_.tick;
  }
  if (armed_ && now >= debounceAt_) {
    ++due;
    armed_ = false;
  }
  return due;
}

SaveSchedule::Clock::time_point SaveSchedule::NextDeadline() const {
  return armed_ ? std::min(nextTick_, debounceAt_) : nextTick_;
}

}  // namespace lq::save
