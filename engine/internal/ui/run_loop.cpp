#include "engine/internal/ui/run_loop.h"

#include <GLFW/glfw3.h>

#include <chrono>
#include <stop_token>
#include <thread>

#include "base/task_group.h"
#include "engine/internal/graphicscommand/command_queue.h"
#include "engine/internal/graphicsdriver/opengl/graphics.h"
#include "engine/internal/ui/clock.h"
#include "engine/internal/ui/context.h"
#include "engine/internal/ui/errors.h"
#include "engine/internal/ui/frame_diagnostics.h"
#include "engine/internal/ui/glfw.h"
#include "engine/internal/ui/hooks.h"
#include "engine/internal/ui/ui.h"

namespace engine::ui {
namespace {

constexpr int64_t kFrameNanoseconds = 16'666'666;
constexpr int64_t kMainCallLogThreshold = 10'000'000;

void sleepNanoseconds(int64_t ns) { std::this_thread::sleep_for(std::chrono::nanoseconds(ns)); }

// Runs a function on every way out of a scope.
template <typename F>
struct onExit {
  F f;
  ~onExit() { f(); }
};
template <typename F>
onExit(F) -> onExit<F>;

}  // namespace

RunLoop::RunLoop(UserInterface& ui) : ui_(ui) {}

RunLoop::~RunLoop() = default;

base::Status RunLoop::initOnMainThread(const RunOptions& options) {
  NativeWindow& window = ui_.Native();
  DriverFeatures& driver = ui_.Driver();
  if (base::Status s = window.setCreationHints(options); !s) return s;

  graphicsDriverCreatorImpl creator;
  base::Result<ChosenDriver> chosen = newGraphicsDriver(creator, options.GraphicsLibrary);
  if (!chosen) return std::unexpected(chosen.error());
  driver.setGraphicsDriver(std::move(chosen->driver));
  driver.setGraphicsLibrary(chosen->library);
  driver.graphicsDriver()->SetTransparent(options.ScreenTransparent);

  if (base::Status s = window.create(options); !s) return s;
  // The OpenGL driver draws with the window's context.
  if (auto* gl = dynamic_cast<opengl::Graphics*>(driver.graphicsDriver())) gl->SetGLFWWindow(window.handle());

  if (base::Status s = window.registerCallbacks(); !s) return s;
  return ui_.Input().registerCallbacks(window.handle());
}

base::Status RunLoop::runMultiThread(Game& game, const RunOptions& options) {
  auto mainThread = std::make_unique<thread::OSThread>();
  thread::OSThread* main = mainThread.get();
  ui_.mainThreadStorage_ = std::move(mainThread);
  ui_.mainThread_ = main;
  thread::OSThread* render = graphicscommand::SetOSThreadAsRenderThread();

  context_ = std::make_unique<context>(game, steadyNanoseconds, &rates_);

  std::stop_source cancel;
  onExit cancelOnExit{[&] { cancel.request_stop(); }};

  base::TaskGroup group;
  group.Go([&](std::stop_token) -> base::Status {
    onExit cancelWhenDone{[&] { cancel.request_stop(); }};
    render->Loop(cancel.get_token());
    return {};
  });
  group.Go([&](std::stop_token) -> base::Status {
    onExit cancelWhenDone{[&] { cancel.request_stop(); }};
    base::Status initialized;
    auto init = [&] { initialized = initOnMainThread(options); };
    main->Call(init);
    if (!initialized) return initialized;
    onExit stopRunning{[&] { ui_.running_.store(false); }};
    return loopGame();
  });

  main->Loop(cancel.get_token());
  return group.Wait();
}

base::Status RunLoop::runSingleThread(Game& game, const RunOptions& options) {
  ui_.mainThreadStorage_ = std::make_unique<thread::NoopThread>();
  ui_.mainThread_ = ui_.mainThreadStorage_.get();
  ui_.running_.store(true);
  onExit stopRunning{[&] { ui_.running_.store(false); }};
  context_ = std::make_unique<context>(game, steadyNanoseconds, &rates_);
  if (base::Status s = initOnMainThread(options); !s) return s;
  return loopGame();
}

base::Status RunLoop::loopGame() {
  base::Status result;
  while (result) result = updateGame();
  context_->closeFrames();

  // Everything handed to the render thread has run before the window layer
  // goes away.
  graphicscommand::Terminate();

  auto teardown = [&] {
    ui_.Cursor().release(ui_.Native().handle());
    glfwTerminate();
    if (base::Status s = takeGLFWError(); !s) result = std::unexpected(joinErrors(result.error(), s.error()));
    ui_.terminated_.store(true);
  };
  ui_.mainThread_->Call(teardown);
  return result;
}

base::Status RunLoop::updateGame() {
  // The game thread never calls the window layer: the main thread publishes
  // the focus at every step, and a frame-old answer is good enough here.
  bool focused = focused_.load();
  int64_t iterationStart = focused ? 0 : steadyNanoseconds();

  outsideSizeResult outside;
  double deviceScale = 0;
  int64_t updateDuration = 0;
  int64_t monitorDuration = 0;
  base::Status stepResult;
  auto step = [&] {
    int64_t t = steadyNanoseconds();
    base::Result<outsideSizeResult> r = update();
    updateDuration = steadyNanoseconds() - t;
    if (!r) {
      stepResult = std::unexpected(r.error());
      return;
    }
    outside = *r;
    if (!ui_.Monitors().deviceScaleKnownFor(outside.width, outside.height)) {
      int64_t mt = steadyNanoseconds();
      if (base::Status s = ui_.Monitors().refreshDeviceScale(outside.width, outside.height); !s) {
        stepResult = s;
        return;
      }
      monitorDuration = steadyNanoseconds() - mt;
    }
    deviceScale = ui_.Monitors().deviceScale();
  };

  int64_t callStart = steadyNanoseconds();
  ui_.mainThread_->Call(step);
  if (!stepResult) return stepResult;
  int64_t mainCall = steadyNanoseconds() - callStart;
  if (mainCall > kMainCallLogThreshold) {
    frameLog().logMainCallBreakdownIfNeeded(mainCall, updateDuration, monitorDuration, lastPollDuration_,
                                            lastOutsideSizeDuration_);
  }

  int64_t frameStart = steadyNanoseconds();
  if (base::Status s =
          context_->updateFrame(ui_.Driver().graphicsDriver(), outside.width, outside.height, deviceScale, ui_);
      !s) {
    return s;
  }
  frameLog().logFrameStallIfNeeded(mainCall, steadyNanoseconds() - frameStart);

  if (!bufferOnceSwappedDone_) {
    bufferOnceSwappedDone_ = true;
    auto swapped = [this] { bufferOnceSwapped_ = true; };
    ui_.mainThread_->Call(swapped);
  }

  // Unfocused, the loop runs at most about 60 times a second.
  if (!focused) {
    int64_t elapsed = steadyNanoseconds() - iterationStart;
    if (elapsed < kFrameNanoseconds) sleepNanoseconds(kFrameNanoseconds - elapsed);
  }
  return {};
}

base::Result<outsideSizeResult> RunLoop::update() {
  if (std::optional<base::Error> err = ui_.error()) return std::unexpected(*err);

  int shouldClose = glfwWindowShouldClose(ui_.Native().handle());
  if (base::Status s = takeGLFWError(); !s) return std::unexpected(s.error());
  if (shouldClose) return std::unexpected(RegularTermination());

  if (bufferOnceSwapped_) {
    if (base::Status s = ui_.Native().finishFirstFrame(); !s) return std::unexpected(s.error());
  }
  if (!fpsModeInited_) {
    FPSModeType mode;
    {
      std::shared_lock lock(m_);
      mode = fpsMode_;
    }
    if (base::Status s = setFPSMode(mode); !s) return std::unexpected(s.error());
  }

  int64_t pollStart = steadyNanoseconds();
  FPSModeType mode;
  {
    std::shared_lock lock(m_);
    mode = fpsMode_;
  }
  if (base::Status s = glfwCall(mode == FPSModeVsyncOffMinimum ? glfwWaitEvents : glfwPollEvents); !s) {
    return std::unexpected(s.error());
  }
  lastPollDuration_ = steadyNanoseconds() - pollStart;

  // In the background, when the game may not run unfocused: audio paused,
  // no frames, events still polled.
  while (true) {
    if (IsRunnableOnUnfocused() || !bufferOnceSwapped_) break;
    int visible = glfwGetWindowAttrib(ui_.Native().handle(), GLFW_VISIBLE);
    int focusedNow = glfwGetWindowAttrib(ui_.Native().handle(), GLFW_FOCUSED);
    int closing = glfwWindowShouldClose(ui_.Native().handle());
    if (base::Status s = takeGLFWError(); !s) return std::unexpected(s.error());
    if (!visible || focusedNow || closing) break;
    if (base::Status s = suspendAudio(); !s) return std::unexpected(s.error());
    sleepNanoseconds(kFrameNanoseconds);
    if (base::Status s = glfwCall(glfwPollEvents); !s) return std::unexpected(s.error());
  }
  if (base::Status s = resumeAudio(); !s) return std::unexpected(s.error());

  int focusedAttrib = glfwGetWindowAttrib(ui_.Native().handle(), GLFW_FOCUSED);
  if (base::Status s = takeGLFWError(); !s) return std::unexpected(s.error());
  focused_.store(focusedAttrib == GLFW_TRUE);

  int64_t outsideStart = steadyNanoseconds();
  base::Result<outsideSizeResult> size = ui_.Native().outsideSize();
  lastOutsideSizeDuration_ = steadyNanoseconds() - outsideStart;
  return size;
}

base::Status RunLoop::setFPSMode(FPSModeType mode) {
  bool changed;
  {
    std::unique_lock lock(m_);
    changed = mode != fpsMode_ || !fpsModeInited_;
    fpsMode_ = mode;
  }
  fpsModeInited_ = true;
  if (!changed) return {};

  int sticky = mode == FPSModeVsyncOffMinimum ? GLFW_FALSE : GLFW_TRUE;
  auto setSticky = [&] {
    glfwSetInputMode(ui_.Native().handle(), GLFW_STICKY_MOUSE_BUTTONS, sticky);
    glfwSetInputMode(ui_.Native().handle(), GLFW_STICKY_KEYS, sticky);
  };
  if (base::Status s = glfwCall(setSticky); !s) return s;
  graphicscommand::SetVsyncEnabled(mode == FPSModeVsyncOn, ui_.Driver().graphicsDriver());
  return {};
}

bool RunLoop::IsRunnableOnUnfocused() {
  std::shared_lock lock(m_);
  return runnableOnUnfocused_;
}

void RunLoop::SetRunnableOnUnfocused(bool runnable) {
  std::unique_lock lock(m_);
  runnableOnUnfocused_ = runnable;
}

FPSModeType RunLoop::FPSMode() {
  std::unique_lock lock(m_);
  return fpsMode_;
}

void RunLoop::SetFPSMode(FPSModeType mode) {
  auto record = [&] {
    std::unique_lock lock(m_);
    fpsMode_ = mode;
  };
  ui_.changeWindow(record, [&]() -> base::Status {
    // Until the loop applies its first mode, the mode is only recorded.
    if (!fpsModeInited_) {
      record();
      return {};
    }
    return setFPSMode(mode);
  });
}

void RunLoop::ScheduleFrame() {
  if (!ui_.isRunning()) return;
  // Allowed from any thread: wakes a loop that waits for events.
  glfwPostEmptyEvent();
  if (base::Status s = takeGLFWError(); !s) ui_.setError(s.error());
}

bool RunLoop::runInFrame(const std::function<void()>& f) { return context_->runInFrame(f); }

std::pair<double, double> RunLoop::LogicalPositionToClientPositionInNativePixels(double x, double y) {
  const Monitor* m = ui_.Monitors().GetMonitor();
  double scale = m != nullptr ? m->DeviceScaleFactor() : 1;
  return context_->logicalPositionToClientPosition(x, y, scale);
}

}  // namespace engine::ui
