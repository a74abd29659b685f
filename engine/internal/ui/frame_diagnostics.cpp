#include "engine/internal/ui/frame_diagnostics.h"

#include <chrono>

namespace engine::ui {
namespace {

constexpr int64_t kMillisecond = 1'000'000;
constexpr int64_t kStallThreshold = 50 * kMillisecond;
constexpr int64_t kStallThrottle = 100 * kMillisecond;
constexpr int64_t kMainCallThrottle = 1000 * kMillisecond;

}  // namespace

int64_t wallNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

constexpr int kMainCallLine = __LINE__ + 1;
void frameDiagnostics::logMainCallBreakdownIfNeeded(int64_t total, int64_t update, int64_t monitor, int64_t poll,
                                                    int64_t outside) {
  mainCall_.WriteIfDue(now_(), kMainCallThrottle, [&](perflog::Buffer& b) {
    b.Text("[MAIN-CALL] total=")
        .Duration(perflog::RoundToMicrosecond(total))
        .Text(" update=")
        .Duration(perflog::RoundToMicrosecond(update))
        .Text(" (poll=")
        .Duration(perflog::RoundToMicrosecond(poll))
        .Text(" outside=")
        .Duration(perflog::RoundToMicrosecond(outside))
        .Text(") monitor=")
        .Duration(perflog::RoundToMicrosecond(monitor));
  });
}

constexpr int kFrameStallLine = __LINE__ + 1;
void frameDiagnostics::logFrameStallIfNeeded(int64_t mainCall, int64_t updateFrame) {
  int64_t total = mainCall + updateFrame;
  if (total < kStallThreshold) return;
  stall_.WriteIfDue(now_(), kStallThrottle, [&](perflog::Buffer& b) {
    b.Text("[FRAME-STALL] total=")
        .Duration(perflog::RoundToMicrosecond(total))
        .Text(" mainCall=")
        .Duration(perflog::RoundToMicrosecond(mainCall))
        .Text(" updateFrame=")
        .Duration(perflog::RoundToMicrosecond(updateFrame))
        .Text(" threshold=")
        .Duration(kStallThreshold);
  });
}

constexpr int kFramePhaseLine = __LINE__ + 1;
void frameDiagnostics::logUpdateFrameSubphasesIfNeeded(int64_t impl, int64_t swap) {
  int64_t total = impl + swap;
  if (total < kStallThreshold) return;
  phase_.WriteIfDue(now_(), kStallThrottle, [&](perflog::Buffer& b) {
    b.Text("[FRAME-PHASE] total=")
        .Duration(perflog::RoundToMicrosecond(total))
        .Text(" impl=")
        .Duration(perflog::RoundToMicrosecond(impl))
        .Text(" swap=")
        .Duration(perflog::RoundToMicrosecond(swap));
  });
}

frameDiagnostics::frameDiagnostics(WallClock now)
    : now_(now),
      mainCall_(__FILE__, kMainCallLine),
      stall_(__FILE__, kFrameStallLine),
      phase_(__FILE__, kFramePhaseLine) {}

frameDiagnostics& frameLog() {
  static frameDiagnostics* log = new frameDiagnostics(wallNanoseconds);
  return *log;
}

}  // namespace engine::ui
