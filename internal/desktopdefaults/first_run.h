// Graphics defaults for a first run, chosen by how capable the device is.
#pragma once

#include <cstdint>

#include "internal/save/manager.h"

namespace lq::desktopdefaults {

inline constexpr int64_t DeviceTierLow = 0;
inline constexpr int64_t DeviceTierMedium = 1;
inline constexpr int64_t DeviceTierHigh = 2;

// Does nothing once settings were saved; otherwise logs the tier and lowers
// the costly effects on low and medium devices (desktops are always high).
void ApplyFirstRunDefaults(save::Manager* manager, int64_t tier);

}  // namespace lq::desktopdefaults
