#include <GLFW/glfw3.h>

#include <chrono>
#include <stop_token>
#include <thread>

#include "base/task_group.h"
#include "engine/internal/graphicscommand/command_queue.h"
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

base::Status UserInterface::Run(Game& game, const RunOptions& options) {
  if (headlessEnabled()) return base::Fail("ui: ENGINE_HEADLESS is set; a game loop cannot run without a window");
  return options.SingleThread ? runSingleThread(game, options) : runMultiThread(game, options);
}

void UserInterface::RunOnMainThread(const std::function<void()>& f) {
  auto task = [&f] { f(); };
  mainThread_->Call(task);
}

base::Status UserInterface::runMultiThread(Game& game, const RunOptions& options) {
  auto mainThread = std::make_unique<thread::OSThread>();
  thread::OSThread* main = mainThread.get();
  mainThreadStorage_ = std::move(mainThread);
  mainThread_ = main;
  thread::OSThread* render = graphicscommand::SetOSThreadAsRenderThread();

  context_ = std::make_unique<context>(game, steadyNanoseconds);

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
    onExit stopRunning{[&] { running_.store(false); }};
    return loopGame();
  });

  main->Loop(cancel.get_token());
  return group.Wait();
}

base::Status UserInterface::runSingleThread(Game& game, const RunOptions& options) {
  mainThreadStorage_ = std::make_unique<thread::NoopThread>();
  mainThread_ = mainThreadStorage_.get();
  running_.store(true);
  onExit stopRunning{[&] { running_.store(false); }};
  context_ = std::make_unique<context>(game, steadyNanoseconds);
  if (base::Status s = initOnMainThread(options); !s) return s;
  return loopGame();
}

base::Status UserInterface::loopGame() {
  base::Status result;
  while (result) result = updateGame();
  context_->closeFrames();

  // Everything handed to the render thread has run before the window layer
  // goes away.
  graphicscommand::Terminate();

  auto teardown = [&] {
    cursor_.release(native_.handle());
    glfwTerminate();
    if (base::Status s = takeGLFWError(); !s) result = std::unexpected(joinErrors(result.error(), s.error()));
    terminated_.store(true);
  };
  mainThread_->Call(teardown);
  return result;
}

base::Status UserInterface::updateGame() {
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
    if (!monitors_.deviceScaleKnownFor(outside.width, outside.height)) {
      int64_t mt = steadyNanoseconds();
      if (base::Status s = monitors_.refreshDeviceScale(outside.width, outside.height); !s) {
        stepResult = s;
        return;
      }
      monitorDuration = steadyNanoseconds() - mt;
    }
    deviceScale = monitors_.deviceScale();
  };

  int64_t callStart = steadyNanoseconds();
  mainThread_->Call(step);
  if (!stepResult) return stepResult;
  int64_t mainCall = steadyNanoseconds() - callStart;
  if (mainCall > kMainCallLogThreshold) {
    frameLog().logMainCallBreakdownIfNeeded(mainCall, updateDuration, monitorDuration, lastPollDuration_,
                                            lastOutsideSizeDuration_);
  }

  int64_t frameStart = steadyNanoseconds();
  if (base::Status s =
          context_->updateFrame(driver_.graphicsDriver(), outside.width, outside.height, deviceScale, *this);
      !s) {
    return s;
  }
  frameLog().logFrameStallIfNeeded(mainCall, steadyNanoseconds() - frameStart);

  if (!bufferOnceSwappedDone_) {
    bufferOnceSwappedDone_ = true;
    auto swapped = [this] { bufferOnceSwapped_ = true; };
    mainThread_->Call(swapped);
  }

  // Unfocused, the loop runs at most about 60 times a second.
  if (!focused) {
    int64_t elapsed = steadyNanoseconds() - iterationStart;
    if (elapsed < kFrameNanoseconds) sleepNanoseconds(kFrameNanoseconds - elapsed);
  }
  return {};
}

base::Result<outsideSizeResult> UserInterface::update() {
  if (std::optional<base::Error> err = error()) return std::unexpected(*err);

  int shouldClose = glfwWindowShouldClose(native_.handle());
  if (base::Status s = takeGLFWError(); !s) return std::unexpected(s.error());
  if (shouldClose) return std::unexpected(RegularTermination());

  if (bufferOnceSwapped_) {
    if (base::Status s = native_.finishFirstFrame(); !s) return std::unexpected(s.error());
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
    int visible = glfwGetWindowAttrib(native_.handle(), GLFW_VISIBLE);
    int focusedNow = glfwGetWindowAttrib(native_.handle(), GLFW_FOCUSED);
    int closing = glfwWindowShouldClose(native_.handle());
    if (base::Status s = takeGLFWError(); !s) return std::unexpected(s.error());
    if (!visible || focusedNow || closing) break;
    if (base::Status s = suspendAudio(); !s) return std::unexpected(s.error());
    sleepNanoseconds(kFrameNanoseconds);
    if (base::Status s = glfwCall(glfwPollEvents); !s) return std::unexpected(s.error());
  }
  if (base::Status s = resumeAudio(); !s) return std::unexpected(s.error());

  int focusedAttrib = glfwGetWindowAttrib(native_.handle(), GLFW_FOCUSED);
  if (base::Status s = takeGLFWError(); !s) return std::unexpected(s.error());
  focused_.store(focusedAttrib == GLFW_TRUE);

  int64_t outsideStart = steadyNanoseconds();
  base::Result<outsideSizeResult> size = native_.outsideSize();
  lastOutsideSizeDuration_ = steadyNanoseconds() - outsideStart;
  return size;
}

base::Status UserInterface::setFPSMode(FPSModeType mode) {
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
    glfwSetInputMode(native_.handle(), GLFW_STICKY_MOUSE_BUTTONS, sticky);
    glfwSetInputMode(native_.handle(), GLFW_STICKY_KEYS, sticky);
  };
  if (base::Status s = glfwCall(setSticky); !s) return s;
  graphicscommand::SetVsyncEnabled(mode == FPSModeVsyncOn, driver_.graphicsDriver());
  return {};
}

bool UserInterface::IsRunnableOnUnfocused() {
  std::shared_lock lock(m_);
  return runnableOnUnfocused_;
}

void UserInterface::SetRunnableOnUnfocused(bool runnable) {
  std::unique_lock lock(m_);
  runnableOnUnfocused_ = runnable;
}

FPSModeType UserInterface::FPSMode() {
  std::unique_lock lock(m_);
  return fpsMode_;
}

void UserInterface::SetFPSMode(FPSModeType mode) {
  auto record = [&] {
    std::unique_lock lock(m_);
    fpsMode_ = mode;
  };
  changeWindow(record, [&]() -> base::Status {
    // Until the loop applies its first mode, the mode is only recorded.
    if (!fpsModeInited_) {
      record();
      return {};
    }
    return setFPSMode(mode);
  });
}

void UserInterface::ScheduleFrame() {
  if (!isRunning()) return;
  // Allowed from any thread: wakes a loop that waits for events.
  glfwPostEmptyEvent();
  if (base::Status s = takeGLFWError(); !s) setError(s.error());
}

}  // namespace engine::ui
