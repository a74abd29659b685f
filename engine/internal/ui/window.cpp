#include "engine/internal/ui/window.h"

#include <GLFW/glfw3.h>

#include "base/fatal.h"
#include "engine/internal/ui/glfw.h"
#include "engine/internal/ui/ui.h"

namespace engine::ui {
namespace {

using Point = std::pair<int64_t, int64_t>;

}  // namespace

bool glfwWindow::IsClosingHandled() { return ui_->isWindowClosingHandled(); }

void glfwWindow::SetClosingHandled(bool handled) { ui_->setWindowClosingHandled(handled); }

bool glfwWindow::IsDecorated() {
  return ui_->readWindow(false, [&] { return ui_->isInitWindowDecorated(); },
                         [&] { return windowAttribute(ui_->window_, GLFW_DECORATED); });
}

void glfwWindow::SetDecorated(bool decorated) {
  ui_->changeWindow([&] { ui_->setInitWindowDecorated(decorated); },
                    [&] { return ui_->setWindowDecorated(decorated); });
}

bool glfwWindow::IsFloating() {
  return ui_->readWindow(false, [&] { return ui_->isInitWindowFloating(); },
                         [&] { return windowAttribute(ui_->window_, GLFW_FLOATING); });
}

void glfwWindow::SetFloating(bool floating) {
  ui_->changeWindow([&] { ui_->setInitWindowFloating(floating); }, [&] { return ui_->setWindowFloating(floating); });
}

bool glfwWindow::IsMousePassthrough() {
  return ui_->readWindow(false, [&] { return ui_->isInitWindowMousePassthrough(); }, [&]() -> base::Result<bool> {
#ifdef GLFW_MOUSE_PASSTHROUGH
    return windowAttribute(ui_->window_, GLFW_MOUSE_PASSTHROUGH);
#else
    return false;
#endif
  });
}

void glfwWindow::SetMousePassthrough(bool enabled) {
  ui_->changeWindow([&] { ui_->setInitWindowMousePassthrough(enabled); },
                    [&] { return ui_->setWindowMousePassthrough(enabled); });
}

WindowResizingMode glfwWindow::ResizingMode() {
  if (ui_->isTerminated()) return WindowResizingModeDisabled;
  std::shared_lock lock(ui_->m_);
  return ui_->windowResizingMode_;
}

void glfwWindow::SetResizingMode(WindowResizingMode mode) {
  ui_->changeWindow(
      [&] {
        std::unique_lock lock(ui_->m_);
        ui_->windowResizingMode_ = mode;
      },
      [&] { return ui_->setWindowResizingMode(mode); });
}

bool glfwWindow::IsMaximized() {
  return ui_->readWindow(false, [&] { return ui_->isInitWindowMaximized(); }, [&]() -> base::Result<bool> {
    if (ResizingMode() != WindowResizingModeEnabled) return false;
    return ui_->isWindowMaximized();
  });
}

void glfwWindow::Maximize() {
  // A window that may not be resized, or has a largest size, is never maximized.
  if (ResizingMode() != WindowResizingModeEnabled) return;
  if (Limits l = SizeLimits(); l.maxWidth != -1 || l.maxHeight != -1) return;
  ui_->changeWindow([&] { ui_->setInitWindowMaximized(true); }, [&] { return ui_->maximizeWindow(); });
}

bool glfwWindow::IsMinimized() {
  return ui_->readWindow(false, [] { return false; }, [&] { return windowAttribute(ui_->window_, GLFW_ICONIFIED); });
}

void glfwWindow::Minimize() {
  ui_->changeWindow([] {}, [&] { return ui_->iconifyWindow(); });
}

void glfwWindow::Restore() {
  if (Limits l = SizeLimits(); l.maxWidth != -1 || l.maxHeight != -1) return;
  ui_->changeWindow([] {}, [&] { return glfwCall([&] { glfwRestoreWindow(ui_->window_); }); });
}

void glfwWindow::RequestAttention() {
  ui_->changeWindow([] {}, [&] { return glfwCall([&] { glfwRequestWindowAttention(ui_->window_); }); });
}

void glfwWindow::SetMonitor(const Monitor* monitor) {
  if (monitor == nullptr) base::Fatal("ui: monitor cannot be nil at SetMonitor");
  ui_->changeWindow([&] { ui_->setInitMonitor(monitor); }, [&] { return ui_->setWindowMonitor(monitor); });
}

std::pair<int64_t, int64_t> glfwWindow::Position() {
  return ui_->readWindow(
      Point{0, 0}, []() -> Point { base::Fatal("ui: WindowPosition can't be called before the main loop starts"); },
      [&]() -> base::Result<Point> {
        base::Result<bool> fullscreen = ui_->isFullscreen();
        if (!fullscreen) return std::unexpected(fullscreen.error());
        int64_t x = ui_->origWindowPosX_, y = ui_->origWindowPosY_;
        if (!*fullscreen) {
          int wx = 0, wy = 0;
          glfwGetWindowPos(ui_->window_, &wx, &wy);
          if (base::Status s = takeGLFWError(); !s) return std::unexpected(s.error());
          x = wx;
          y = wy;
        }
        base::Result<const Monitor*> m = ui_->currentMonitor();
        if (!m) return std::unexpected(m.error());
        // Screen coordinates are device-independent pixels here.
        return Point{x - (*m)->boundsInGLFWPixels().Min.X, y - (*m)->boundsInGLFWPixels().Min.Y};
      });
}

void glfwWindow::SetPosition(int64_t x, int64_t y) {
  ui_->changeWindow([&] { ui_->setInitWindowPositionInDIP(x, y); }, [&]() -> base::Status {
    base::Result<const Monitor*> m = ui_->currentMonitor();
    if (!m) return std::unexpected(m.error());
    return ui_->setWindowPositionInDIP(x, y, *m);
  });
}

std::pair<int64_t, int64_t> glfwWindow::Size() {
  return ui_->readWindow(
      Point{0, 0},
      [&] {
        auto [w, h] = ui_->getInitWindowSizeInDIP();
        return ui_->adjustWindowSizeBasedOnSizeLimitsInDIP(w, h);
      },
      [&] { return base::Result<Point>(Point{ui_->origWindowWidthInDIP_, ui_->origWindowHeightInDIP_}); });
}

void glfwWindow::SetSize(int64_t width, int64_t height) {
  ui_->changeWindow([&] { ui_->setInitWindowSizeInDIP(width, height); }, [&]() -> base::Status {
    if (base::Result<bool> maximized = ui_->isWindowMaximized(); !maximized) return std::unexpected(maximized.error());
    return ui_->setWindowSizeInDIP(width, height, true);
  });
}

Window::Limits glfwWindow::SizeLimits() {
  UserInterface::sizeLimits l = ui_->getWindowSizeLimitsInDIP();
  return {l.minWidth, l.minHeight, l.maxWidth, l.maxHeight};
}

void glfwWindow::SetSizeLimits(int64_t minWidth, int64_t minHeight, int64_t maxWidth, int64_t maxHeight) {
  if (ui_->isTerminated()) return;
  if (!ui_->setWindowSizeLimitsInDIP({minWidth, minHeight, maxWidth, maxHeight})) return;
  ui_->changeWindow([] {}, [&] { return ui_->updateWindowSizeLimits(); });
}

void glfwWindow::SetIcon(std::vector<std::shared_ptr<const NRGBAImage>> images) {
  if (ui_->isTerminated()) return;
  ui_->setIconImages(std::move(images));
}

void glfwWindow::SetTitle(const std::string& title) {
  if (ui_->isTerminated()) return;
  {
    std::unique_lock lock(ui_->m_);
    ui_->title_ = title;
  }
  ui_->changeWindow([] {}, [&] { return ui_->setWindowTitle(title); });
}

}  // namespace engine::ui
