// Which monitor the window is on. Before the window exists that is the
// monitor chosen for it (the primary one here, or the one the game asked
// for); while it exists the window's position decides, remembered until the
// window moves, its content scale changes or the monitors change. It also
// keeps the device scale of the last outside size, so the frame asks the
// window layer only when the size or the display changed.
#pragma once

#include <cstdint>
#include <shared_mutex>
#include <utility>
#include <vector>

#include "base/error.h"
#include "engine/internal/ui/monitor.h"

namespace engine::ui {

class UserInterface;

class MonitorTracker {
 public:
  explicit MonitorTracker(UserInterface& ui) : ui_(ui) {}

  // The window's monitor; before the run, the one it will open on.
  const Monitor* GetMonitor();
  void AppendMonitors(std::vector<const Monitor*>& out);
  std::pair<int64_t, int64_t> ScreenSizeInFullscreen();

  // The monitor the window opens on; any thread.
  const Monitor* initialMonitor();
  void setInitialMonitor(const Monitor* m);

  // The window's monitor now; main thread.
  base::Result<const Monitor*> current();
  // The window moved: ask again next time.
  void invalidateCurrent();
  // The monitors or their scales changed: forget the monitor and the scale.
  void invalidateDisplayState();
  // The window's content scale changed to sx.
  void contentScaleChanged(float sx);

  // Whether the remembered device scale belongs to this outside size.
  bool deviceScaleKnownFor(double outsideWidth, double outsideHeight) const;
  // Reads the device scale of the window's monitor for this outside size.
  base::Status refreshDeviceScale(double outsideWidth, double outsideHeight);
  // The remembered device scale; 0 when unknown.
  double deviceScale() const { return cachedDeviceScale_; }

 private:
  base::Result<const Monitor*> currentImpl();

  UserInterface& ui_;

  std::shared_mutex m_;
  const Monitor* initMonitor_ = nullptr;  // under m_

  // Main thread only.
  const Monitor* cachedCurrentMonitor_ = nullptr;
  double cachedDeviceScale_ = 0;
  double cachedScaleOutsideWidth_ = 0;
  double cachedScaleOutsideHeight_ = 0;
};

}  // namespace engine::ui
