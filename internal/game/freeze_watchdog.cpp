#include "internal/game/freeze_watchdog.h"

#include <algorithm>

#include "base/duration.h"
#include "base/log.h"
#include "base/stacks.h"
#include "internal/game/stall_monitor.h"

namespace lq::game {
namespace {

std::chrono::nanoseconds checkInterval(std::chrono::nanoseconds timeout) {
  return std::max<std::chrono::nanoseconds>(timeout / 4, std::chrono::milliseconds(250));
}

}  // namespace

freezeWatchdog::freezeWatchdog(std::chrono::nanoseconds timeout)
    : timeout_(timeout), interval_(checkInterval(timeout)), clock_(interval_) {
  snapshot_.reserve(1024);
  scratch_.reserve(1024);
  {
    std::lock_guard lock(mu_);
    phase_ = "startup";
  }
  progressed();
  thread_ = std::jthread([this] { loop(); });
}

int64_t freezeWatchdog::nowNanos() { return wallNanos(); }

void freezeWatchdog::progressed() {
  lastNanos_.store(nowNanos());
  seq_.fetch_add(1);
}

void freezeWatchdog::setSceneLocked(SceneID scene) {
  if (scene == sceneID_) return;
  sceneID_ = scene;
  scene_ = "scene=" + SceneName(scene);
}

void freezeWatchdog::mark(std::string_view phase, SceneID scene) {
  {
    std::lock_guard lock(mu_);
    phase_.assign(phase);
    setSceneLocked(scene);
  }
  progressed();
}

void freezeWatchdog::markWithSnapshot(std::string_view phase, SceneID scene, bool snapshotBuilt) {
  {
    std::lock_guard lock(mu_);
    setSceneLocked(scene);
    if (snapshotBuilt) snapshot_.assign(scratch_);
    phase_.assign(phase);
  }
  progressed();
}

void freezeWatchdog::Stop() {
  clock_.Stop();
  if (thread_.joinable()) thread_.join();
}

void freezeWatchdog::loop() {
  while (clock_.Wait()) check(nowNanos());
}

bool freezeWatchdog::check(int64_t now) {
  const int64_t last = lastNanos_.load();
  if (last == 0) return false;
  const int64_t stalled = now - last;
  if (stalled < timeout_.count()) return false;
  if (unfocused_.load()) return false;
  const uint64_t seq = seq_.load();
  if (seq == dumpSeq_.load()) return false;
  dumpSeq_.store(seq);
  std::string phase, scene, snapshot;
  {
    std::lock_guard lock(mu_);
    phase = phase_;
    scene = scene_;
    snapshot = snapshot_;
  }
  LQ_LOG("[WATCHDOG] main thread stalled for {} | phase={} | {} | {}", base::FormatDuration(std::chrono::nanoseconds(stalled)), phase, scene,
         snapshot);
  LQ_LOG("[WATCHDOG] stacks of all threads:\n{}", base::AllThreadStacks(kStackDumpLimit));
  return true;
}

}  // namespace lq::game
