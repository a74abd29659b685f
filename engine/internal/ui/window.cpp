#include "engine/internal/ui/window.h"

#include <GLFW/glfw3.h>

#include "base/fatal.h"
#include "engine/internal/ui/glfw.h"
#include "engine/internal/ui/ui.h"

namespace engine::ui {
namespace {

// An attribute of the window, read on the main thread; false when the read
// failed (the failure ends the run).
bool attribute(UserInterface& ui, GLFWwindow* window, int attrib) {
  int v = glfwGetWindowAttrib(window, attrib);
  if (base::Status s = takeGLFWError(); !s) {
    ui.setError(s.error());
    return false;
  }
  return v == GLFW_TRUE;
}

}  // namespace

bool glfwWindow::IsClosingHandled() { return ui_->isWindowClosingHandled(); }

void glfwWindow::SetClosingHandled(bool handled) { ui_->setWindowClosingHandled(handled); }

bool glfwWindow::IsDecorated() {
  if (ui_->isTerminated()) return false;
  if (!ui_->isRunning()) return ui_->isInitWindowDecorated();
  bool v = false;
  ui_->onMainThreadWhileRunning([&] { v = attribute(*ui_, ui_->window_, GLFW_DECORATED); });
  return v;
}

void glfwWindow::SetDecorated(bool decorated) {
  if (ui_->isTerminated()) return;
  if (!ui_->isRunning()) {
    ui_->setInitWindowDecorated(decorated);
    return;
  }
  ui_->onMainThreadWhileRunning([&] {
    if (base::Status s = ui_->setWindowDecorated(decorated); !s) ui_->setError(s.error());
  });
}

bool glfwWindow::IsFloating() {
  if (ui_->isTerminated()) return false;
  if (!ui_->isRunning()) return ui_->isInitWindowFloating();
  bool v = false;
  ui_->onMainThreadWhileRunning([&] { v = attribute(*ui_, ui_->window_, GLFW_FLOATING); });
  return v;
}

void glfwWindow::SetFloating(bool floating) {
  if (ui_->isTerminated()) return;
  if (!ui_->isRunning()) {
    ui_->setInitWindowFloating(floating);
    return;
  }
  ui_->onMainThreadWhileRunning([&] {
    if (base::Status s = ui_->setWindowFloating(floating); !s) ui_->setError(s.error());
  });
}

bool glfwWindow::IsMousePassthrough() {
  if (ui_->isTerminated()) return false;
  if (!ui_->isRunning()) return ui_->isInitWindowMousePassthrough();
#ifdef GLFW_MOUSE_PASSTHROUGH
  bool v = false;
  ui_->onMainThreadWhileRunning([&] { v = attribute(*ui_, ui_->window_, GLFW_MOUSE_PASSTHROUGH); });
  return v;
#else
  return false;
#endif
}

void glfwWindow::SetMousePassthrough(bool enabled) {
  if (ui_->isTerminated()) return;
  if (!ui_->isRunning()) {
    ui_->setInitWindowMousePassthrough(enabled);
    return;
  }
  ui_->onMainThreadWhileRunning([&] {
    if (base::Status s = ui_->setWindowMousePassthrough(enabled); !s) ui_->setError(s.error());
  });
}

WindowResizingMode glfwWindow::ResizingMode() {
  if (ui_->isTerminated()) return WindowResizingModeDisabled;
  std::shared_lock lock(ui_->m_);
  return ui_->windowResizingMode_;
}

void glfwWindow::SetResizingMode(WindowResizingMode mode) {
  if (ui_->isTerminated()) return;
  if (!ui_->isRunning()) {
    std::unique_lock lock(ui_->m_);
    ui_->windowResizingMode_ = mode;
    return;
  }
  ui_->onMainThreadWhileRunning([&] {
    if (base::Status s = ui_->setWindowResizingMode(mode); !s) ui_->setError(s.error());
  });
}

bool glfwWindow::IsMaximized() {
  if (ui_->isTerminated()) return false;
  if (!ui_->isRunning()) return ui_->isInitWindowMaximized();
  if (ResizingMode() != WindowResizingModeEnabled) return false;
  bool v = false;
  ui_->onMainThreadWhileRunning([&] {
    base::Result<bool> r = ui_->isWindowMaximized();
    if (!r) {
      ui_->setError(r.error());
      return;
    }
    v = *r;
  });
  return v;
}

void glfwWindow::Maximize() {
  if (ui_->isTerminated()) return;
  // A window that may not be resized is never maximized.
  if (ResizingMode() != WindowResizingModeEnabled) return;
  Limits l = SizeLimits();
  if (l.maxWidth != -1 || l.maxHeight != -1) return;
  if (!ui_->isRunning()) {
    ui_->setInitWindowMaximized(true);
    return;
  }
  ui_->onMainThreadWhileRunning([&] {
    if (base::Status s = ui_->maximizeWindow(); !s) ui_->setError(s.error());
  });
}

bool glfwWindow::IsMinimized() {
  if (!ui_->isRunning()) return false;
  bool v = false;
  ui_->onMainThreadWhileRunning([&] { v = attribute(*ui_, ui_->window_, GLFW_ICONIFIED); });
  return v;
}

void glfwWindow::Minimize() {
  if (!ui_->isRunning()) return;
  ui_->onMainThreadWhileRunning([&] {
    if (base::Status s = ui_->iconifyWindow(); !s) ui_->setError(s.error());
  });
}

void glfwWindow::Restore() {
  if (ui_->isTerminated()) return;
  Limits l = SizeLimits();
  if (l.maxWidth != -1 || l.maxHeight != -1) return;
  if (!ui_->isRunning()) return;
  ui_->onMainThreadWhileRunning([&] {
    if (base::Status s = glfwCall([&] { glfwRestoreWindow(ui_->window_); }); !s) ui_->setError(s.error());
  });
}

void glfwWindow::RequestAttention() {
  if (!ui_->isRunning()) return;
  ui_->onMainThreadWhileRunning([&] {
    if (base::Status s = glfwCall([&] { glfwRequestWindowAttention(ui_->window_); }); !s) ui_->setError(s.error());
  });
}

void glfwWindow::SetMonitor(const Monitor* monitor) {
  if (monitor == nullptr) base::Fatal("ui: monitor cannot be nil at SetMonitor");
  if (ui_->isTerminated()) return;
  if (!ui_->isRunning()) {
    ui_->setInitMonitor(monitor);
    return;
  }
  ui_->onMainThreadWhileRunning([&] {
    if (base::Status s = ui_->setWindowMonitor(monitor); !s) ui_->setError(s.error());
  });
}

std::pair<int64_t, int64_t> glfwWindow::Position() {
  if (ui_->isTerminated()) return {0, 0};
  if (!ui_->isRunning()) base::Fatal("ui: WindowPosition can't be called before the main loop starts");
  std::pair<int64_t, int64_t> pos{0, 0};
  ui_->onMainThreadWhileRunning([&] {
    base::Result<bool> fullscreen = ui_->isFullscreen();
    if (!fullscreen) {
      ui_->setError(fullscreen.error());
      return;
    }
    int64_t x = ui_->origWindowPosX_, y = ui_->origWindowPosY_;
    if (!*fullscreen) {
      int wx = 0, wy = 0;
      glfwGetWindowPos(ui_->window_, &wx, &wy);
      if (base::Status s = takeGLFWError(); !s) {
        ui_->setError(s.error());
        return;
      }
      x = wx;
      y = wy;
    }
    base::Result<const Monitor*> m = ui_->currentMonitor();
    if (!m) {
      ui_->setError(m.error());
      return;
    }
    // Screen coordinates are device-independent pixels here.
    pos = {x - (*m)->boundsInGLFWPixels().Min.X, y - (*m)->boundsInGLFWPixels().Min.Y};
  });
  return pos;
}

void glfwWindow::SetPosition(int64_t x, int64_t y) {
  if (ui_->isTerminated()) return;
  if (!ui_->isRunning()) {
    ui_->setInitWindowPositionInDIP(x, y);
    return;
  }
  ui_->onMainThreadWhileRunning([&] {
    base::Result<const Monitor*> m = ui_->currentMonitor();
    if (!m) {
      ui_->setError(m.error());
      return;
    }
    if (base::Status s = ui_->setWindowPositionInDIP(x, y, *m); !s) ui_->setError(s.error());
  });
}

std::pair<int64_t, int64_t> glfwWindow::Size() {
  if (ui_->isTerminated()) return {0, 0};
  if (!ui_->isRunning()) {
    auto [w, h] = ui_->getInitWindowSizeInDIP();
    return ui_->adjustWindowSizeBasedOnSizeLimitsInDIP(w, h);
  }
  std::pair<int64_t, int64_t> size{0, 0};
  ui_->onMainThreadWhileRunning([&] { size = {ui_->origWindowWidthInDIP_, ui_->origWindowHeightInDIP_}; });
  return size;
}

void glfwWindow::SetSize(int64_t width, int64_t height) {
  if (ui_->isTerminated()) return;
  if (!ui_->isRunning()) {
    ui_->setInitWindowSizeInDIP(width, height);
    return;
  }
  ui_->onMainThreadWhileRunning([&] {
    if (base::Result<bool> maximized = ui_->isWindowMaximized(); !maximized) {
      ui_->setError(maximized.error());
      return;
    }
    if (base::Status s = ui_->setWindowSizeInDIP(width, height, true); !s) ui_->setError(s.error());
  });
}

Window::Limits glfwWindow::SizeLimits() {
  UserInterface::sizeLimits l = ui_->getWindowSizeLimitsInDIP();
  return {l.minWidth, l.minHeight, l.maxWidth, l.maxHeight};
}

void glfwWindow::SetSizeLimits(int64_t minWidth, int64_t minHeight, int64_t maxWidth, int64_t maxHeight) {
  if (ui_->isTerminated()) return;
  if (!ui_->setWindowSizeLimitsInDIP({minWidth, minHeight, maxWidth, maxHeight})) return;
  if (!ui_->isRunning()) return;
  ui_->onMainThreadWhileRunning([&] {
    if (base::Status s = ui_->updateWindowSizeLimits(); !s) ui_->setError(s.error());
  });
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
  if (!ui_->isRunning()) return;
  ui_->onMainThreadWhileRunning([&] {
    if (base::Status s = ui_->setWindowTitle(title); !s) ui_->setError(s.error());
  });
}

}  // namespace engine::ui
