// The background save worker: turns save requests into profile writes, 500 ms
// after the last request of a burst and at least at every 30-second tick while
// a request is pending, and makes one final write when it is closed. The
// write itself is the caller's (the manager's doSave).
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "internal/save/save_clock.h"
#include "internal/save/save_schedule.h"

namespace lq::save {

class SaveWorker {
 public:
  // doSave writes the active profile and says whether it is safely on disk
  // (or there was nothing to write). The worker thread starts with Start and
  // keeps time by clock.
  SaveWorker(std::function<bool()> doSave, SaveTimings timings,
             std::shared_ptr<SaveClock> clock = SteadySaveClock());
  ~SaveWorker();
  SaveWorker(const SaveWorker&) = delete;
  SaveWorker& operator=(const SaveWorker&) = delete;

  void Start();

  // Counts a request and wakes the worker; never waits for a write.
  void requestSave();

  // Writes when a request is pending; true when it wrote.
  bool saveIfPending();
  // Writes now, pending or not; true when the write succeeded.
  bool flushCurrent();

  // Stops the worker after its final write. Safe to call more than once.
  void Close();

  std::uint64_t SaveRequested() const { return saveRequested_.load(); }
  std::uint64_t SaveCompleted() const { return saveCompleted_.load(); }

 private:
  void runSaveWorker();
  void markSaveCompleted(std::uint64_t requested);

  std::function<bool()> doSave_;
  SaveTimings timings_;
  std::shared_ptr<SaveClock> clock_;

  std::atomic<std::uint64_t> saveRequested_{0};
  std::atomic<std::uint64_t> saveCompleted_{0};

  // Guards the wake-up and stop flags; never held during a write.
  std::mutex mu_;
  std::condition_variable wake_;
  bool wakePending_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace lq::save
