// The Cacophony hero's chaos bursts: at the level's interval every enemy
// around it suffers one drawn chaos kind (two passes from level 10, three
// at 20, each stronger). With the chaos engine's plus form the enemies
// carry the kind on for a second.
#include "internal/scenes/gameplay/hero_cacophony.h"

#include <algorithm>

#include "base/detmath.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/scenes/gameplay/synergy_ids.h"
#include "internal/scenes/gameplay/world_scale.h"

namespace lq::gameplay {
namespace {

constexpr double kChaosDamageCap = 200;

struct cacophonyLevel {
  double interval, radius;
  int passes;
  double power, share;
};

cacophonyLevel cacophonyAt(std::int64_t level) {
  if (level >= 20) return {1.0, 200, 3, 1.3, 0.08 * 1.3};
  if (level >= 10) return {1.0, 150, 2, 1.3, 0.08 * 1.3};
  if (level >= 5) return {1.0, 150, 1, 1.0, 0.08};
  return {1.5, 150, 1, 1.0, 0.05};
}

}  // namespace

data::RGBA chaosEffectColor(std::int64_t kind) {
  switch (kind) {
    case 1:
      return {100, 180, 255, 255};
    case 2:
      return {80, 255, 120, 255};
    case 3:
      return {255, 200, 80, 255};
    case 4:
      return {100, 220, 255, 255};
    default:
      return {255, 100, 200, 255};
  }
}

void Scene::updateHeroCacophony(Tower* t, double dt) {
  if (t->HeroChaosVFX > 0) t->HeroChaosVFX = std::max(0.0, t->HeroChaosVFX - 2.5 * dt);
  const cacophonyLevel lv = cacophonyAt(t->HeroLevel);
  t->HeroChaosTimer += dt;
  if (t->HeroChaosTimer < lv.interval) return;
  t->HeroChaosTimer -= lv.interval;

  queryResults.clear();
  enemyGrid.QueryRadius(t->Pos.X, t->Pos.Y, lv.radius * WorldScale(), queryResults);
  if (queryResults.empty()) return;
  const Enemy* facing = t->Target != nullptr && !t->Target->Dead ? t->Target : nullptr;
  for (std::size_t i = 0; facing == nullptr && i < queryResults.size(); ++i) facing = liveEnemyAt(queryResults[i]);
  if (facing != nullptr) {
    t->LastFireAngle = base::detmath::Atan2(facing->Pos.Y - t->Pos.Y, facing->Pos.X - t->Pos.X);
  }
  t->HeroChaosVFX = 1;
  t->HeroChaosEffectType = -1;

  const bool engine = plusOn(synergyIDs().chaos_engine);
  std::int64_t c = 0;
  for (int pass = 0; pass < lv.passes; ++pass) {
    const std::int64_t kind = simRNG.Intn(5);
    if (pass == 0) t->HeroChaosEffectType = kind;
    const data::RGBA colour = chaosEffectColor(kind);
    for (const std::int64_t index : queryResults) {
      Enemy* e = liveEnemyAt(index);
      if (e == nullptr) continue;
      if (c % 2 == 0) spawnParticleBurst(e->Pos.X, e->Pos.Y, colour, 3);
      applyCacophonyKind(*t, *e, kind, lv.power, lv.share);
      if (engine) {
        e->ChaosEffectType = kind;
        e->ChaosEffectTimer = 1.0;
      }
      ++c;
    }
  }
}

void Scene::applyCacophonyKind(Tower& t, Enemy& e, std::int64_t kind, double power, double share) {
  switch (kind) {
    case 0: {
      const double raw = std::min(e.MaxHealth * share, kChaosDamageCap);
      const double dealt = e.TakeDamage(heroDamage(t, raw), 0, 0, 0, 0, 0).first;
      if (dealt > 0) e.TrackDamageSource(&t, dealt);
      break;
    }
    case 1: {
      const double u = randFloat();
      e.SlowAmount = std::max(e.SlowAmount, std::min((0.3 + 0.4 * u) * power, 1.0));
      e.SlowTimer = std::max(e.SlowTimer, 2 * power);
      break;
    }
    case 2: {
      const double u = randFloat();
      e.PoisonDamage = std::max(e.PoisonDamage, 15 * power);
      e.PoisonTimer = std::max(e.PoisonTimer, (2 + 3 * u) * power);
      e.PoisonSourceTower = &t;
      break;
    }
    case 3:
      e.Armor = std::max(0.0, e.Armor - 5 * power);
      break;
    case 4:
      e.Shield = 0;
      break;
    default:
      break;
  }
}

}  // namespace lq::gameplay
