#include "engine/internal/graphicscommand/flush_phase_log.h"

#include <chrono>

#include "engine/exp/perflog/throttled_line.h"

namespace engine::graphicscommand {
namespace {

perflog::ThrottledLine& flushPhaseLog() {
  static perflog::ThrottledLine* log = new perflog::ThrottledLine(__FILE__, __LINE__);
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
  const int64_t now = std::chrono::duration_cast<std::chrono::nanoseconds>(now_time.time_since_epoch()).count();
  flushPhaseLog().WriteIfDue(now, kFlushLogInterval, [&](perflog::Buffer& b) {
    b.Text("[FLUSH-PHASE] total=")
        .Duration(perflog::RoundToMicrosecond(total))
        .Text(" begin=")
        .Duration(perflog::RoundToMicrosecond(begin))
        .Text(" exec=")
        .Duration(perflog::RoundToMicrosecond(exec))
        .Text(" end=")
        .Duration(perflog::RoundToMicrosecond(end))
        .Text(" cmds=")
        .Int(commands);
  });
}

}  // namespace engine::graphicscommand
