// The encounter's frame. The battlefield, its towers, enemies and shots and
// the HUD draw over the arena's backdrop; until they do, the backdrop alone
// shows that the encounter is running.
#include "engine/image.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {
// The arena's night-blue ground (16-bit channels).
constexpr engine::Color kArenaGround{0x0a0a, 0x0e0e, 0x1c1c, 0xffff};
}  // namespace

void Scene::Draw(engine::Image* target) { target->Fill(kArenaGround); }

}  // namespace lq::gameplay
