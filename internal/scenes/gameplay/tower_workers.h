// The encounter's worker pool: up to four slots that share the large,
// independent parts of the tick (tower targeting, the motion and collision
// search of shots, and the other phases that work item by item).
//
// The game thread splits a list into at most one contiguous index range per
// slot, runs the first range itself and hands the others to the pool's
// threads with one wake-up per phase; it then waits for every range. At
// most 2 s may pass between two completions, or the stall is logged and the
// game stops, because a simulation that cannot finish its tick can only go
// wrong from there. A worker spins briefly after a phase, since the next one
// usually follows within microseconds, and then sleeps until it is woken.
// Workers never draw random numbers and write only what belongs to their own
// range, and the ranges depend only on the list's length and the slot
// count, so the outcome is the same for every slot count.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

namespace lq::gameplay {

inline constexpr std::int64_t kMaxWorkerSlots = 4;
inline constexpr std::size_t kWorkerQueryBufferIDs = 8192;

// A list that one slot fills during a phase, on a cache line of its own: the
// slots' lists are written at once, and lists sharing a line would make
// every append of one slot stall the others.
struct alignas(64) SlotIDs {
  std::vector<std::int64_t> ids;
};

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

// The phases the pool runs; the name says which one stalled.
enum class WorkerPhase { EnemyMovement, TowerTargeting, CollisionRecords, ProjectileCollision };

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
  // Starts one thread for every slot but the first (the game thread's) when
  // the pool has more than one slot; harmless when already running.
  void Start();
  // Ends and joins every thread; harmless when stopped.
  void Stop();

  std::int64_t Count() const { return count_; }
  bool Running() const { return running_; }
  // A slot's own query buffer; slot 0's is the game thread's while it runs
  // its share of a phase.
  std::vector<std::int64_t>& QueryBuffer(std::int64_t slot) {
    return queryResults_[static_cast<std::size_t>(slot)].ids;
  }

  // Runs job over [0, n): split over the slots when the pool is running,
  // else on the calling thread as one range in slot 0. Returns once every
  // range is done.
  void Run(WorkerPhase phase, std::int64_t n, const WorkerJob& job);

  // Tests only: called by a worker thread before it starts each range, with
  // the range's slot.
  using WorkerHook = void (*)(WorkerPhase phase, std::int64_t slot);
  static void SetWorkerHookForTesting(WorkerHook hook);

 private:
  void workerLoop(std::int64_t slot);
  // Spins, then sleeps, until the hand-out count passes seen or the pool
  // stops; returns the new count.
  std::uint64_t awaitHandOut(std::uint64_t seen);
  void waitForWorkerCompletions(std::int64_t expected, WorkerPhase phase);
  [[noreturn]] void logWorkerPhaseTimeout(std::int64_t completed, std::int64_t expected, WorkerPhase phase);

  std::int64_t count_ = 1;
  std::vector<SlotIDs> queryResults_ = std::vector<SlotIDs>(1);
  std::vector<std::jthread> threads_;
  bool running_ = false;

  // The phase being handed out; written by the game thread before it raises
  // handOuts_, read by the workers after they see it rise.
  const WorkerJob* job_ = nullptr;
  WorkerPhase phase_ = WorkerPhase::TowerTargeting;
  std::array<WorkRange, kMaxWorkerSlots> ranges_{};

  // The counters the workers watch and the one they count down live on
  // lines of their own, apart from each other and the phase's description.
  alignas(64) std::atomic<std::uint64_t> handOuts_{0};
  std::atomic<bool> stopping_{false};
  std::atomic<std::int64_t> sleepers_{0};
  std::mutex wakeMu_;
  std::condition_variable wake_;

  // Ranges still running on the workers in this phase.
  alignas(64) std::atomic<std::int64_t> pending_{0};
  std::atomic<bool> gameThreadWaiting_{false};
  std::mutex doneMu_;
  std::condition_variable done_;
};

}  // namespace lq::gameplay
