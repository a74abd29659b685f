// What the application draws over the finished frame, after post-processing,
// so that it stays sharp: ZAVO's portrait places (the briefing's, then the
// transmission's) and the pause menu.
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {

void Scene::DrawOverlay(engine::Image* screen) {
  if (!mcpCleanCapture) {
    if (briefing.portraitRequested) {
      drawPortraitSpot(screen, briefing.portraitX, briefing.portraitY,
                       briefing.portraitScale > 0 ? briefing.portraitScale : 1);
    }
    if (std::exchange(comms.portraitRequested, false)) {
      drawPortraitSpot(screen, comms.portraitX, comms.portraitY, comms.portraitScale > 0 ? comms.portraitScale : 1);
    }
  }
  if (pause.open) drawPauseMenu(screen);
}

}  // namespace lq::gameplay
