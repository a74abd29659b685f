// The engine singleton: the one object behind every public engine function.
// It runs the game on three threads (main: the window layer; game: layout,
// updates and drawing; render: the graphics driver), keeps the first error
// of any thread, counts ticks and stamps input, holds the graphics driver
// and its optional features, and owns the window with its cursor, monitor
// and input state.
//
// Window operations follow one three-phase rule: after the run has ended
// they do nothing and queries return fixed defaults; before the window
// exists they read and write the initial-state record that window creation
// applies; while running they hand a function to the main thread and wait.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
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
#include "engine/internal/ui/run_options.h"
#include "engine/internal/ui/window.h"
#include "engine/internal/ui/window_types.h"

struct GLFWwindow;
struct GLFWcursor;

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

  // --- Run (run.cpp) ---
  // Runs the game until the loop ends; a closed window gives
  // RegularTermination.
  base::Status Run(Game& game, const RunOptions& options);
  // Runs the function on the main thread and returns once it has run.
  void RunOnMainThread(const std::function<void()>& f);

  // --- Errors, counters, driver (ui.cpp) ---
  std::optional<base::Error> error();
  // Keeps the first error only.
  void setError(base::Error err);
  bool IsScreenClearedEveryFrame() const { return isScreenClearedEveryFrame_.load(); }
  void SetScreenClearedEveryFrame(bool cleared) { isScreenClearedEveryFrame_.store(cleared); }
  bool isRunning() const { return running_.load() && !terminated_.load(); }
  bool isTerminated() const { return terminated_.load(); }
  int64_t Tick() const { return tick_.load(); }
  // A fresh input stamp of the current tick.
  InputTime inputTime();

  // The graphics driver and its optional features.
  DriverFeatures& Driver() { return driver_; }
  // The system cursor over the window.
  CursorControl& Cursor() { return cursor_; }
  // The window's input on its way to the game.
  InputRouter& Input() { return input_; }

  // --- Images (ui.cpp) ---
  // An engine image; no GPU memory is taken until its first use.
  std::unique_ptr<Image> NewImage(int64_t width, int64_t height, atlas::ImageType imageType);
  // Three by three opaque white pixels, the source of solid fills.
  Image& whiteImage() { return *whiteImage_; }
  // Writes every atlas texture into a new folder; inside a frame only.
  base::Result<std::string> DumpImages(std::string_view dir);

  // --- The frame (context.cpp) ---
  // Runs f inside the next frame, from a thread other than the game thread,
  // and returns once it has run; false when the run ended first.
  bool runInFrame(const std::function<void()>& f);
  // A position in the game's layout space as a window position in device
  // pixels, with the content scale of the window's monitor.
  std::pair<double, double> LogicalPositionToClientPositionInNativePixels(double x, double y);

  // --- Window, fullscreen, frame-rate mode (fullscreen.cpp) ---
  bool IsFullscreen();
  void SetFullscreen(bool fullscreen);
  bool IsFocused();
  bool IsRunnableOnUnfocused();
  void SetRunnableOnUnfocused(bool runnable);
  FPSModeType FPSMode();
  void SetFPSMode(FPSModeType mode);
  void ScheduleFrame();

  // --- Clipboard ---
  // Puts text on the system clipboard through the window; fails with "no
  // window" while none is open (clipboard.cpp).
  base::Status SetClipboardText(const std::string& text);

  // --- Monitors (monitor_state.cpp) ---
  const Monitor* GetMonitor();
  void AppendMonitors(std::vector<const Monitor*>& out);
  std::pair<int64_t, int64_t> ScreenSizeInFullscreen();

  // The window object.
  Window& GetWindow() { return iwindow_; }

 private:
  friend class glfwWindow;
  friend class context;
  friend class Image;
  friend class CursorControl;
  friend class InputRouter;

  UserInterface();

  // --- Start-up (init.cpp) ---
  base::Status init();
  base::Status initializeGLFW();
  base::Status initOnMainThread(const RunOptions& options);

  // --- Run loop (run.cpp) ---
  base::Status runMultiThread(Game& game, const RunOptions& options);
  base::Status runSingleThread(Game& game, const RunOptions& options);
  base::Status loopGame();
  base::Status updateGame();
  struct outsideSizeResult {
    double width = 0, height = 0;
  };
  base::Result<outsideSizeResult> update();
  base::Result<outsideSizeResult> outsideSize();
  base::Status setFPSMode(FPSModeType mode);
  void incrementTick();
  // Reads pixels of an image chain; outside a frame it waits for the next.
  base::Status readPixels(mipmap::Mipmap& m, std::span<uint8_t> pixels, image::Rectangle region);

  // --- Window creation and callbacks (window_state.cpp) ---
  base::Status createWindow();
  base::Status waitForFramebufferSizeCallback(const std::function<base::Status()>& action);
  base::Status setWindowSizeInDIP(int64_t width, int64_t height, bool resize);
  std::pair<int64_t, int64_t> adjustWindowSizeBasedOnSizeLimitsInDIP(int64_t width, int64_t height);
  base::Status updateWindowSizeLimits();
  base::Result<int64_t> minimumWindowWidth();
  base::Status registerWindowCloseCallback();
  base::Status registerWindowContentScaleCallback();
  base::Status registerWindowFramebufferSizeCallback();
  base::Status registerWindowPosCallback();
  base::Status updateIconIfNeeded();
  void onClose();
  void onContentScale(float sx);
  void onFramebufferSize(int width, int height);

  // Initial-state accessors (under m_).
  const Monitor* getInitMonitor();
  void setInitMonitor(const Monitor* m);
  bool isInitFullscreen();
  void setInitFullscreen(bool fullscreen);
  bool isInitWindowDecorated();
  void setInitWindowDecorated(bool decorated);
  std::pair<int64_t, int64_t> getInitWindowPositionInDIP();
  void setInitWindowPositionInDIP(int64_t x, int64_t y);
  std::pair<int64_t, int64_t> getInitWindowSizeInDIP();
  void setInitWindowSizeInDIP(int64_t width, int64_t height);
  bool isInitWindowFloating();
  void setInitWindowFloating(bool floating);
  bool isInitWindowMaximized();
  void setInitWindowMaximized(bool maximized);
  bool isInitWindowMousePassthrough();
  void setInitWindowMousePassthrough(bool enabled);
  std::vector<std::shared_ptr<const NRGBAImage>> getAndResetIconImages();
  void setIconImages(std::vector<std::shared_ptr<const NRGBAImage>> images);
  bool isWindowClosingHandled();
  void setWindowClosingHandled(bool handled);
  struct sizeLimits {
    int64_t minWidth = -1, minHeight = -1, maxWidth = -1, maxHeight = -1;
    friend bool operator==(const sizeLimits&, const sizeLimits&) = default;
  };
  sizeLimits getWindowSizeLimitsInDIP();
  bool setWindowSizeLimitsInDIP(sizeLimits limits);

  // --- Fullscreen and geometry (fullscreen.cpp) ---
  base::Result<bool> isFullscreen();
  base::Status setFullscreen(bool fullscreen);
  base::Status setOrigWindowPosWithCurrentPos();
  void setOrigWindowPos(int64_t x, int64_t y);
  base::Status setWindowPositionInDIP(int64_t x, int64_t y, const Monitor* monitor);
  base::Status maximizeWindow();
  base::Status iconifyWindow();
  base::Result<bool> isWindowMaximized();
  base::Status setWindowDecorated(bool decorated);
  base::Status setWindowFloating(bool floating);
  base::Status setWindowResizingMode(WindowResizingMode mode);
  base::Status setWindowMousePassthrough(bool enabled);
  base::Status setWindowTitle(const std::string& title);

  // --- Platform layer (ui_linux.cpp) ---
  base::Status initializePlatform();
  base::Status initializeWindowAfterCreation(GLFWwindow* window);
  void setApplePressAndHoldEnabled(bool enabled);
  base::Result<const Monitor*> initialMonitorByOS();
  base::Result<const Monitor*> monitorFromWindowByOS(GLFWwindow* window);
  base::Result<bool> isNativeFullscreen();
  base::Status setNativeFullscreen(bool fullscreen);
  base::Status adjustViewSizeAfterFullscreen();
  base::Status setWindowResizingModeForOS(WindowResizingMode mode);
  base::Status setDocumentEdited(bool edited);

  // --- Monitors (monitor_state.cpp) ---
  base::Result<const Monitor*> currentMonitor();
  base::Result<const Monitor*> currentMonitorImpl();
  base::Status setWindowMonitor(const Monitor* monitor);
  void invalidateCurrentMonitorCache();
  void invalidateWindowDisplayState();

  // The hand-off to the main thread for the window operations: runs f there
  // unless the run has ended; false when it did not run.
  bool onMainThreadWhileRunning(const std::function<void()>& f);

  // The window accessors' three lives in one place. After the run a read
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

  // --- Core state ---
  std::mutex errM_;
  std::optional<base::Error> err_;
  std::atomic<bool> isScreenClearedEveryFrame_{true};
  std::atomic<bool> running_{false};
  std::atomic<bool> terminated_{false};
  std::atomic<int64_t> tick_{0};
  std::atomic<int64_t> inputTime_{0};
  DriverFeatures driver_;
  CursorControl cursor_{*this};
  InputRouter input_{*this};
  std::unique_ptr<Image> whiteImage_;
  thread::Thread* mainThread_ = nullptr;
  std::unique_ptr<thread::Thread> mainThreadStorage_;
  std::unique_ptr<context> context_;

  // --- Initial state, under m_ ---
  std::shared_mutex m_;
  const Monitor* initMonitor_ = nullptr;
  bool initFullscreen_ = false;
  bool initWindowDecorated_ = true;
  int64_t initWindowPositionXInDIP_ = kInvalidPos;
  int64_t initWindowPositionYInDIP_ = kInvalidPos;
  int64_t initWindowWidthInDIP_ = 640;
  int64_t initWindowHeightInDIP_ = 480;
  bool initWindowFloating_ = false;
  bool initWindowMaximized_ = false;
  bool initWindowMousePassthrough_ = false;
  bool runnableOnUnfocused_ = true;
  std::vector<std::shared_ptr<const NRGBAImage>> iconImages_;
  bool windowClosingHandled_ = false;
  sizeLimits limits_;
  FPSModeType fpsMode_ = FPSModeVsyncOn;
  std::string title_;
  WindowResizingMode windowResizingMode_ = WindowResizingModeDisabled;

  // --- The window, main thread only ---
  GLFWwindow* window_ = nullptr;
  int64_t origWindowWidthInDIP_ = 0;
  int64_t origWindowHeightInDIP_ = 0;
  double lastDeviceScaleFactor_ = 0;
  int64_t origWindowPosX_ = kInvalidPos;
  int64_t origWindowPosY_ = kInvalidPos;
  double cachedDeviceScale_ = 0;
  double cachedScaleOutsideWidth_ = 0;
  double cachedScaleOutsideHeight_ = 0;
  const Monitor* cachedCurrentMonitor_ = nullptr;
  // The window's framebuffer-size events either end a wait for a new size
  // or, once registered, make the remembered size follow the user's resize.
  bool waitingForFramebufferSize_ = false;
  bool framebufferSizeArrived_ = false;
  bool framebufferSizeFollowed_ = false;
  bool fpsModeInited_ = false;
  bool bufferOnceSwapped_ = false;
  bool darwinInitDone_ = false;
  bool showWindowDone_ = false;
  bool bufferOnceSwappedDone_ = false;
  bool initUnfocused_ = false;
  // Published by the main thread each frame for the game thread, which never
  // calls the window layer.
  std::atomic<bool> focused_{false};
  // Times of the last event poll and outside-size query; written by the
  // main-thread step and read after it returned.
  int64_t lastPollDuration_ = 0;
  int64_t lastOutsideSizeDuration_ = 0;

  glfwWindow iwindow_{this};
};

}  // namespace engine::ui
