#include <GLFW/glfw3.h>

#include <chrono>
#include <thread>

#include "engine/internal/ui/glfw.h"
#include "engine/internal/ui/ui.h"

namespace engine::ui {

const Monitor* UserInterface::GetMonitor() {
  if (!isRunning()) return getInitMonitor();
  const Monitor* monitor = nullptr;
  onMainThreadWhileRunning([&] {
    base::Result<const Monitor*> m = currentMonitor();
    if (!m) {
      setError(m.error());
      return;
    }
    monitor = *m;
  });
  return monitor;
}

void UserInterface::AppendMonitors(std::vector<const Monitor*>& out) { theMonitors().append(out); }

std::pair<int64_t, int64_t> UserInterface::ScreenSizeInFullscreen() {
  const Monitor* m = GetMonitor();
  if (m == nullptr) return {0, 0};
  return m->Size();
}

base::Result<const Monitor*> UserInterface::currentMonitor() {
  if (cachedCurrentMonitor_ != nullptr && theMonitors().contains(cachedCurrentMonitor_)) return cachedCurrentMonitor_;
  base::Result<const Monitor*> m = currentMonitorImpl();
  if (!m) return m;
  cachedCurrentMonitor_ = *m;
  return m;
}

base::Result<const Monitor*> UserInterface::currentMonitorImpl() {
  if (window_ == nullptr) return getInitMonitor();
  base::Result<const Monitor*> byOS = monitorFromWindowByOS(window_);
  if (!byOS) return byOS;
  if (*byOS != nullptr) return byOS;

  int x = 0, y = 0;
  glfwGetWindowPos(window_, &x, &y);
  if (base::Status s = takeGLFWError(); !s) return std::unexpected(s.error());
  GLFWmonitor* fullscreenOn = glfwGetWindowMonitor(window_);
  if (base::Status s = takeGLFWError(); !s) return std::unexpected(s.error());
  base::Result<bool> native = isNativeFullscreen();
  if (!native) return std::unexpected(native.error());
  // A fullscreen window's corner lies on the edge it shares with the
  // monitor to its left or above; one step inside finds the right one.
  if (fullscreenOn != nullptr || *native) {
    ++x;
    ++y;
  }
  if (const Monitor* m = theMonitors().monitorFromPosition(x, y)) return m;
  if (const Monitor* m = theMonitors().primaryMonitor()) return m;
  return getInitMonitor();
}

void UserInterface::invalidateCurrentMonitorCache() { cachedCurrentMonitor_ = nullptr; }

void UserInterface::invalidateWindowDisplayState() {
  invalidateCurrentMonitorCache();
  cachedDeviceScale_ = 0;
  cachedScaleOutsideWidth_ = 0;
  cachedScaleOutsideHeight_ = 0;
}

base::Status UserInterface::setWindowMonitor(const Monitor* monitor) {
  base::Result<const Monitor*> current = currentMonitor();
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
