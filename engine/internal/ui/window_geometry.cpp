#include <GLFW/glfw3.h>

#include <chrono>
#include <thread>

#include "base/fatal.h"
#include "engine/internal/ui/glfw.h"
#include "engine/internal/ui/native_window.h"
#include "engine/internal/ui/ui.h"

namespace engine::ui {

// --- Public operations ---

bool NativeWindow::IsFullscreen() {
  return ui_.readWindow(
      false, [&] { return record_.isInitFullscreen(); }, [&] { return isFullscreen(); });
}

void NativeWindow::SetFullscreen(bool fullscreen) {
  // setFullscreen leaves a window already in the asked state alone.
  ui_.changeWindow([&] { record_.setInitFullscreen(fullscreen); }, [&] { return setFullscreen(fullscreen); });
}

bool NativeWindow::IsFocused() {
  return ui_.readWindow(
      false, [] { return false; }, [&] { return windowAttribute(window_, GLFW_FOCUSED); });
}

// --- Main-thread operations ---

base::Result<outsideSizeResult> NativeWindow::outsideSize() {
  base::Result<bool> fullscreen = isFullscreen();
  if (!fullscreen) return std::unexpected(fullscreen.error());
  base::Result<bool> native = isNativeFullscreen();
  if (!native) return std::unexpected(native.error());

  if (*fullscreen && !*native) {
    base::Result<const Monitor*> m = ui_.Monitors().current();
    if (!m) return std::unexpected(m.error());
    if (*m == nullptr) return outsideSizeResult{};
    auto [w, h] = (*m)->Size();
    return outsideSizeResult{static_cast<double>(w), static_cast<double>(h)};
  }
  int iconified = glfwGetWindowAttrib(window_, GLFW_ICONIFIED);
  if (base::Status s = takeGLFWError(); !s) return std::unexpected(s.error());
  if (iconified == GLFW_TRUE) {
    return outsideSizeResult{static_cast<double>(origWindowWidthInDIP_), static_cast<double>(origWindowHeightInDIP_)};
  }
  int w = 0, h = 0;
  glfwGetWindowSize(window_, &w, &h);
  if (base::Status s = takeGLFWError(); !s) return std::unexpected(s.error());
  if (base::Result<const Monitor*> m = ui_.Monitors().current(); !m) return std::unexpected(m.error());
  return outsideSizeResult{static_cast<double>(w), static_cast<double>(h)};
}

base::Result<bool> NativeWindow::isFullscreen() {
  if (window_ == nullptr || ui_.isTerminated())
    base::Fatal("ui: isFullscreen can't be called before the main loop starts");
  GLFWmonitor* m = glfwGetWindowMonitor(window_);
  if (base::Status s = takeGLFWError(); !s) return std::unexpected(s.error());
  if (m != nullptr) return true;
  return isNativeFullscreen();
}

base::Status NativeWindow::setFullscreen(bool fullscreen) {
  base::Result<bool> current = isFullscreen();
  if (!current) return std::unexpected(current.error());
  if (*current == fullscreen) return {};

  int cursorMode = glfwGetInputMode(window_, GLFW_CURSOR);
  if (base::Status s = takeGLFWError(); !s) return s;
  // A captured cursor comes back at the same place in the new geometry.
  if (cursorMode == GLFW_CURSOR_DISABLED) ui_.Input().saveCursorPosition();

  if (fullscreen) {
    auto unlimited = [&] {
      glfwSetWindowSizeLimits(window_, GLFW_DONT_CARE, GLFW_DONT_CARE, GLFW_DONT_CARE, GLFW_DONT_CARE);
    };
    if (base::Status s = glfwCall(unlimited); !s) return s;
    if (origWindowPosX_ == kInvalidPos || origWindowPosY_ == kInvalidPos) {
      int x = 0, y = 0;
      if (base::Status s = glfwCall([&] { glfwGetWindowPos(window_, &x, &y); }); !s) return s;
      setOrigWindowPos(x, y);
    }
    if (base::Status s = setNativeFullscreen(true); !s) return s;
    return adjustViewSizeAfterFullscreen();
  }

  if (base::Status s = updateWindowSizeLimits(); !s) return s;
  int64_t x = origWindowPosX_, y = origWindowPosY_;
  int64_t w = origWindowWidthInDIP_, h = origWindowHeightInDIP_;
  if (base::Result<const Monitor*> m = ui_.Monitors().current(); !m) return std::unexpected(m.error());
  if (base::Status s = setNativeFullscreen(false); !s) return s;
  if (base::Status s = glfwCall(glfwPollEvents); !s) return s;
  if (x != kInvalidPos && y != kInvalidPos) {
    // Moving away and back makes window managers place the window exactly.
    auto move = [&] {
      glfwSetWindowPos(window_, static_cast<int>(x), static_cast<int>(y));
      glfwSetWindowPos(window_, static_cast<int>(x + 1), static_cast<int>(y));
      glfwSetWindowPos(window_, static_cast<int>(x), static_cast<int>(y));
    };
    if (base::Status s = glfwCall(move); !s) return s;
    setOrigWindowPos(kInvalidPos, kInvalidPos);
  }
  return glfwCall([&] { glfwSetWindowSize(window_, static_cast<int>(w), static_cast<int>(h)); });
}

void NativeWindow::setOrigWindowPos(int64_t x, int64_t y) {
  origWindowPosX_ = x;
  origWindowPosY_ = y;
}

base::Status NativeWindow::setOrigWindowPosWithCurrentPos() {
  if (origWindowPosX_ != kInvalidPos && origWindowPosY_ != kInvalidPos) return {};
  int x = 0, y = 0;
  if (base::Status s = glfwCall([&] { glfwGetWindowPos(window_, &x, &y); }); !s) return s;
  setOrigWindowPos(x, y);
  return {};
}

base::Status NativeWindow::setWindowPositionInDIP(int64_t x, int64_t y, const Monitor* monitor) {
  const image::Rectangle& b = monitor->boundsInGLFWPixels();
  int64_t tx = b.Min.X + x;
  int64_t ty = b.Min.Y + y;
  base::Result<bool> fullscreen = isFullscreen();
  if (!fullscreen) return std::unexpected(fullscreen.error());
  // While fullscreen the position waits for the window to come back.
  if (*fullscreen) {
    setOrigWindowPos(tx, ty);
    return {};
  }
  return glfwCall([&] { glfwSetWindowPos(window_, static_cast<int>(tx), static_cast<int>(ty)); });
}

base::Status NativeWindow::maximizeWindow() {
  base::Result<bool> fullscreen = isFullscreen();
  if (!fullscreen) return std::unexpected(fullscreen.error());
  if (*fullscreen) return {};
  if (base::Status s = glfwCall([&] { glfwMaximizeWindow(window_); }); !s) return s;
  // Window managers may take a few events to report the state. The wait is
  // bounded: a window that cannot be maximized would keep it from ending.
  for (int i = 0; i < 60; ++i) {
    int maximized = glfwGetWindowAttrib(window_, GLFW_MAXIMIZED);
    if (base::Status s = takeGLFWError(); !s) return s;
    if (maximized == GLFW_TRUE) return {};
    if (base::Status s = glfwCall([] { glfwWaitEventsTimeout(1.0 / 60); }); !s) return s;
    if (base::Status s = glfwCall([&] { glfwMaximizeWindow(window_); }); !s) return s;
  }
  return {};
}

base::Status NativeWindow::iconifyWindow() {
  base::Result<bool> native = isNativeFullscreen();
  if (!native) return std::unexpected(native.error());
  if (*native) return {};
  if (base::Status s = glfwCall([&] { glfwIconifyWindow(window_); }); !s) return s;
  for (int i = 0; i < 60; ++i) {
    int iconified = glfwGetWindowAttrib(window_, GLFW_ICONIFIED);
    if (base::Status s = takeGLFWError(); !s) return s;
    if (iconified == GLFW_TRUE) return {};
    if (base::Status s = glfwCall([] { glfwWaitEventsTimeout(1.0 / 60); }); !s) return s;
  }
  return {};
}

base::Result<bool> NativeWindow::isWindowMaximized() {
  int maximized = glfwGetWindowAttrib(window_, GLFW_MAXIMIZED);
  if (base::Status s = takeGLFWError(); !s) return std::unexpected(s.error());
  base::Result<bool> native = isNativeFullscreen();
  if (!native) return std::unexpected(native.error());
  return maximized == GLFW_TRUE && !*native;
}

base::Status NativeWindow::setWindowDecorated(bool decorated) {
  if (base::Status s = glfwCall([&] { glfwSetWindowAttrib(window_, GLFW_DECORATED, decorated); }); !s) return s;
  if (!decorated) return {};
  return setWindowTitle(record_.title());
}

base::Status NativeWindow::setWindowFloating(bool floating) {
  return glfwCall([&] { glfwSetWindowAttrib(window_, GLFW_FLOATING, floating); });
}

base::Status NativeWindow::setWindowMousePassthrough(bool enabled) {
#ifdef GLFW_MOUSE_PASSTHROUGH
  return glfwCall([&] { glfwSetWindowAttrib(window_, GLFW_MOUSE_PASSTHROUGH, enabled); });
#else
  // The window layer of this system has no pass-through windows.
  (void)enabled;
  return {};
#endif
}

base::Status NativeWindow::setWindowResizingMode(WindowResizingMode mode) {
  if (!record_.changeResizingMode(mode)) return {};
  auto resizable = [&] { glfwSetWindowAttrib(window_, GLFW_RESIZABLE, mode == WindowResizingModeEnabled); };
  if (base::Status s = glfwCall(resizable); !s) return s;
  return setWindowResizingModeForOS(mode);
}

base::Status NativeWindow::setWindowTitle(const std::string& title) {
  return glfwCall([&] { glfwSetWindowTitle(window_, title.c_str()); });
}

base::Status NativeWindow::setWindowMonitor(const Monitor* monitor) {
  base::Result<const Monitor*> current = ui_.Monitors().current();
  if (!current) return std::unexpected(current.error());
  if (*current == monitor) return {};

  int64_t w = origWindowWidthInDIP_, h = origWindowHeightInDIP_;
  base::Result<bool> fullscreen = isFullscreen();
  if (!fullscreen) return std::unexpected(fullscreen.error());
  if (*fullscreen) {
    if (base::Status s = setFullscreen(false); !s) return s;
    // Give the window manager about a second to finish leaving fullscreen.
    for (int i = 0; i < 60; ++i) {
      if (base::Status s = glfwCall(glfwPollEvents); !s) return s;
      std::this_thread::sleep_for(std::chrono::nanoseconds(16'666'666));
    }
  }
  auto [mw, mh] = monitor->Size();
  auto [dx, dy] = InitialWindowPosition(mw, mh, w, h);
  const image::Rectangle& b = monitor->boundsInGLFWPixels();
  auto move = [&] { glfwSetWindowPos(window_, static_cast<int>(b.Min.X + dx), static_cast<int>(b.Min.Y + dy)); };
  if (base::Status s = glfwCall(move); !s) return s;
  if (*fullscreen) {
    std::this_thread::sleep_for(std::chrono::nanoseconds(33'333'333));
    return setFullscreen(true);
  }
  return {};
}

}  // namespace engine::ui
