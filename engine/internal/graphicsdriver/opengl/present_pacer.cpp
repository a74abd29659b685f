#include "engine/internal/graphicsdriver/opengl/present_pacer.h"

#include <thread>

namespace engine::opengl {

presentPacer::presentPacer()
    : presentPacer([] { return Clock::now(); }, [](Clock::time_point t) { std::this_thread::sleep_until(t); }) {}

presentPacer::presentPacer(std::function<Clock::time_point()> now,
                           std::function<void(Clock::time_point)> sleepUntil)
    : now_(std::move(now)), sleepUntil_(std::move(sleepUntil)) {}

void presentPacer::afterPresent(bool vsync) {
  if (!vsync) {
    hasLast_ = false;
    return;
  }
  Clock::time_point now = now_();
  if (hasLast_) {
    const Clock::time_point deadline = last_ + kPeriod;
    if (now < deadline) {
      sleepUntil_(deadline);
      now = deadline;
    }
  }
  last_ = now;
  hasLast_ = true;
}

}  // namespace engine::opengl
