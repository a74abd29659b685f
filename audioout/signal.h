// A one-shot event: fires once, wakes every waiter, stays fired.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace audioout {

class Signal {
 public:
  void Fire() {
    {
      std::lock_guard lock(m_);
      fired_ = true;
    }
    cv_.notify_all();
  }
  void Wait() {
    std::unique_lock lock(m_);
    cv_.wait(lock, [this] { return fired_; });
  }
  // False when the time ran out first.
  bool WaitFor(std::chrono::nanoseconds d) {
    std::unique_lock lock(m_);
    return cv_.wait_for(lock, d, [this] { return fired_; });
  }
  bool Fired() {
    std::lock_guard lock(m_);
    return fired_;
  }

 private:
  std::mutex m_;
  std::condition_variable cv_;
  bool fired_ = false;
};

}  // namespace audioout
