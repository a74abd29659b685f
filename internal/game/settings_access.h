// The one place the shell reaches the installation settings through the save
// manager, so a change in how the manager exposes them touches one line.
#pragma once

#include "internal/save/manager.h"

namespace lq::game {

inline save::SettingsStore& settingsOf(save::Manager& manager) { return manager.Settings(); }

}  // namespace lq::game
