#include "internal/save/save_clock.h"

namespace lq::save {
namespace {

class SteadyClock final : public SaveClock {
 public:
  Clock::time_point Now() const override { return Clock::now(); }
  void WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& wake, Clock::time_point deadline,
                 const std::function<bool()>& ready) override {
    wake.wait_until(lock, deadline, ready);
  }
};

}  // namespace

std::shared_ptr<SaveClock> SteadySaveClock() {
  static const std::shared_ptr<SaveClock> clock = std::make_shared<SteadyClock>();
  return clock;
}

}  // namespace lq::save
