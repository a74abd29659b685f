#include "internal/scenes/gameplay/tower_workers.h"

#include <execinfo.h>
#include <unistd.h>

#include <algorithm>

#include "base/fatal.h"
#include "base/log.h"

namespace lq::gameplay {
namespace {

constexpr auto kStallTimeout = std::chrono::seconds(2);

std::atomic<WorkerPool::WorkerHook> workerHook{nullptr};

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
  return phase == WorkerPhase::TowerTargeting ? "tower_targeting" : "projectile_collision";
}

void WorkerPool::SetWorkerHookForTesting(WorkerHook hook) { workerHook.store(hook); }

void WorkerPool::Prepare(std::int64_t count, std::size_t queryIDs) {
  if (running_) return;
  count_ = WorkerSlotsFor(count);
  queryResults_.resize(static_cast<std::size_t>(count_));
  for (auto& buf : queryResults_) {
    buf.clear();
    buf.reserve(std::max(queryIDs, kWorkerQueryBufferIDs));
  }
}

void WorkerPool::Start() {
  if (running_ || count_ <= 1) return;
  const auto slots = static_cast<std::size_t>(count_);
  for (phaseQueues* q : {&towerQueues_, &projectileQueues_}) {
    q->work = std::make_unique<base::Channel<workItem>>(slots);
    q->done = std::make_unique<base::Channel<doneSignal>>(slots);
  }
  running_ = true;
  threads_.reserve(2 * slots);
  for (std::int64_t slot = 0; slot < count_; ++slot) {
    threads_.emplace_back([this] { workerLoop(WorkerPhase::TowerTargeting); });
    threads_.emplace_back([this] { workerLoop(WorkerPhase::ProjectileCollision); });
  }
}

void WorkerPool::Stop() {
  if (!running_) return;
  towerQueues_.work->Close();
  projectileQueues_.work->Close();
  threads_.clear();  // joins
  towerQueues_ = {};
  projectileQueues_ = {};
  running_ = false;
}

void WorkerPool::workerLoop(WorkerPhase phase) {
  phaseQueues& q = queuesOf(phase);
  while (std::optional<workItem> item = q.work->Receive()) {
    if (WorkerHook hook = workerHook.load()) hook(phase, item->workerID);
    item->job->run(item->job->ctx, item->workerID, item->startIdx, item->endIdx);
    q.done->Send(doneSignal{});
  }
}

void WorkerPool::Run(WorkerPhase phase, std::int64_t n, const WorkerJob& job) {
  if (n <= 0) return;
  if (!running_) {
    job.run(job.ctx, 0, 0, n);
    return;
  }
  std::array<WorkRange, kMaxWorkerSlots> ranges{};
  const std::int64_t items = SplitWorkRanges(n, count_, ranges);
  phaseQueues& q = queuesOf(phase);
  for (std::int64_t w = 0; w < items; ++w) {
    const WorkRange r = ranges[static_cast<std::size_t>(w)];
    q.work->Send(workItem{&job, w, r.start, r.end});
  }
  waitForWorkerCompletions(*q.done, items, phase);
}

void WorkerPool::waitForWorkerCompletions(base::Channel<doneSignal>& doneChan, std::int64_t count,
                                          WorkerPhase phase) {
  for (std::int64_t completed = 0; completed < count; ++completed) {
    if (!doneChan.ReceiveFor(kStallTimeout)) logWorkerPhaseTimeout(completed, count, phase);
  }
}

void WorkerPool::logWorkerPhaseTimeout(std::int64_t completed, std::int64_t expected,
                                       WorkerPhase phase) {
  const std::string_view name = WorkerPhaseName(phase);
  LQ_LOG("[WORKER STALL] phase={} completed={}/{} slots={} threads={}", name, completed, expected,
         count_, threads_.size());
  auto size = [](const auto& ch) { return ch ? ch->Size() : 0; };
  LQ_LOG("[WORKER STALL] queues tower_work={} tower_done={} enemy_work=0 enemy_done=0 "
         "projectile_work={} projectile_done={}",
         size(towerQueues_.work), size(towerQueues_.done), size(projectileQueues_.work),
         size(projectileQueues_.done));
  // The waiting thread's own stack; the workers' are beyond reach without
  // stopping them, and the queue lengths say which side hangs.
  LQ_LOG("[WORKER STALL] stack of the waiting thread:");
  std::array<void*, 64> frames{};
  backtrace_symbols_fd(frames.data(), backtrace(frames.data(), static_cast<int>(frames.size())),
                       STDERR_FILENO);
  base::Fatal(fmt::format("gameplay worker stall: phase={} completed={}/{}", name, completed,
                          expected));
}

}  // namespace lq::gameplay
