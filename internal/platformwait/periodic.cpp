#include "internal/platformwait/periodic.h"

namespace lq::platformwait {

Periodic::Periodic(std::chrono::nanoseconds interval)
    : interval_(interval), next_(std::chrono::steady_clock::now() + interval) {}

bool Periodic::Wait() {
  std::unique_lock lock(mu_);
  if (stopped_) return false;
  const auto deadline = next_;
  cv_.wait_until(lock, deadline, [&] { return stopped_.load(); });
  if (stopped_) return false;
  // Ticks that fall while nobody waits are dropped, like a ticker's.
  const auto now = std::chrono::steady_clock::now();
  while (next_ <= now) next_ += interval_;
  return true;
}

void Periodic::Stop() {
  {
    std::lock_guard lock(mu_);
    if (stopped_.exchange(true)) return;
  }
  cv_.notify_all();
}

}  // namespace lq::platformwait
