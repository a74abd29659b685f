#include "internal/scenes/gameplay/world_scale.h"

namespace lq::gameplay {

namespace {
// Game thread only, like everything the simulation reads.
double worldScale = 1.0;
}  // namespace

double WorldScale() { return worldScale; }
void SetWorldScale(double scale) { worldScale = scale; }

}  // namespace lq::gameplay
