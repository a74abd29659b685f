// A stoppable periodic waiter: the pace of background loops (the freeze
// watchdog, audio analysis) that must end at once when their owner stops.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace lq::platformwait {

class Periodic {
 public:
  explicit Periodic(std::chrono::nanoseconds interval);
  Periodic(const Periodic&) = delete;
  Periodic& operator=(const Periodic&) = delete;

  // Blocks until the next tick (true) or until the waiter is stopped
  // (false, also at once when it already is). Any number of threads may wait.
  bool Wait();
  // Stops the waiter once and wakes every waiter; later calls do nothing.
  void Stop();
  void Close() { Stop(); }

 private:
  const std::chrono::nanoseconds interval_;
  std::chrono::steady_clock::time_point next_;
  std::mutex mu_;
  std::condition_variable cv_;
  std::atomic<bool> stopped_{false};
};

}  // namespace lq::platformwait
