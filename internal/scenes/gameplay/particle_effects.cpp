// The encounter's particles: made once with room for 1000 and emptied at
// every entry, burst by deaths and hits, flashed at muzzles, aged by the
// tick and drawn over the shots. Their random choices are their own, so
// they never touch the simulation.
#include "base/detmath.h"
#include "internal/scenes/gameplay/draw_support.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/scenes/gameplay/tower.h"

namespace lq::gameplay {
namespace {

constexpr std::int64_t kParticleCapacity = 1000;

}  // namespace

void Scene::prepareParticles() {
  if (particles == nullptr) {
    particles = std::make_unique<lq::particles::System>(kParticleCapacity);
  } else {
    particles->Clear();
  }
}

void Scene::spawnParticleBurst(double x, double y, data::RGBA colour, std::int64_t count) {
  if (particles != nullptr) particles->SpawnExplosion(x, y, toColor(colour), count);
}

// Rapid towers spit sparks, pulse towers a plasma puff, splash towers a
// flash; the others fire without one. Skipped at reduced quality.
void Scene::spawnMuzzleEffect(const Tower& t) {
  if (particles == nullptr || perf.reducedQuality || t.Def == nullptr) return;
  const double reach = 0.8 * t.Def->Size;
  const double x = t.Pos.X + base::detmath::Cos(t.Rotation) * reach;
  const double y = t.Pos.Y + base::detmath::Sin(t.Rotation) * reach;
  const shapes::Color c = toColor(t.Def->Color);
  if (t.Def->ID == "rapid") {
    particles->SpawnRapidMuzzleFlash(x, y, t.Rotation, c);
  } else if (t.Def->ID == "pulse") {
    particles->SpawnPlasmaShot(x, y, t.Rotation, c);
  } else if (t.Def->ID == "splash") {
    particles->SpawnMuzzleFlash(x, y, t.Rotation, c);
  }
}

void Scene::drawParticles(engine::Image* target) {
  if (particles == nullptr || particles->Count() == 0) return;
  particles->DrawBatched(*spriteBatch);
  spriteBatch->Draw(target);
  spriteBatch->Reset();
}

}  // namespace lq::gameplay
