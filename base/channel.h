// A bounded first-in first-out queue between threads. Senders wait while it
// is full, receivers while it is empty; closing it lets receivers drain what
// is left and then tells them the stream has ended. The buffer is reserved
// once, so passing values that do not allocate themselves allocates nothing.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <stop_token>
#include <utility>
#include <vector>

#include "base/fatal.h"

namespace base {

template <typename T>
class Channel {
 public:
  explicit Channel(std::size_t capacity) : slots_(capacity) {
    if (capacity == 0) Fatal("base: channel capacity must be at least 1");
  }
  Channel(const Channel&) = delete;
  Channel& operator=(const Channel&) = delete;

  // Waits for room, then queues the value. Returns false, leaving the value
  // untouched when it was passed as an rvalue, if the channel is or becomes
  // closed or stop is requested first.
  template <typename U>
  bool Send(U&& value, std::stop_token stop = {}) {
    std::unique_lock lock(mu_);
    not_full_.wait(lock, stop, [this] { return closed_ || count_ < slots_.size(); });
    return PushLocked(std::forward<U>(value));
  }

  // As Send, giving up after the timeout.
  template <typename U>
  bool SendFor(U&& value, std::chrono::nanoseconds timeout, std::stop_token stop = {}) {
    std::unique_lock lock(mu_);
    not_full_.wait_until(lock, stop, std::chrono::steady_clock::now() + timeout,
                         [this] { return closed_ || count_ < slots_.size(); });
    return PushLocked(std::forward<U>(value));
  }

  // Queues the value only if there is room now.
  template <typename U>
  bool TrySend(U&& value) {
    std::lock_guard lock(mu_);
    return PushLocked(std::forward<U>(value));
  }

  // Waits for a value. Empty once the channel is closed and drained, or when
  // stop is requested while waiting.
  std::optional<T> Receive(std::stop_token stop = {}) {
    std::unique_lock lock(mu_);
    not_empty_.wait(lock, stop, [this] { return closed_ || count_ > 0; });
    return PopLocked();
  }

  // As Receive, giving up after the timeout.
  std::optional<T> ReceiveFor(std::chrono::nanoseconds timeout, std::stop_token stop = {}) {
    std::unique_lock lock(mu_);
    not_empty_.wait_until(lock, stop, std::chrono::steady_clock::now() + timeout,
                          [this] { return closed_ || count_ > 0; });
    return PopLocked();
  }

  // Takes a value only if one is queued now.
  std::optional<T> TryReceive() {
    std::lock_guard lock(mu_);
    return PopLocked();
  }

  // Refuses further values and wakes every waiter. Closing twice is harmless.
  void Close() {
    std::lock_guard lock(mu_);
    closed_ = true;
    not_full_.notify_all();
    not_empty_.notify_all();
  }

  std::size_t Size() const {
    std::lock_guard lock(mu_);
    return count_;
  }
  std::size_t Capacity() const { return slots_.size(); }

 private:
  template <typename U>
  bool PushLocked(U&& value) {
    if (closed_ || count_ == slots_.size()) return false;
    slots_[(head_ + count_) % slots_.size()].emplace(std::forward<U>(value));
    ++count_;
    not_empty_.notify_one();
    return true;
  }

  std::optional<T> PopLocked() {
    if (count_ == 0) return std::nullopt;
    std::optional<T> value = std::move(slots_[head_]);
    slots_[head_].reset();
    head_ = (head_ + 1) % slots_.size();
    --count_;
    not_full_.notify_one();
    return value;
  }

  mutable std::mutex mu_;
  std::condition_variable_any not_full_;
  std::condition_variable_any not_empty_;
  std::vector<std::optional<T>> slots_;
  std::size_t head_ = 0;
  std::size_t count_ = 0;
  bool closed_ = false;
};

}  // namespace base
