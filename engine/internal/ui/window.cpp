#include "engine/internal/ui/window.h"

#include <GLFW/glfw3.h>

#include "base/fatal.h"
#include "engine/internal/ui/glfw.h"
#include "engine/internal/ui/native_window.h"
#include "engine/internal/ui/ui.h"

namespace engine::ui {
namespace {

using Point = std::pair<int64_t, int64_t>;

}  // namespace

bool glfwWindow::IsClosingHandled() { return w_->record_.isWindowClosingHandled(); }

void glfwWindow::SetClosingHandled(bool handled) { w_->setWindowClosingHandled(handled); }

bool glfwWindow::IsDecorated() {
  return ui_->readWindow(
      false, [&] { return w_->record_.isInitWindowDecorated(); },
      [&] { return windowAttribute(w_->window_, GLFW_DECORATED); });
}

void glfwWindow::SetDecorated(bool decorated) {
  ui_->changeWindow([&] { w_->record_.setInitWindowDecorated(decorated); },
                    [&] { return w_->setWindowDecorated(decorated); });
}

bool glfwWindow::IsFloating() {
  return ui_->readWindow(
      false, [&] { return w_->record_.isInitWindowFloating(); },
      [&] { return windowAttribute(w_->window_, GLFW_FLOATING); });
}

void glfwWindow::SetFloating(bool floating) {
  ui_->changeWindow([&] { w_->record_.setInitWindowFloating(floating); },
                    [&] { return w_->setWindowFloating(floating); });
}

bool glfwWindow::IsMousePassthrough() {
  return ui_->readWindow(
      false, [&] { return w_->record_.isInitWindowMousePassthrough(); },
      [&]() -> base::Result<bool> {
#ifdef GLFW_MOUSE_PASSTHROUGH
        return windowAttribute(w_->window_, GLFW_MOUSE_PASSTHROUGH);
#else
        return false;
#endif
      });
}

void glfwWindow::SetMousePassthrough(bool enabled) {
  ui_->changeWindow([&] { w_->record_.setInitWindowMousePassthrough(enabled); },
                    [&] { return w_->setWindowMousePassthrough(enabled); });
}

WindowResizingMode glfwWindow::ResizingMode() {
  if (ui_->isTerminated()) return WindowResizingModeDisabled;
  return w_->record_.resizingMode();
}

void glfwWindow::SetResizingMode(WindowResizingMode mode) {
  ui_->changeWindow([&] { w_->record_.setResizingMode(mode); }, [&] { return w_->setWindowResizingMode(mode); });
}

bool glfwWindow::IsMaximized() {
  return ui_->readWindow(
      false, [&] { return w_->record_.isInitWindowMaximized(); },
      [&]() -> base::Result<bool> {
        if (ResizingMode() != WindowResizingModeEnabled) return false;
        return w_->isWindowMaximized();
      });
}

void glfwWindow::Maximize() {
  // A window that may not be resized, or has a largest size, is never maximized.
  if (ResizingMode() != WindowResizingModeEnabled) return;
  if (Limits l = SizeLimits(); l.maxWidth != -1 || l.maxHeight != -1) return;
  ui_->changeWindow([&] { w_->record_.setInitWindowMaximized(true); }, [&] { return w_->maximizeWindow(); });
}

bool glfwWindow::IsMinimized() {
  return ui_->readWindow(
      false, [] { return false; }, [&] { return windowAttribute(w_->window_, GLFW_ICONIFIED); });
}

void glfwWindow::Minimize() {
  ui_->changeWindow([] {}, [&] { return w_->iconifyWindow(); });
}

void glfwWindow::Restore() {
  if (Limits l = SizeLimits(); l.maxWidth != -1 || l.maxHeight != -1) return;
  ui_->changeWindow([] {}, [&] { return glfwCall([&] { glfwRestoreWindow(w_->window_); }); });
}

void glfwWindow::RequestAttention() {
  ui_->changeWindow([] {}, [&] { return glfwCall([&] { glfwRequestWindowAttention(w_->window_); }); });
}

void glfwWindow::SetMonitor(const Monitor* monitor) {
  if (monitor == nullptr) base::Fatal("ui: monitor cannot be nil at SetMonitor");
  ui_->changeWindow([&] { ui_->Monitors().setInitialMonitor(monitor); }, [&] { return w_->setWindowMonitor(monitor); });
}

std::pair<int64_t, int64_t> glfwWindow::Position() {
  return ui_->readWindow(
      Point{0, 0}, []() -> Point { base::Fatal("ui: WindowPosition can't be called before the main loop starts"); },
      [&]() -> base::Result<Point> {
        base::Result<bool> fullscreen = w_->isFullscreen();
        if (!fullscreen) return std::unexpected(fullscreen.error());
        int64_t x = w_->origWindowPosX_, y = w_->origWindowPosY_;
        if (!*fullscreen) {
          int wx = 0, wy = 0;
          glfwGetWindowPos(w_->window_, &wx, &wy);
          if (base::Status s = takeGLFWError(); !s) return std::unexpected(s.error());
          x = wx;
          y = wy;
        }
        base::Result<const Monitor*> m = ui_->Monitors().current();
        if (!m) return std::unexpected(m.error());
        // Screen coordinates are device-independent pixels here.
        return Point{x - (*m)->boundsInGLFWPixels().Min.X, y - (*m)->boundsInGLFWPixels().Min.Y};
      });
}

void glfwWindow::SetPosition(int64_t x, int64_t y) {
  ui_->changeWindow([&] { w_->record_.setInitWindowPositionInDIP(x, y); },
                    [&]() -> base::Status {
                      base::Result<const Monitor*> m = ui_->Monitors().current();
                      if (!m) return std::unexpected(m.error());
                      return w_->setWindowPositionInDIP(x, y, *m);
                    });
}

std::pair<int64_t, int64_t> glfwWindow::Size() {
  return ui_->readWindow(
      Point{0, 0},
      [&] {
        auto [w, h] = w_->record_.getInitWindowSizeInDIP();
        return w_->adjustWindowSizeBasedOnSizeLimitsInDIP(w, h);
      },
      [&] {
        return base::Result<Point>(Point{w_->origWindowWidthInDIP_, w_->origWindowHeightInDIP_});
      });
}

void glfwWindow::SetSize(int64_t width, int64_t height) {
  ui_->changeWindow([&] { w_->record_.setInitWindowSizeInDIP(width, height); },
                    [&]() -> base::Status {
                      if (base::Result<bool> maximized = w_->isWindowMaximized(); !maximized)
                        return std::unexpected(maximized.error());
                      return w_->setWindowSizeInDIP(width, height, true);
                    });
}

Window::Limits glfwWindow::SizeLimits() {
  WindowRecord::sizeLimits l = w_->record_.getWindowSizeLimitsInDIP();
  return {l.minWidth, l.minHeight, l.maxWidth, l.maxHeight};
}

void glfwWindow::SetSizeLimits(int64_t minWidth, int64_t minHeight, int64_t maxWidth, int64_t maxHeight) {
  if (ui_->isTerminated()) return;
  if (!w_->record_.setWindowSizeLimitsInDIP({minWidth, minHeight, maxWidth, maxHeight})) return;
  ui_->changeWindow([] {}, [&] { return w_->updateWindowSizeLimits(); });
}

void glfwWindow::SetIcon(std::vector<std::shared_ptr<const NRGBAImage>> images) {
  if (ui_->isTerminated()) return;
  w_->record_.setIconImages(std::move(images));
}

void glfwWindow::SetTitle(const std::string& title) {
  if (ui_->isTerminated()) return;
  w_->record_.setTitle(title);
  ui_->changeWindow([] {}, [&] { return w_->setWindowTitle(title); });
}

}  // namespace engine::ui
