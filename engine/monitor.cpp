#include "engine/monitor.h"

#include "engine/internal/ui/ui.h"

namespace engine {

const MonitorType* Monitor() { return ui::UserInterface::Get().GetMonitor(); }

std::vector<const MonitorType*>& AppendMonitors(std::vector<const MonitorType*>& monitors) {
  ui::UserInterface::Get().AppendMonitors(monitors);
  return monitors;
}

void SetMonitor(const MonitorType* monitor) { ui::UserInterface::Get().GetWindow().SetMonitor(monitor); }

}  // namespace engine
