#include "internal/scenes/gameplay/tower_workers.h"

#include <execinfo.h>
#include <unistd.h>

#include <algorithm>

#include "base/fatal.h"
#include "base/log.h"

namespace lq::gameplay {
namespace {

constexpr auto kStallTimeout = std::chrono::seconds(2);
// How long a worker keeps looking for the next phase before it sleeps, and
// how long the game thread looks for the last completion before it sleeps.
// Phases that follow each other at once find the workers awake. The spin is
// short because the machine may be shared: a worker that spins longer stays
// runnable, is sliced with everything else, and then holds up the phase it
// should run (measured: 20 µs beats 100 µs, and 2 ms is five times slower).
constexpr auto kWorkerSpin = std::chrono::microseconds(20);
constexpr auto kJoinSpin = std::chrono::microseconds(200);

std::atomic<WorkerPool::WorkerHook> workerHook{nullptr};

void cpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#endif
}

// Spins until ready() holds or the budget runs out; true when it holds.
template <typename Ready>
bool spinUntil(Ready ready, std::chrono::microseconds budget) {
  const auto deadline = std::chrono::steady_clock::now() + budget;
  for (;;) {
    for (int i = 0; i < 64; ++i) {
      if (ready()) return true;
      cpuRelax();
    }
    if (std::chrono::steady_clock::now() >= deadline) return ready();
  }
}

}  // namespace

std::int64_t SplitWorkRanges(std::int64_t n, std::int64_t count,
                             std::array<WorkRange, kMaxWorkerSlots>& out) {
  count = std::clamp<std::int64_t>(count, 1, kMaxWorkerSlots);
  if (n <= 0) return 0;
  const std::int64_t chunk = (n + count - 1) / count;
  std::int64_t ranges = 0;
  for (std::int64_t w = 0; w < count; ++w) {
    const std::int64_t start = w * chunk;
    const std::int64_t end = std::min(n, (w + 1) * chunk);
    if (start >= end) continue;
    out[static_cast<std::size_t>(ranges++)] = {start, end};
  }
  return ranges;
}

std::int64_t WorkerSlotsFor(std::int64_t processors) {
  return std::clamp<std::int64_t>(processors, 1, kMaxWorkerSlots);
}

std::string_view WorkerPhaseName(WorkerPhase phase) {
  switch (phase) {
    case WorkerPhase::EnemyMovement:
      return "enemy_movement";
    case WorkerPhase::TowerTargeting:
      return "tower_targeting";
    case WorkerPhase::CollisionRecords:
      return "collision_records";
    default:
      return "projectile_collision";
  }
}

void WorkerPool::SetWorkerHookForTesting(WorkerHook hook) { workerHook.store(hook); }

void WorkerPool::Prepare(std::int64_t count, std::size_t queryIDs) {
  if (running_) return;
  count_ = WorkerSlotsFor(count);
  queryResults_.resize(static_cast<std::size_t>(count_));
  for (SlotIDs& buf : queryResults_) {
    buf.ids.clear();
    buf.ids.reserve(std::max(queryIDs, kWorkerQueryBufferIDs));
  }
}

void WorkerPool::Start() {
  if (running_ || count_ <= 1) return;
  handOuts_.store(0);
  stopping_.store(false);
  running_ = true;
  threads_.reserve(static_cast<std::size_t>(count_ - 1));
  for (std::int64_t slot = 1; slot < count_; ++slot) {
    threads_.emplace_back([this, slot] { workerLoop(slot); });
  }
}

void WorkerPool::Stop() {
  if (!running_) return;
  stopping_.store(true);
  { std::lock_guard lock(wakeMu_); }
  wake_.notify_all();
  threads_.clear();  // joins
  running_ = false;
}

std::uint64_t WorkerPool::awaitHandOut(std::uint64_t seen) {
  auto ready = [&] { return handOuts_.load() != seen || stopping_.load(); };
  if (!spinUntil(ready, kWorkerSpin)) {
    std::unique_lock lock(wakeMu_);
    sleepers_.fetch_add(1);
    wake_.wait(lock, ready);
    sleepers_.fetch_sub(1);
  }
  return handOuts_.load();
}

void WorkerPool::workerLoop(std::int64_t slot) {
  std::uint64_t seen = 0;
  for (;;) {
    seen = awaitHandOut(seen);
    if (stopping_.load()) return;
    const WorkRange r = ranges_[static_cast<std::size_t>(slot)];
    if (r.start < r.end) {
      if (WorkerHook hook = workerHook.load()) hook(phase_, slot);
      job_->run(job_->ctx, slot, r.start, r.end);
    }
    pending_.fetch_sub(1);
    if (gameThreadWaiting_.load()) {
      { std::lock_guard lock(doneMu_); }
      done_.notify_one();
    }
  }
}

void WorkerPool::Run(WorkerPhase phase, std::int64_t n, const WorkerJob& job) {
  if (n <= 0) return;
  if (!running_) {
    job.run(job.ctx, 0, 0, n);
    return;
  }
  ranges_ = {};
  SplitWorkRanges(n, count_, ranges_);
  job_ = &job;
  phase_ = phase;
  pending_.store(count_ - 1);
  handOuts_.fetch_add(1);
  if (sleepers_.load() > 0) {
    { std::lock_guard lock(wakeMu_); }
    wake_.notify_all();
  }
  job.run(job.ctx, 0, ranges_[0].start, ranges_[0].end);
  waitForWorkerCompletions(count_, phase);
}

// Every slot reports once per phase, the game thread's own included; the
// workers' reports arrive through pending_.
void WorkerPool::waitForWorkerCompletions(std::int64_t expected, WorkerPhase phase) {
  if (spinUntil([this] { return pending_.load() == 0; }, kJoinSpin)) return;
  gameThreadWaiting_.store(true);
  std::unique_lock lock(doneMu_);
  for (std::int64_t left = pending_.load(); left > 0; left = pending_.load()) {
    if (!done_.wait_for(lock, kStallTimeout, [&] { return pending_.load() != left; })) {
      logWorkerPhaseTimeout(expected - left, expected, phase);
    }
  }
  gameThreadWaiting_.store(false);
}

void WorkerPool::logWorkerPhaseTimeout(std::int64_t completed, std::int64_t expected,
                                       WorkerPhase phase) {
  const std::string_view name = WorkerPhaseName(phase);
  LQ_LOG("[WORKER STALL] phase={} completed={}/{} slots={} threads={}", name, completed, expected,
         count_, threads_.size());
  LQ_LOG("[WORKER STALL] hand-outs={} sleeping={} still running={}", handOuts_.load(), sleepers_.load(),
         pending_.load());
  // The waiting thread's own stack; the workers' are beyond reach without
  // stopping them, and the counts say which side hangs.
  LQ_LOG("[WORKER STALL] stack of the waiting thread:");
  std::array<void*, 64> frames{};
  backtrace_symbols_fd(frames.data(), backtrace(frames.data(), static_cast<int>(frames.size())),
                       STDERR_FILENO);
  base::Fatal(fmt::format("gameplay worker stall: phase={} completed={}/{}", name, completed,
                          expected));
}

}  // namespace lq::gameplay
