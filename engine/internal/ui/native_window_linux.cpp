// The platform layer under the GLFW window on Linux. The window manager
// already does what a desktop platform layer adds elsewhere (a delegate for
// screen changes, the zoom button's fullscreen, the press-and-hold accent
// menu, the edited mark), so most of it has nothing to do. Fullscreen is the
// window layer's own: the window covers its current monitor at the
// monitor's present video mode, so the display mode never changes.
#include <GLFW/glfw3.h>

#include "engine/internal/ui/glfw.h"
#include "engine/internal/ui/monitor_tracker.h"
#include "engine/internal/ui/native_window.h"
#include "engine/internal/ui/ui.h"

namespace engine::ui {

base::Status NativeWindow::initializePlatform() { return {}; }

base::Status NativeWindow::initializeWindowAfterCreation(GLFWwindow*) { return {}; }

void NativeWindow::setApplePressAndHoldEnabled(bool) {}

// X11 and Wayland tell no global pointer position before a window exists:
// the window opens on the primary monitor.
base::Result<const Monitor*> NativeWindow::initialMonitorByOS() { return nullptr; }

// No system call names the monitor of a window here; the position decides.
base::Result<const Monitor*> NativeWindow::monitorFromWindowByOS(GLFWwindow*) { return nullptr; }

base::Result<bool> NativeWindow::isNativeFullscreen() {
  GLFWmonitor* m = glfwGetWindowMonitor(window_);
  if (base::Status s = takeGLFWError(); !s) return std::unexpected(s.error());
  return m != nullptr;
}

base::Status NativeWindow::setNativeFullscreen(bool fullscreen) {
  if (base::Status s = glfwCall([] { glfwWaitEventsTimeout(0.1); }); !s) return s;
  base::Result<bool> current = isNativeFullscreen();
  if (!current) return std::unexpected(current.error());
  if (*current == fullscreen) return {};

  if (!fullscreen) {
    // The caller moves and sizes the window right after.
    return glfwCall([&] {
      glfwSetWindowMonitor(window_, nullptr, static_cast<int>(origWindowPosX_ == kInvalidPos ? 0 : origWindowPosX_),
                           static_cast<int>(origWindowPosY_ == kInvalidPos ? 0 : origWindowPosY_),
                           static_cast<int>(origWindowWidthInDIP_), static_cast<int>(origWindowHeightInDIP_), 0);
    });
  }
  base::Result<const Monitor*> monitor = ui_.Monitors().current();
  if (!monitor) return std::unexpected(monitor.error());
  const GLFWvidmode* mode = (*monitor)->videoMode();
  GLFWmonitor* m = (*monitor)->glfwMonitor();
  if (m == nullptr || mode == nullptr) return {};
  return glfwCall([&] { glfwSetWindowMonitor(window_, m, 0, 0, mode->width, mode->height, mode->refreshRate); });
}

// Only a layer-backed Metal view needs a nudge after entering fullscreen;
// OpenGL never does.
base::Status NativeWindow::adjustViewSizeAfterFullscreen() { return {}; }

// GLFW_RESIZABLE already decides whether the window manager offers resizing.
base::Status NativeWindow::setWindowResizingModeForOS(WindowResizingMode) { return {}; }

base::Status NativeWindow::setDocumentEdited(bool) { return {}; }

}  // namespace engine::ui
