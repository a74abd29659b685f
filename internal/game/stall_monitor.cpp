#include "internal/game/stall_monitor.h"

#include <atomic>
#include <chrono>
#include <mutex>

#include "engine/exp/perflog/perflog.h"

namespace lq::game {
namespace {

std::atomic<int64_t> updateStart{0};
std::atomic<int64_t> drawStart{0};
std::atomic<int64_t> lastStallLine{0};
std::mutex stallMu;
std::once_flag prepared;

engine::perflog::Buffer& stallBuffer() {
  static engine::perflog::Buffer buffer;
  return buffer;
}

void markEnd(std::atomic<int64_t>& start, std::string_view label) {
  const int64_t began = start.load();
  if (began == 0) return;
  start.store(0);
  const int64_t now = wallNanos();
  const int64_t elapsed = now - began;
  if (elapsed < kStallThresholdNanos) return;
  logStallAt(label, elapsed, now);
}

}  // namespace

int64_t wallNanos() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

void prepareStallDiagnostics() {
  std::call_once(prepared, [] { stallBuffer().Prepare(__FILE__, __LINE__); });
}

void markUpdateStart() { updateStart.store(wallNanos()); }
void markUpdateEnd() { markEnd(updateStart, "UPDATE"); }
void markDrawStart() { drawStart.store(wallNanos()); }
void markDrawEnd() { markEnd(drawStart, "DRAW"); }

void logStallAt(std::string_view label, int64_t elapsedNanos, int64_t nowNanos) {
  int64_t last = lastStallLine.load();
  if (nowNanos - last < kStallLineSpacingNanos) return;
  // Two threads passing the test together write one line between them.
  if (!lastStallLine.compare_exchange_strong(last, nowNanos)) return;
  std::lock_guard lock(stallMu);
  engine::perflog::Buffer& b = stallBuffer();
  b.Begin(std::chrono::system_clock::time_point(std::chrono::nanoseconds(nowNanos)));
  b.Line()
      .Text("[STALL] ")
      .Text(label)
      .Text(" took ")
      .Duration(engine::perflog::RoundToMicrosecond(elapsedNanos))
      .Text(" (threshold=")
      .Duration(kStallThresholdNanos)
      .Text(")");
  b.Flush();
}

}  // namespace lq::game
