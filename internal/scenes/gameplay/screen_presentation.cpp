#include "internal/scenes/gameplay/screen_presentation.h"

#include "internal/scenes/gameplay/pause_menu.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/ui/tron_text.h"

namespace lq::gameplay {

// Begins the encounter's prepared-text set, so it runs before the others.
void ScreenPresentation::PrewarmEncounterText() { encounter_.prewarmEncounterUIText(); }

void ScreenPresentation::PrewarmPauseMenuText() { prewarmPauseMenuText(); }

void ScreenPresentation::PrewarmNumericText(std::span<const std::int64_t> sizes) {
  for (const std::int64_t size : sizes) {
    const double s = static_cast<double>(size);
    ui::PrewarmNumericTronText(std::span(&s, 1));
  }
}

}  // namespace lq::gameplay
