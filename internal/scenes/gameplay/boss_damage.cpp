#include "internal/scenes/gameplay/boss_damage.h"

#include <cmath>
#include <numbers>

#include "base/detmath.h"
#include "internal/data/enemies.h"
#include "internal/scenes/gameplay/enemy.h"

namespace lq::gameplay {
namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;

void multiplyBy(double& product, double factor) {
  if (factor > 0) product *= factor;
}

double normalisedAngle(double a) { return std::fmod(a + kTwoPi, kTwoPi); }

// A directional shield stops hits from less than a quarter turn off its facing.
bool shieldFaces(const Enemy& e, double sourceX, double sourceY) {
  const double toSource =
      normalisedAngle(base::detmath::Atan2(sourceY - e.Pos.Y, sourceX - e.Pos.X));
  double d = std::abs(toSource - normalisedAngle(e.BossShieldAngle));
  if (d > std::numbers::pi) d = kTwoPi - d;
  return d < std::numbers::pi / 2;
}

}  // namespace

skillBonuses calculateSkillBonuses(std::span<const data::SkillID> skills, std::string_view activeMode) {
  skillBonuses b;
  for (const data::SkillID& id : skills) {
    const data::SkillDef* s = data::GetSkillDef(id);
    if (s == nullptr) continue;
    multiplyBy(b.damageMult, s->DamageMult);
    multiplyBy(b.rangeMult, s->RangeMult);
    multiplyBy(b.fireRateMult, s->FireRateMult);
    if (s->IsAlternateMode && s->ModeID == activeMode) {
      multiplyBy(b.damageMult, s->ModeDamageMult);
      multiplyBy(b.rangeMult, s->ModeRangeMult);
      multiplyBy(b.fireRateMult, s->ModeFireRateMult);
    }
  }
  return b;
}

std::pair<double, double> CalculateBossDamage(const Enemy* e, std::string_view tower, double damage,
                                              double sourceX, double sourceY) {
  if (e == nullptr || e->Def == nullptr || !e->Def->IsBoss) return {damage, 0};
  if (e->Invulnerable) return {0, 0};
  const data::BossWeakness& w = e->Def->BossWeakness;
  if (w.ShieldType == data::BossShieldType::Timed && e->BossShieldActive) return {0, 0};
  if (w.ShieldType == data::BossShieldType::Frontal && shieldFaces(*e, sourceX, sourceY)) return {0, 0};
  double pierce = 0;
  for (const data::TowerID& weak : w.WeakToTowers) {
    if (weak == tower) {
      damage *= w.WeakDamageMult;
      pierce = 1;
      break;
    }
  }
  if (w.DamageResistance > 0) damage *= 1 - w.DamageResistance;
  if (e->BossSlamCharging) damage *= 2;
  return {damage, pierce};
}

}  // namespace lq::gameplay
