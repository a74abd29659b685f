// The window the player sees at start: the icon, the saved monitor, the
// saved window size (fitted to the monitor) and the saved fullscreen target
// with the render scale that goes with it.
#pragma once

#include <string>

#include "internal/game/display.h"
#include "internal/save/manager.h"

namespace lq::desktopapp {

// "DELL U2720Q (3840x2160)", "DELL U2720Q", "3840x2160" or
// "unspecified display".
std::string formatMonitorPreference(const game::MonitorPreference& pref);
// Decodes the embedded icons (16, 32, 48 and 256 pixels) for the window.
void setWindowIcon();
void applySavedMonitorPreference(save::Manager& manager);
// quiet: an automated or quiet run, which always opens windowed.
void applySavedDisplaySettings(save::Manager& manager, bool quiet);

}  // namespace lq::desktopapp
