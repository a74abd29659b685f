// The screen class the layout is built for: desktop, tablet or phone. Start-up
// sets it once, before the layout is initialised; this program always runs
// as a desktop, but the tablet and phone layouts stay computable.
#pragma once

#include <cstdint>

namespace lq::game {

using ScreenClass = int64_t;
inline constexpr ScreenClass ScreenClassDesktop = 0;
inline constexpr ScreenClass ScreenClassTablet = 1;
inline constexpr ScreenClass ScreenClassPhone = 2;

extern ScreenClass CurrentScreenClass;

// Sets the desktop class; called once by start-up before InitLayout.
void InitScreenClass();
// Any class other than tablet and phone behaves as the desktop.
bool IsDesktop();
bool IsTablet();
bool IsPhone();

}  // namespace lq::game
