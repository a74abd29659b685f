// The window itself: the record of the settings asked for before it exists
// (size, position, fullscreen, decoration, floating, maximized, mouse
// pass-through, title, icons, size limits, resizing mode, closing), its
// creation from that record, its callbacks, and the operations that change
// its geometry and attributes once it exists, with the platform layer under
// the window layer. The record may be read and written from any thread;
// everything that touches the window runs on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <shared_mutex>
#include <string>
#include <utility>
#include <vector>

#include "base/error.h"
#include "engine/internal/ui/run_options.h"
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

  // The record, under m_.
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

  UserInterface& ui_;

  // --- The record, under m_ ---
  std::shared_mutex m_;
  bool initFullscreen_ = false;
  bool initWindowDecorated_ = true;
  int64_t initWindowPositionXInDIP_ = kInvalidPos;
  int64_t initWindowPositionYInDIP_ = kInvalidPos;
  int64_t initWindowWidthInDIP_ = 640;
  int64_t initWindowHeightInDIP_ = 480;
  bool initWindowFloating_ = false;
  bool initWindowMaximized_ = false;
  bool initWindowMousePassthrough_ = false;
  std::vector<std::shared_ptr<const NRGBAImage>> iconImages_;
  bool windowClosingHandled_ = false;
  sizeLimits limits_;
  std::string title_;
  WindowResizingMode windowResizingMode_ = WindowResizingModeDisabled;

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
