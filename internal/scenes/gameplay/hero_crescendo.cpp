// The Crescendo hero's rhythm: a pulse at the level's interval sends a ring
// from the tower's body out to its range that strikes every enemy once,
// each pulse stronger than the last up to a cap, fortes striking double.
// As the ring passes its first tenth it lifts the towers near it.
#include "internal/scenes/gameplay/hero_crescendo.h"

#include <algorithm>

#include "internal/scenes/gameplay/scene.h"
#include "internal/scenes/gameplay/world_scale.h"

namespace lq::gameplay {
namespace {

constexpr double kPulseDamageCap = 150;
constexpr double kBuffReach = 200;
constexpr double kBuffMark = 0.9;  // remaining progress when the ring has gone a tenth

struct crescendoLevel {
  double interval, growth, slowFactor, passingBuff;
};

crescendoLevel crescendoAt(std::int64_t level) {
  if (level >= 20) return {1.0, 5, 0.20, 0.20};
  if (level >= 15) return {1.5, 3, 0.20, 0.15};
  if (level >= 10) return {1.5, 3, 0.15, 0.15};
  if (level >= 5) return {1.5, 2, 0.15, 0.15};
  return {2.0, 2, 0.15, 0.10};
}

}  // namespace

bool crescendoForte(std::int64_t heroLevel, std::int64_t pulse) {
  return (heroLevel >= 20 && pulse % 3 == 0) || (heroLevel >= 15 && pulse % 5 == 0);
}

void Scene::updateHeroCrescendo(Tower* t, double dt) {
  const crescendoLevel lv = crescendoAt(t->HeroLevel);
  if (t->HeroPulseVFX > 0) advanceCrescendoWave(t, dt, lv.passingBuff);

  t->HeroPulseTimer += dt;
  if (t->HeroPulseTimer < lv.interval) return;
  t->HeroPulseTimer -= lv.interval;
  ++t->HeroPulseCount;
  t->HeroPulseVFX = 1;
  t->HeroPulseDmg = std::min(t->HeroPulseDmg + lv.growth, kPulseDamageCap);
  const bool forte = crescendoForte(t->HeroLevel, t->HeroPulseCount);
  const double scale = t->Def->Damage > 0 ? t->Damage / t->Def->Damage : 1.0;
  t->HeroPulseWaveDmg = scale * t->HeroPulseDmg * (forte ? 2 : 1);
  t->HeroPulseWaveSlow = t->SkillSlowMult * t->ModeSlowAmountMult * lv.slowFactor;
  t->HeroPulseWaveForte = forte;
}

void Scene::advanceCrescendoWave(Tower* t, double dt, double passingBuff) {
  const double old = t->HeroPulseVFX;
  t->HeroPulseVFX = std::max(0.0, t->HeroPulseVFX - 2 * dt);
  const double f = 1 - t->HeroPulseVFX;
  const double size = t->Def->Size;
  const double r = size + (t->Range - size) * f;

  if (t->HeroPulseWaveDmg > 0) {
    queryResults.clear();
    enemyGrid.QueryRadius(t->Pos.X, t->Pos.Y, r, queryResults);
    for (const std::int64_t index : queryResults) {
      Enemy* e = liveEnemyAt(index);
      if (e == nullptr || e->Def == nullptr || e->LastPulseHit == t->HeroPulseCount ||
          e->Pos.DistanceSq(t->Pos) > r * r) {
        continue;
      }
      e->LastPulseHit = t->HeroPulseCount;
      const double dealt = e->TakeDamage(heroDamage(*t, t->HeroPulseWaveDmg), t->HeroPulseWaveSlow, 1.0, 0, 0, 0).first;
      if (dealt > 0) e->TrackDamageSource(t, dealt);
    }
  }

  // Once per wave, on the tick the ring crosses a tenth of its way. Compared
  // on the remaining progress: at 60 steps a second the progress lands on
  // exactly 0.9, where 1 - 0.9 falls just short of a tenth.
  if (old <= kBuffMark || t->HeroPulseVFX > kBuffMark) return;
  const double dmg = 1 + passingBuff + t->NexusAuraDmgBuff;
  const double rate = 1 + passingBuff + t->NexusAuraRateBuff;
  const double reach = kBuffReach * WorldScale();
  for (Tower* o : combat.towers) {
    if (o == t || o->Pos.DistanceSq(t->Pos) > reach * reach) continue;
    o->SynergyDamageMult = std::max(o->SynergyDamageMult, dmg);
    o->SynergyFireRateMult = std::max(o->SynergyFireRateMult, rate);
    if (o->SynergyPlusCrescendoHoldBuff) {
      o->SynergyPlusCrescendoHeldDmg = dmg;
      o->SynergyPlusCrescendoHeldRate = rate;
    }
  }
}

}  // namespace lq::gameplay
