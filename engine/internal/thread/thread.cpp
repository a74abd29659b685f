#include "engine/internal/thread/thread.h"

namespace engine::thread {

void OSThread::Loop(std::stop_token stop) {
  std::unique_lock lock(mu_);
  while (true) {
    if (!cv_.wait(lock, stop, [this] { return pending_ != nullptr; })) return;
    TaskRef task = *pending_;
    pending_ = nullptr;
    ++taken_;
    cv_.notify_all();
    lock.unlock();
    task();
    lock.lock();
    ++finished_;
    cv_.notify_all();
  }
}

uint64_t OSThread::HandOver(TaskRef task) {
  std::unique_lock lock(mu_);
  cv_.wait(lock, [this] { return pending_ == nullptr && taken_ == finished_; });
  slot_ = task;
  pending_ = &slot_;
  cv_.notify_all();
  uint64_t number = ++handed_;
  cv_.wait(lock, [this, number] { return taken_ >= number; });
  return number;
}

void OSThread::Call(TaskRef task) {
  uint64_t number = HandOver(task);
  std::unique_lock lock(mu_);
  cv_.wait(lock, [this, number] { return finished_ >= number; });
}

void OSThread::CallAsync(TaskRef task) { HandOver(task); }

}  // namespace engine::thread
