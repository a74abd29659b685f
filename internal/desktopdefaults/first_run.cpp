#include "internal/desktopdefaults/first_run.h"

#include "base/log.h"

namespace lq::desktopdefaults {

void ApplyFirstRunDefaults(save::Manager* manager, int64_t tier) {
  if (!manager) return;
  save::SettingsStore& s = manager->Settings();
  if (s.HasSavedSettings()) return;
  LQ_LOG("[DESKTOP] Device tier: {} (0=Low, 1=Medium, 2=High)", tier);
  if (tier == DeviceTierLow) {
    s.SetShapeQuality(1);
    s.SetBloomQuality(1);
    s.SetReflectionsEnabled(false);
    s.SetRayLightingEnabled(false);
    s.SetDualThresholdBloomEnabled(false);
    s.SetChromaticAberrationEnabled(false);
    s.SetScanlinesEnabled(false);
    s.SetRCASEnabled(false);
  } else if (tier == DeviceTierMedium) {
    s.SetBloomQuality(1);
    s.SetReflectionsEnabled(false);
    s.SetRayLightingEnabled(false);
  }
}

}  // namespace lq::desktopdefaults
