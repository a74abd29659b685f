// The engine singleton: the one object behind every public engine function.
// It keeps the run's life (running or ended, the first error of any thread,
// ticks and input stamps, the main thread) and composes the parts that each
// own one job: the driver's features, the window, the monitors, the cursor,
// the input routing and the run loop, which runs the game on three threads
// (main: the window layer; game: layout, updates and drawing; render: the
// graphics driver).
//
// Window settings follow one three-phase rule (readWindow, changeWindow):
// after the run has ended they do nothing and queries return fixed
// defaults; before the window exists they read and write the record that
// window creation applies; while running they hand a function to the main
// thread and wait.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "engine/image/rectangle.h"
#include "engine/internal/atlas/image.h"
#include "engine/internal/graphicsdriver/graphics.h"
#include "engine/internal/mipmap/mipmap.h"
#include "engine/internal/thread/thread.h"
#include "engine/internal/ui/cursor.h"
#include "engine/internal/ui/driver_features.h"
#include "engine/internal/ui/game.h"
#include "engine/internal/ui/graphics_library.h"
#include "engine/internal/ui/input_router.h"
#include "engine/internal/ui/input_state.h"
#include "engine/internal/ui/monitor.h"
#include "engine/internal/ui/monitor_tracker.h"
#include "engine/internal/ui/native_window.h"
#include "engine/internal/ui/run_loop.h"
#include "engine/internal/ui/run_options.h"
#include "engine/internal/ui/window.h"
#include "engine/internal/ui/window_types.h"

namespace engine::ui {

class Image;
class context;

// The error with which a run ends normally.
inline constexpr const char* kRegularTermination = "regular termination";
base::Error RegularTermination();

// Whether the environment asks for an engine without a window layer.
bool headlessEnabled();

class UserInterface {
 public:
  // The process's instance, made on first use; its construction starts the
  // window layer, so the first use must be on the process's main thread.
  static UserInterface& Get();

  UserInterface(const UserInterface&) = delete;
  UserInterface& operator=(const UserInterface&) = delete;

  // --- The parts ---
  // The graphics driver and its optional features.
  DriverFeatures& Driver() { return driver_; }
  // The window: its settings, geometry, fullscreen and clipboard.
  NativeWindow& Native() { return native_; }
  // The public face of the window.
  Window& GetWindow() { return iwindow_; }
  // The monitors and the one the window is on.
  MonitorTracker& Monitors() { return monitors_; }
  // The system cursor over the window.
  CursorControl& Cursor() { return cursor_; }
  // The window's input on its way to the game.
  InputRouter& Input() { return input_; }
  // The threads' loop, the frame and the frame rate.
  RunLoop& Loop() { return loop_; }

  // --- The run's life, errors and ticks ---
  // Runs the game until the loop ends; a closed window gives
  // RegularTermination.
  base::Status Run(Game& game, const RunOptions& options);
  bool isRunning() const { return running_.load() && !terminated_.load(); }
  bool isTerminated() const { return terminated_.load(); }
  std::optional<base::Error> error();
  // Keeps the first error only; it ends the run.
  void setError(base::Error err);
  int64_t Tick() const { return tick_.load(); }
  // A fresh input stamp of the current tick.
  InputTime inputTime();

  // --- Threads ---
  // Runs the function on the main thread and returns once it has run.
  void RunOnMainThread(const std::function<void()>& f);
  // Runs f on the main thread unless the run has ended; false when it did
  // not run. f is referred to, never copied, so a window read every tick
  // allocates nothing.
  template <class F>
  bool onMainThreadWhileRunning(F&& f) {
    return runOnMainThreadWhileRunning(thread::TaskRef(f));
  }
  bool runOnMainThreadWhileRunning(thread::TaskRef f);
  // The three lives of a window setting in one place. After the run a read
  // answers `afterRun` and a change does nothing; before the window exists
  // `beforeWindow` reads or records the initial setting; while running
  // `whileRunning` runs on the main thread, where a failure is recorded (and
  // ends the run) and a read then answers `afterRun`.
  template <class T, class BeforeWindow, class WhileRunning>
  T readWindow(T afterRun, BeforeWindow&& beforeWindow, WhileRunning&& whileRunning) {
    if (isTerminated()) return afterRun;
    if (!isRunning()) return beforeWindow();
    T value = afterRun;
    onMainThreadWhileRunning([&] {
      base::Result<T> r = whileRunning();
      if (!r) {
        setError(r.error());
        return;
      }
      value = *r;
    });
    return value;
  }
  template <class BeforeWindow, class WhileRunning>
  void changeWindow(BeforeWindow&& beforeWindow, WhileRunning&& whileRunning) {
    if (isTerminated()) return;
    if (!isRunning()) {
      beforeWindow();
      return;
    }
    onMainThreadWhileRunning([&] {
      if (base::Status s = whileRunning(); !s) setError(s.error());
    });
  }

  // --- The frame's screen ---
  bool IsScreenClearedEveryFrame() const { return isScreenClearedEveryFrame_.load(); }
  void SetScreenClearedEveryFrame(bool cleared) { isScreenClearedEveryFrame_.store(cleared); }

  // --- Images ---
  // An engine image; no GPU memory is taken until its first use.
  std::unique_ptr<Image> NewImage(int64_t width, int64_t height, atlas::ImageType imageType);
  // Three by three opaque white pixels, the source of solid fills.
  Image& whiteImage() { return *whiteImage_; }
  // Writes every atlas texture into a new folder; inside a frame only.
  base::Result<std::string> DumpImages(std::string_view dir);

 private:
  friend class context;
  friend class Image;
  friend class InputRouter;
  friend class NativeWindow;
  friend class RunLoop;

  UserInterface();

  // Start-up of the window layer, when the process starts.
  base::Status init();
  base::Status initializeGLFW();

  void incrementTick();
  // Reads pixels of an image chain; outside a frame it waits for the next.
  base::Status readPixels(mipmap::Mipmap& m, std::span<uint8_t> pixels, image::Rectangle region);

  // --- The run's life ---
  std::mutex errM_;
  std::optional<base::Error> err_;
  std::atomic<bool> running_{false};
  std::atomic<bool> terminated_{false};
  std::atomic<int64_t> tick_{0};
  std::atomic<int64_t> inputTime_{0};
  thread::Thread* mainThread_ = nullptr;
  std::unique_ptr<thread::Thread> mainThreadStorage_;
  std::atomic<bool> isScreenClearedEveryFrame_{true};

  // --- The parts ---
  DriverFeatures driver_;
  NativeWindow native_{*this};
  MonitorTracker monitors_{*this};
  CursorControl cursor_{*this};
  InputRouter input_{*this};
  RunLoop loop_{*this};
  glfwWindow iwindow_{this, &native_};
  std::unique_ptr<Image> whiteImage_;
};

}  // namespace engine::ui
