#include "engine/internal/ui/frame_diagnostics.h"

#include <chrono>

namespace engine::ui {
namespace {

constexpr int64_t kMillisecond = 1'000'000;
constexpr int64_t kStallThreshold = 50 * kMillisecond;
constexpr int64_t kStallThrottle = 100 * kMillisecond;
constexpr int64_t kMainCallThrottle = 1000 * kMillisecond;

std::chrono::system_clock::time_point timePoint(int64_t unixNanoseconds) {
  return std::chrono::system_clock::time_point(
      std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::nanoseconds(unixNanoseconds)));
}

}  // namespace

int64_t wallNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

bool frameDiagnostics::claim(line& l, int64_t throttle, int64_t& now) {
  now = now_();
  int64_t last = l.lastWritten.load();
  if (now - last < throttle) return false;
  return l.lastWritten.compare_exchange_strong(last, now);
}

constexpr int kMainCallLine = __LINE__ + 1;
void frameDiagnostics::logMainCallBreakdownIfNeeded(int64_t total, int64_t update, int64_t monitor, int64_t poll,
                                                    int64_t outside) {
  int64_t now;
  if (!claim(mainCall_, kMainCallThrottle, now)) return;
  std::lock_guard lock(mainCall_.mu);
  perflog::Buffer& b = mainCall_.buffer;
  b.Begin(timePoint(now));
  b.Line()
      .Text("[MAIN-CALL] total=")
      .Duration(perflog::RoundToMicrosecond(total))
      .Text(" update=")
      .Duration(perflog::RoundToMicrosecond(update))
      .Text(" (poll=")
      .Duration(perflog::RoundToMicrosecond(poll))
      .Text(" outside=")
      .Duration(perflog::RoundToMicrosecond(outside))
      .Text(") monitor=")
      .Duration(perflog::RoundToMicrosecond(monitor));
  b.Flush();
}

constexpr int kFrameStallLine = __LINE__ + 1;
void frameDiagnostics::logFrameStallIfNeeded(int64_t mainCall, int64_t updateFrame) {
  int64_t total = mainCall + updateFrame;
  if (total < kStallThreshold) return;
  int64_t now;
  if (!claim(stall_, kStallThrottle, now)) return;
  std::lock_guard lock(stall_.mu);
  perflog::Buffer& b = stall_.buffer;
  b.Begin(timePoint(now));
  b.Line()
      .Text("[FRAME-STALL] total=")
      .Duration(perflog::RoundToMicrosecond(total))
      .Text(" mainCall=")
      .Duration(perflog::RoundToMicrosecond(mainCall))
      .Text(" updateFrame=")
      .Duration(perflog::RoundToMicrosecond(updateFrame))
      .Text(" threshold=")
      .Duration(kStallThreshold);
  b.Flush();
}

constexpr int kFramePhaseLine = __LINE__ + 1;
void frameDiagnostics::logUpdateFrameSubphasesIfNeeded(int64_t impl, int64_t swap) {
  int64_t total = impl + swap;
  if (total < kStallThreshold) return;
  int64_t now;
  if (!claim(phase_, kStallThrottle, now)) return;
  std::lock_guard lock(phase_.mu);
  perflog::Buffer& b = phase_.buffer;
  b.Begin(timePoint(now));
  b.Line()
      .Text("[FRAME-PHASE] total=")
      .Duration(perflog::RoundToMicrosecond(total))
      .Text(" impl=")
      .Duration(perflog::RoundToMicrosecond(impl))
      .Text(" swap=")
      .Duration(perflog::RoundToMicrosecond(swap));
  b.Flush();
}

frameDiagnostics::frameDiagnostics(WallClock now) : now_(now) {
  mainCall_.buffer.Prepare(__FILE__, kMainCallLine);
  stall_.buffer.Prepare(__FILE__, kFrameStallLine);
  phase_.buffer.Prepare(__FILE__, kFramePhaseLine);
}

frameDiagnostics& frameLog() {
  static frameDiagnostics* log = new frameDiagnostics(wallNanoseconds);
  return *log;
}

}  // namespace engine::ui
