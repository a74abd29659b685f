#include "internal/scenes/gameplay/screen_presentation.h"

#include "internal/scenes/gameplay/pause_menu.h"

namespace lq::gameplay {

void ScreenPresentation::PrewarmPauseMenuText() { prewarmPauseMenuText(); }

}  // namespace lq::gameplay
