// A clock that stands still until a test moves it, for the save worker's
// tests: a request, a debounce or a tick happens exactly when the test says,
// and no test sleeps to find out what the worker did.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "internal/save/save_clock.h"

namespace lq::save::testing {

class VirtualSaveClock final : public SaveClock {
 public:
  Clock::time_point Now() const override { return Clock::time_point(Clock::duration(elapsed_.load())); }

  void WaitUntil(std::unique_lock<std::mutex>& lock, std::condition_variable& wake, Clock::time_point deadline,
                 const std::function<bool()>& ready) override {
    {
      std::lock_guard seen(mu_);
      worker_ = {lock.mutex(), &wake, &ready, deadline};
    }
    wake.wait(lock, [&] { return ready() || Now() >= deadline; });
    std::lock_guard seen(mu_);
    worker_ = {};
  }

  // Moves the clock on and wakes a waiting worker whose deadline it passed.
  void Advance(Clock::duration by) {
    Waiting w = waiting();
    if (w.mutex == nullptr) {
      elapsed_.fetch_add(by.count());
      return;
    }
    {
      std::lock_guard lock(*w.mutex);
      elapsed_.fetch_add(by.count());
    }
    w.wake->notify_all();
  }

  // Returns once the worker is blocked with nothing to do: no request left
  // to take in and no deadline passed. False after 20 s of real time.
  bool AwaitIdle() {
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < giveUp) {
      if (std::mutex* workerMutex = waiting().mutex; workerMutex != nullptr) {
        // Under the worker's own lock a recorded wait is one it is blocked in.
        std::lock_guard lock(*workerMutex);
        Waiting w = waiting();
        if (w.mutex != nullptr && !(*w.ready)() && Now() < w.deadline) return true;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    return false;
  }

 private:
  struct Waiting {
    std::mutex* mutex = nullptr;
    std::condition_variable* wake = nullptr;
    const std::function<bool()>* ready = nullptr;
    Clock::time_point deadline{};
  };

  Waiting waiting() const {
    std::lock_guard lock(mu_);
    return worker_;
  }

  std::atomic<Clock::rep> elapsed_{0};
  mutable std::mutex mu_;
  Waiting worker_;
};

}  // namespace lq::save::testing
