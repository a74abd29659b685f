#include "engine/internal/graphicscommand/flush_phase_log.h"

#include <atomic>
#include <chrono>
#include <mutex>

#include "engine/exp/perflog/perflog.h"

namespace engine::graphicscommand {
namespace {

struct FlushPhaseLog {
  FlushPhaseLog() { buffer.Prepare(__FILE__, __LINE__); }
  std::mutex mu;
  perflog::Buffer buffer;
  std::atomic<int64_t> last{0};
};

FlushPhaseLog& flushPhaseLog() {
  static FlushPhaseLog* log = new FlushPhaseLog;
  return *log;
}

const bool kPrepared = (flushPhaseLog(), true);

}  // namespace

void logFlushPhasesIfNeeded(int64_t total, int64_t begin, int64_t exec, int64_t end, int64_t commands) {
  if (total < kSlowFlushThreshold) return;
  logFlushPhasesAt(std::chrono::system_clock::now(), total, begin, exec, end, commands);
}

void logFlushPhasesAt(std::chrono::system_clock::time_point now_time, int64_t total, int64_t begin, int64_t exec,
                      int64_t end, int64_t commands) {
  if (total < kSlowFlushThreshold) return;
  FlushPhaseLog& log = flushPhaseLog();
  const int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(now_time.time_since_epoch()).count();
  int64_t last = log.last.load();
  if (now - last < kFlushLogInterval) return;
  if (!log.last.compare_exchange_strong(last, now)) return;
  std::lock_guard lock(log.mu);
  log.buffer.Begin(now_time);
  log.buffer.Line()
      .Text("[FLUSH-PHASE] total=")
      .Duration(perflog::RoundToMicrosecond(total))
      .Text(" begin=")
      .Duration(perflog::RoundToMicrosecond(begin))
      .Text(" exec=")
      .Duration(perflog::RoundToMicrosecond(exec))
      .Text(" end=")
      .Duration(perflog::RoundToMicrosecond(end))
      .Text(" cmds=")
      .Int(commands);
  log.buffer.Flush();
}

}  // namespace engine::graphicscommand
