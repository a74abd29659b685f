// The encounter's worker pool: up to four slots that compute the targeting
// of towers and the motion and collision of shots for large encounters.
//
// The game thread splits a list into at most one contiguous index range per
// slot, hands the ranges out on bounded channels, and waits for exactly that
// many completions; at most 2 s may pass between two completions, or the
// stall is logged and the game stops, because a simulation that cannot
// finish its tick can only go wrong from there. Workers never draw random
// numbers and write only what belongs to their own range; the game thread
// applies every result itself in list order, so the outcome is the same for
// every slot count.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

#include "base/channel.h"

namespace lq::gameplay {

inline constexpr std::int64_t kMaxWorkerSlots = 4;
inline constexpr std::size_t kWorkerQueryBufferIDs = 8192;

// One phase's work over an index range: run(ctx, slot, start, end).
struct WorkerJob {
  void (*run)(void* ctx, std::int64_t slot, std::int64_t start, std::int64_t end) = nullptr;
  void* ctx = nullptr;
};

// A half-open index range handed to one slot.
struct WorkRange {
  std::int64_t start = 0;
  std::int64_t end = 0;
};

// The ranges of n items over count slots: chunks of ceil(n / count), empty
// ranges left out. Returns how many ranges were written.
std::int64_t SplitWorkRanges(std::int64_t n, std::int64_t count,
                             std::array<WorkRange, kMaxWorkerSlots>& out);

// The slots an encounter gets on a machine with this many processors.
std::int64_t WorkerSlotsFor(std::int64_t processors);

// The two phases the pool runs; each has its own threads and channels.
enum class WorkerPhase { TowerTargeting, ProjectileCollision };

// The name a phase has in stall reports.
std::string_view WorkerPhaseName(WorkerPhase phase);

class WorkerPool {
 public:
  WorkerPool() = default;
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;
  ~WorkerPool() { Stop(); }

  // Sizes the pool for count slots and reserves each slot's query buffer for
  // at least queryIDs ids. Only while stopped.
  void Prepare(std::int64_t count, std::size_t queryIDs);
  // Starts two threads per slot (targeting, projectiles) when the pool has
  // more than one slot; harmless when already running.
  void Start();
  // Closes the hand-out channels and joins every thread; harmless when stopped.
  void Stop();

  std::int64_t Count() const { return count_; }
  bool Running() const { return running_; }
  // A slot's own query buffer; slot 0's also serves the game thread when the
  // pool runs a phase itself.
  std::vector<std::int64_t>& QueryBuffer(std::int64_t slot) {
    return queryResults_[static_cast<std::size_t>(slot)];
  }

  // Runs job over [0, n): on the workers when the pool is running, else on
  // the calling thread as one range in slot 0. Returns once every range is
  // done.
  void Run(WorkerPhase phase, std::int64_t n, const WorkerJob& job);

  // Tests only: called by a worker before it starts each range, with the
  // range's slot.
  using WorkerHook = void (*)(WorkerPhase phase, std::int64_t slot);
  static void SetWorkerHookForTesting(WorkerHook hook);

 private:
  struct workItem {
    const WorkerJob* job = nullptr;
    std::int64_t workerID = 0;
    std::int64_t startIdx = 0;
    std::int64_t endIdx = 0;
  };
  struct doneSignal {};
  struct phaseQueues {
    std::unique_ptr<base::Channel<workItem>> work;
    std::unique_ptr<base::Channel<doneSignal>> done;
  };

  // Every thread of a phase takes items from the phase's one channel; the
  // item's slot, not the thread, decides which query buffer it uses.
  void workerLoop(WorkerPhase phase);
  void waitForWorkerCompletions(base::Channel<doneSignal>& doneChan, std::int64_t count,
                                WorkerPhase phase);
  [[noreturn]] void logWorkerPhaseTimeout(std::int64_t completed, std::int64_t expected,
                                          WorkerPhase phase);
  phaseQueues& queuesOf(WorkerPhase phase) {
    return phase == WorkerPhase::TowerTargeting ? towerQueues_ : projectileQueues_;
  }

  std::int64_t count_ = 1;
  std::vector<std::vector<std::int64_t>> queryResults_ = std::vector<std::vector<std::int64_t>>(1);
  phaseQueues towerQueues_;
  phaseQueues projectileQueues_;
  std::vector<std::jthread> threads_;
  bool running_ = false;
};

}  // namespace lq::gameplay
