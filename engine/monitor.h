// The connected monitors and the one the window is on.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {

namespace ui {
class Monitor;
}

// One monitor as the game sees it. The engine keeps one record per monitor,
// so a pointer names the same monitor for as long as it is connected.
class MonitorType {
 public:
  explicit MonitorType(const ui::Monitor* monitor) : monitor_(monitor) {}

  const std::string& Name() const;
  double DeviceScaleFactor() const;
  // In device-independent pixels.
  std::pair<int64_t, int64_t> Size() const;

  const ui::Monitor* uiMonitor() const { return monitor_; }

 private:
  const ui::Monitor* monitor_;
};

// The window's monitor; before the run, the one it will open on.
const MonitorType* Monitor();
// Appends the monitors, the primary first.
std::vector<const MonitorType*>& AppendMonitors(std::vector<const MonitorType*>& monitors);
// Moves the window to the monitor; a null monitor is a programming error.
void SetMonitor(const MonitorType* monitor);

}  // namespace engine
