#include "engine/internal/ui/monitor_tracker.h"

#include <GLFW/glfw3.h>

#include <cmath>

#include "engine/internal/ui/glfw.h"
#include "engine/internal/ui/ui.h"

namespace engine::ui {

const Monitor* MonitorTracker::GetMonitor() {
  if (!ui_.isRunning()) return initialMonitor();
  const Monitor* monitor = nullptr;
  ui_.onMainThreadWhileRunning([&] {
    base::Result<const Monitor*> m = current();
    if (!m) {
      ui_.setError(m.error());
      return;
    }
    monitor = *m;
  });
  return monitor;
}

void MonitorTracker::AppendMonitors(std::vector<const Monitor*>& out) { theMonitors().append(out); }

std::pair<int64_t, int64_t> MonitorTracker::ScreenSizeInFullscreen() {
  const Monitor* m = GetMonitor();
  if (m == nullptr) return {0, 0};
  return m->Size();
}

base::Result<const Monitor*> MonitorTracker::current() {
  if (cachedCurrentMonitor_ != nullptr && theMonitors().contains(cachedCurrentMonitor_)) return cachedCurrentMonitor_;
  base::Result<const Monitor*> m = currentImpl();
  if (!m) return m;
  cachedCurrentMonitor_ = *m;
  return m;
}

base::Result<const Monitor*> MonitorTracker::currentImpl() {
  NativeWindow& window = ui_.Native();
  GLFWwindow* w = window.handle();
  if (w == nullptr) return initialMonitor();
  base::Result<const Monitor*> byOS = window.monitorFromWindowByOS(w);
  if (!byOS) return byOS;
  if (*byOS != nullptr) return byOS;

  int x = 0, y = 0;
  glfwGetWindowPos(w, &x, &y);
  if (base::Status s = takeGLFWError(); !s) return std::unexpected(s.error());
  GLFWmonitor* fullscreenOn = glfwGetWindowMonitor(w);
  if (base::Status s = takeGLFWError(); !s) return std::unexpected(s.error());
  base::Result<bool> native = window.isNativeFullscreen();
  if (!native) return std::unexpected(native.error());
  // A fullscreen window's corner lies on the edge it shares with the
  // monitor to its left or above; one step inside finds the right one.
  if (fullscreenOn != nullptr || *native) {
    ++x;
    ++y;
  }
  if (const Monitor* m = theMonitors().monitorFromPosition(x, y)) return m;
  if (const Monitor* m = theMonitors().primaryMonitor()) return m;
  return initialMonitor();
}

void MonitorTracker::invalidateCurrent() { cachedCurrentMonitor_ = nullptr; }

void MonitorTracker::invalidateDisplayState() {
  invalidateCurrent();
  cachedDeviceScale_ = 0;
  cachedScaleOutsideWidth_ = 0;
  cachedScaleOutsideHeight_ = 0;
}

const Monitor* MonitorTracker::initialMonitor() {
  std::shared_lock lock(m_);
  return initMonitor_;
}

void MonitorTracker::setInitialMonitor(const Monitor* m) {
  std::unique_lock lock(m_);
  initMonitor_ = m;
}

void MonitorTracker::contentScaleChanged(float sx) {
  invalidateCurrent();
  if (sx > 0 && std::isfinite(sx)) cachedDeviceScale_ = sx;
}

bool MonitorTracker::deviceScaleKnownFor(double outsideWidth, double outsideHeight) const {
  return cachedDeviceScale_ != 0 && outsideWidth == cachedScaleOutsideWidth_ &&
         outsideHeight == cachedScaleOutsideHeight_;
}

base::Status MonitorTracker::refreshDeviceScale(double outsideWidth, double outsideHeight) {
  base::Result<const Monitor*> m = current();
  if (!m) return std::unexpected(m.error());
  cachedDeviceScale_ = (*m)->DeviceScaleFactor();
  cachedScaleOutsideWidth_ = outsideWidth;
  cachedScaleOutsideHeight_ = outsideHeight;
  return {};
}

}  // namespace engine::ui
