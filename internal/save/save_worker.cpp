#include "internal/save/save_worker.h"

#include <utility>

namespace lq::save {

SaveWorker::SaveWorker(std::function<bool()> doSave, SaveTimings timings, std::shared_ptr<SaveClock> clock)
    : doSave_(std::move(doSave)), timings_(timings), clock_(std::move(clock)) {}

SaveWorker::~SaveWorker() { Close(); }

void SaveWorker::Start() {
  std::lock_guard lock(mu_);
  if (thread_.joinable() || stopping_) return;
  thread_ = std::thread([this] { runSaveWorker(); });
}

void SaveWorker::requestSave() {
  saveRequested_.fetch_add(1);
  {
    // Held only to hand over the flag, never across a write, so a requester
    // waits at most for the worker to look at its flags.
    std::lock_guard lock(mu_);
    if (wakePending_) return;  // the worker will see the raised counter anyway
    wakePending_ = true;
  }
  wake_.notify_one();
}

void SaveWorker::markSaveCompleted(std::uint64_t requested) {
  std::uint64_t current = saveCompleted_.load();
  while (current < requested && !saveCompleted_.compare_exchange_weak(current, requested)) {
  }
}

bool SaveWorker::saveIfPending() {
  std::uint64_t requested = saveRequested_.load();
  if (saveCompleted_.load() == requested) return false;
  if (!doSave_()) return false;
  markSaveCompleted(requested);
  return true;
}

bool SaveWorker::flushCurrent() {
  // Read before the write: a request made while it runs stays pending.
  std::uint64_t requested = saveRequested_.load();
  if (!doSave_()) return false;
  markSaveCompleted(requested);
  return true;
}

void SaveWorker::runSaveWorker() {
  SaveSchedule schedule(clock_->Now(), timings_);
  const std::function<bool()> hasNews = [this] { return stopping_ || wakePending_; };
  std::unique_lock lock(mu_);
  for (;;) {
    if (stopping_) break;
    if (wakePending_) {
      wakePending_ = false;
      schedule.Wake(clock_->Now());
      continue;
    }
    if (int due = schedule.TakeDue(clock_->Now()); due > 0) {
      lock.unlock();
      while (due-- > 0) saveIfPending();
      lock.lock();
      continue;
    }
    clock_->WaitUntil(lock, wake_, schedule.NextDeadline(), hasNews);
  }
  lock.unlock();
  flushCurrent();
}

void SaveWorker::Close() {
  {
    std::lock_guard lock(mu_);
    if (stopping_) return;
    stopping_ = true;
  }
  wake_.notify_one();
  if (thread_.joinable()) thread_.join();
}

}  // namespace lq::save
