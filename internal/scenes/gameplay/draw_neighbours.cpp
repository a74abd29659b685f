// A layer of the frame whose owner fills it in its own file: the depth plate
// under the battlefield. Until it arrives its place in the frame draws nothing.
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {

FrameNeighbours& NullFrameNeighbours() {
  static FrameNeighbours none;
  return none;
}

void Scene::drawBattlefieldDepth(engine::Image*) {}

}  // namespace lq::gameplay
