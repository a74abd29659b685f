#include "internal/game/screen.h"

namespace lq::game {

ScreenClass CurrentScreenClass = ScreenClassDesktop;

void InitScreenClass() { CurrentScreenClass = ScreenClassDesktop; }
bool IsDesktop() { return CurrentScreenClass != ScreenClassTablet && CurrentScreenClass != ScreenClassPhone; }
bool IsTablet() { return CurrentScreenClass == ScreenClassTablet; }
bool IsPhone() { return CurrentScreenClass == ScreenClassPhone; }

}  // namespace lq::game
