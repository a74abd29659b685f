// Log lines for slow frames: "[MAIN-CALL]" when the game thread's call to the
// main thread was slow, "[FRAME-STALL]" for a slow frame as a whole and
// "[FRAME-PHASE]" for the two phases of the frame update. Each kind is
// throttled on its own and written without allocating.
#pragma once

#include <cstdint>

#include "engine/exp/perflog/throttled_line.h"

namespace engine::ui {

// Wall-clock nanoseconds since the Unix epoch.
using WallClock = int64_t (*)();
int64_t wallNanoseconds();

class frameDiagnostics {
 public:
  explicit frameDiagnostics(WallClock now);
  frameDiagnostics(const frameDiagnostics&) = delete;
  frameDiagnostics& operator=(const frameDiagnostics&) = delete;

  // All durations in nanoseconds. The caller only asks when the main-thread
  // call took more than 10 ms; at most one line a second.
  void logMainCallBreakdownIfNeeded(int64_t total, int64_t update, int64_t monitor, int64_t poll, int64_t outside);
  // A line when the two add up to 50 ms or more; at most one per 100 ms.
  void logFrameStallIfNeeded(int64_t mainCall, int64_t updateFrame);
  void logUpdateFrameSubphasesIfNeeded(int64_t impl, int64_t swap);

 private:
  WallClock now_;
  perflog::ThrottledLine mainCall_;
  perflog::ThrottledLine stall_;
  perflog::ThrottledLine phase_;
};

// The run loop's diagnostics, on the wall clock.
frameDiagnostics& frameLog();

}  // namespace engine::ui
