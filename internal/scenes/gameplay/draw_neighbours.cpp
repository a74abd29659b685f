// Layers of the frame whose owners fill them in their own files: the combat
// HUD and the pause overlay, and the depth plate under the
// battlefield. Until each arrives its place in the frame draws nothing.
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {

FrameNeighbours& NullFrameNeighbours() {
  static FrameNeighbours none;
  return none;
}

void Scene::drawBattlefieldDepth(engine::Image*) {}
void Scene::drawPauseOverlay(engine::Image*) {}

}  // namespace lq::gameplay
