// The connected monitors and the one the window is on.
#pragma once

#include <vector>

#include "engine/internal/ui/monitor.h"

namespace engine {

// One monitor: Name, DeviceScaleFactor and Size (device-independent pixels).
using MonitorType = ui::Monitor;

// The window's monitor; before the run, the one it will open on.
const MonitorType* Monitor();
// Appends the monitors, the primary first.
std::vector<const MonitorType*>& AppendMonitors(std::vector<const MonitorType*>& monitors);
// Moves the window to the monitor; a null monitor is a programming error.
void SetMonitor(const MonitorType* monitor);

}  // namespace engine
