// The run loop: the main thread serves the window layer, the game thread
// steps the loop, the render thread executes command queues. Each step the
// main thread polls events (or waits for one in the frame-rate mode that
// draws only after events), waits in the background when the game may not
// run unfocused, publishes the focus and reads the outside size and its
// device scale; the game thread then runs one frame. It owns the frame, the
// frame-rate mode and the first-frame hand-over to the window.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <shared_mutex>
#include <utility>

#include "base/error.h"
#include "engine/internal/ui/clock.h"
#include "engine/internal/ui/game.h"
#include "engine/internal/ui/native_window.h"
#include "engine/internal/ui/run_options.h"
#include "engine/internal/ui/window_types.h"

namespace engine::ui {

class UserInterface;
class context;

class RunLoop {
 public:
  explicit RunLoop(UserInterface& ui);
  ~RunLoop();

  // The game, window and render threads, or all on the calling thread.
  base::Status runMultiThread(Game& game, const RunOptions& options);
  base::Status runSingleThread(Game& game, const RunOptions& options);

  FPSModeType FPSMode();
  void SetFPSMode(FPSModeType mode);
  // Wakes a loop that waits for events; any thread.
  void ScheduleFrame();
  bool IsRunnableOnUnfocused();
  void SetRunnableOnUnfocused(bool runnable);

  // Runs f inside the next frame, from a thread other than the game thread,
  // and returns once it has run; false when the run ended first.
  bool runInFrame(const std::function<void()>& f);
  // The frame of the running game; only while it runs.
  context& frame() { return *context_; }
  // The rates the loop reaches; 0 before it has run a second.
  const rateMeter& rates() const { return rates_; }
  // A position in the game's layout space as a window position in device
  // pixels, with the content scale of the window's monitor.
  std::pair<double, double> LogicalPositionToClientPositionInNativePixels(double x, double y);

 private:
  // The driver, the window and its callbacks; on the main thread.
  base::Status initOnMainThread(const RunOptions& options);
  base::Status loopGame();
  base::Status updateGame();
  base::Result<outsideSizeResult> update();
  base::Status setFPSMode(FPSModeType mode);

  UserInterface& ui_;
  rateMeter rates_{steadyNanoseconds};
  std::unique_ptr<context> context_;

  // Under m_.
  std::shared_mutex m_;
  bool runnableOnUnfocused_ = true;
  FPSModeType fpsMode_ = FPSModeVsyncOn;

  // Main thread only.
  bool fpsModeInited_ = false;
  bool bufferOnceSwapped_ = false;
  // Published by the main thread each frame for the game thread, which never
  // calls the window layer.
  std::atomic<bool> focused_{false};
  // Times of the last event poll and outside-size query; written by the
  // main-thread step and read after it returned.
  int64_t lastPollDuration_ = 0;
  int64_t lastOutsideSizeDuration_ = 0;

  // Game thread only.
  bool bufferOnceSwappedDone_ = false;
};

}  // namespace engine::ui
