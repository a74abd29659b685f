// Lingering clouds: poison, burning ground and frost fields act on the
// enemies inside them every 0.3 s until they run out.
#include "internal/scenes/gameplay/combat.h"

namespace lq::gameplay {

void Combat::spawnFrostField(double x, double y, Tower* source) {
  PoisonCloud* c = acquirePoisonCloud();
  if (c == nullptr) return;
  *c = PoisonCloud{.Pos = {x, y},
                   .Radius = 50,
                   .Duration = 4.0,
                   .TickTimer = 0,
                   .Color = {100, 200, 255, 255},
                   .SourceTower = source,
                   .SlowAmount = 0.4,
                   .SlowDuration = 2.0};
  poisonClouds.push_back(c);
}

void Combat::updatePoisonClouds(double dt) {
  std::size_t kept = 0;
  for (PoisonCloud* c : poisonClouds) {
    c->Duration -= dt;
    if (c->Duration <= 0) {
      giveCloud(c);
      continue;
    }
    poisonClouds[kept++] = c;
    c->TickTimer -= dt;
    if (c->TickTimer > 0) continue;
    c->TickTimer = kCloudTickSeconds;
    queryResults.clear();
    world.enemyGrid->QueryRadius(c->Pos.X, c->Pos.Y, c->Radius, queryResults);
    const double r2 = c->Radius * c->Radius;
    for (std::int64_t id : queryResults) {
      Enemy* e = enemyAt(id);
      if (e == nullptr || e->Dead || e->Invulnerable || e->Pos.DistanceSq(c->Pos) > r2) continue;
      if (c->IsBurning) {
        const double burn = 0.3 * c->BurnDPS;
        e->Health -= burn;
        creditDamage(c->SourceTower, e, burn);
        if (e->Health <= 0) e->Dead = true;
      } else {
        e->PoisonDamage = std::max(e->PoisonDamage, c->PoisonDamage);
        e->PoisonTimer = c->PoisonDur;
        if (c->SourceTower != nullptr) e->PoisonSourceTower = c->SourceTower;
      }
      if (c->SlowAmount > 0) {
        if (c->SlowAmount > e->SlowAmount || e->SlowTimer <= 0) e->SlowAmount = c->SlowAmount;
        e->SlowTimer = c->SlowDuration;
      }
    }
  }
  std::fill(poisonClouds.begin() + static_cast<std::ptrdiff_t>(kept), poisonClouds.end(), nullptr);
  poisonClouds.resize(kept);
}

}  // namespace lq::gameplay
