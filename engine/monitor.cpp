#include "engine/monitor.h"

#include <memory>
#include <mutex>
#include <unordered_map>

#include "engine/internal/ui/ui.h"

namespace engine {
namespace {

// The public record of each engine monitor ever seen. Monitors are few and
// their records small, so records are never dropped: a pointer handed out
// stays valid for the process.
struct monitorRecords {
  std::mutex mu;
  std::unordered_map<const ui::Monitor*, std::unique_ptr<MonitorType>> byMonitor;
};

monitorRecords& records() {
  static monitorRecords* r = new monitorRecords;
  return *r;
}

const MonitorType* recordOf(const ui::Monitor* m) {
  if (m == nullptr) return nullptr;
  monitorRecords& r = records();
  std::lock_guard lock(r.mu);
  auto& slot = r.byMonitor[m];
  if (slot == nullptr) slot = std::make_unique<MonitorType>(m);
  return slot.get();
}

}  // namespace

const std::string& MonitorType::Name() const { return monitor_->Name(); }
double MonitorType::DeviceScaleFactor() const { return monitor_->DeviceScaleFactor(); }
std::pair<int64_t, int64_t> MonitorType::Size() const { return monitor_->Size(); }

const MonitorType* Monitor() { return recordOf(ui::UserInterface::Get().Monitors().GetMonitor()); }

std::vector<const MonitorType*>& AppendMonitors(std::vector<const MonitorType*>& monitors) {
  std::vector<const ui::Monitor*> engineMonitors;
  ui::UserInterface::Get().Monitors().AppendMonitors(engineMonitors);
  for (const ui::Monitor* m : engineMonitors) monitors.push_back(recordOf(m));
  return monitors;
}

void SetMonitor(const MonitorType* monitor) {
  ui::UserInterface::Get().GetWindow().SetMonitor(monitor != nullptr ? monitor->uiMonitor() : nullptr);
}

}  // namespace engine
