// The window itself: its creation from the settings the game asked for
// (WindowRecord), its callbacks, and the operations that change its
// geometry and attributes once it exists, with the platform layer under the
// window layer. Everything that touches the window runs on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/error.h"
#include "engine/internal/ui/run_options.h"
#include "engine/internal/ui/window_record.h"
#include "engine/internal/ui/window_types.h"

struct GLFWwindow;

namespace engine::ui {

class Monitor;
class UserInterface;

// The size the game lays out in, in device-independent pixels.
struct outsideSizeResult {
  double width = 0, height = 0;
};

class NativeWindow {
 public:
  explicit NativeWindow(UserInterface& ui) : ui_(ui) {}

  // --- Any thread ---
  bool IsFullscreen();
  void SetFullscreen(bool fullscreen);
  bool IsFocused();
  // Puts text on the system clipboard through the window; fails with "no
  // window" while none is open.
  base::Status SetClipboardText(const std::string& text);

  // --- Start-up, main thread ---
  base::Status initializePlatform();
  base::Result<const Monitor*> initialMonitorByOS();
  // The window-layer hints that do not depend on the record.
  base::Status setCreationHints(const RunOptions& options);
  // The record's hints, the window, then its maximized state and resizing
  // mode.
  base::Status create(const RunOptions& options);
  // Closing, content scale, framebuffer size and position.
  base::Status registerCallbacks();
  // Once the first frame was presented: fullscreen as recorded, the
  // decoration, then the window is shown (and focused unless asked not to).
  base::Status finishFirstFrame();
  // Icons set since the last frame, unless fullscreen; from the game thread.
  base::Status updateIconIfNeeded();

  // --- The window, main thread ---
  GLFWwindow* handle() const { return window_; }
  base::Result<outsideSizeResult> outsideSize();
  base::Result<bool> isFullscreen();
  base::Status setFullscreen(bool fullscreen);
  base::Result<bool> isNativeFullscreen();
  base::Result<const Monitor*> monitorFromWindowByOS(GLFWwindow* window);

 private:
  friend class glfwWindow;

  // Creation and callbacks.
  base::Status createWindow();
  base::Status waitForFramebufferSizeCallback(const std::function<base::Status()>& action);
  base::Status registerWindowCloseCallback();
  base::Status registerWindowContentScaleCallback();
  base::Status registerWindowFramebufferSizeCallback();
  base::Status registerWindowPosCallback();
  void onClose();
  void onContentScale(float sx);
  void onFramebufferSize(int width, int height);

  // Geometry and attributes.
  base::Status setWindowSizeInDIP(int64_t width, int64_t height, bool resize);
  std::pair<int64_t, int64_t> adjustWindowSizeBasedOnSizeLimitsInDIP(int64_t width, int64_t height);
  base::Status updateWindowSizeLimits();
  base::Result<int64_t> minimumWindowWidth();
  base::Status setOrigWindowPosWithCurrentPos();
  void setOrigWindowPos(int64_t x, int64_t y);
  base::Status setWindowPositionInDIP(int64_t x, int64_t y, const Monitor* monitor);
  base::Status setWindowMonitor(const Monitor* monitor);
  base::Status maximizeWindow();
  base::Status iconifyWindow();
  base::Result<bool> isWindowMaximized();
  base::Status setWindowDecorated(bool decorated);
  base::Status setWindowFloating(bool floating);
  base::Status setWindowResizingMode(WindowResizingMode mode);
  base::Status setWindowMousePassthrough(bool enabled);
  base::Status setWindowTitle(const std::string& title);

  // Platform layer.
  base::Status initializeWindowAfterCreation(GLFWwindow* window);
  void setApplePressAndHoldEnabled(bool enabled);
  base::Status setNativeFullscreen(bool fullscreen);
  base::Status adjustViewSizeAfterFullscreen();
  base::Status setWindowResizingModeForOS(WindowResizingMode mode);
  base::Status setDocumentEdited(bool edited);

  // Records whether the game handles closing and marks the window.
  void setWindowClosingHandled(bool handled);

  UserInterface& ui_;
  // The settings as asked for; any thread.
  WindowRecord record_;

  // --- The window, main thread only ---
  GLFWwindow* window_ = nullptr;
  int64_t origWindowWidthInDIP_ = 0;
  int64_t origWindowHeightInDIP_ = 0;
  double lastDeviceScaleFactor_ = 0;
  int64_t origWindowPosX_ = kInvalidPos;
  int64_t origWindowPosY_ = kInvalidPos;
  // The window's framebuffer-size events either end a wait for a new size
  // or, once registered, make the remembered size follow the user's resize.
  bool waitingForFramebufferSize_ = false;
  bool framebufferSizeArrived_ = false;
  bool framebufferSizeFollowed_ = false;
  bool darwinInitDone_ = false;
  bool showWindowDone_ = false;
  bool initUnfocused_ = false;
};

}  // namespace engine::ui
