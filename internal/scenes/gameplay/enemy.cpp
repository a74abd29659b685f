// The damage pipeline every hit on an enemy passes through: its amplifiers
// multiply the hit, armour takes a flat share off it, the shield absorbs it
// before health, and a boss cannot die past a phase gate that has not fired.
// Every product is its own rounded operation in the order written, so that
// peers and replays agree to the bit.
#include "internal/scenes/gameplay/enemy.h"

#include <algorithm>

#include "internal/scenes/gameplay/world_scale.h"

namespace lq::gameplay {

namespace {
std::uint64_t enemyGenerationCounter = 1;
double rogueDamageFactor = 1.0;

// No enemy is slowed below 15 % of its speed: only stuns and roots stop it.
constexpr double kMaxSlow = 0.85;
}  // namespace

std::uint64_t NextEnemyGeneration() { return ++enemyGenerationCounter; }

double RogueDamageFactor() { return rogueDamageFactor; }
void SetRogueDamageFactor(double factor) { rogueDamageFactor = factor; }

DamageSourceTable::Entry* DamageSourceTable::Find(const towerStatsSource* source) {
  for (std::size_t i = 0; i < count; ++i) {
    if (slots[i].Source == source) return &slots[i];
  }
  return nullptr;
}

bool DamageSourceTable::Add(towerStatsSource* source, double amount) {
  if (Entry* e = Find(source)) {
    e->Damage += amount;
    return true;
  }
  if (count == kCapacity) return false;
  slots[count++] = {source, amount};
  return true;
}

void DamageSourceTable::clear() {
  for (std::size_t i = 0; i < count; ++i) slots[i] = {};
  count = 0;
}

std::pair<double, bool> Enemy::applyDamageModifiers(double damage, double pierce) const {
  if (PoisonTimer > 0) damage *= 1.15;
  if (InIceStorm) damage *= 1.1;
  if (PermafrostMult > 1 && SlowTimer > 0) damage *= PermafrostMult;
  if (MarkedMult > 1 && MarkedTimer > 0) damage *= MarkedMult;
  if (ARIAMarkedMult > 0 && ARIAMarkedTimer > 0) damage *= 1 + ARIAMarkedMult;
  if (DroneMarked && DroneMarkDmgMult > 1) damage *= DroneMarkDmgMult;
  if (VulnerabilityMult > 1 && VulnerabilityTimer > 0) damage *= VulnerabilityMult;
  if (AccretionMult > 1 && AccretionTimer > 0) damage *= AccretionMult;
  if (Destabilized && DestabilizedTimer > 0) damage *= 1.2;
  if (ShatteredVulnTimer > 0) damage *= 1.25;

  // Syncopation and the stun amplifier exclude each other.
  double amp = rogueDamageFactor;
  if (RootedDmgAmp > 0 && StunTimer > 0) amp *= 1 + RootedDmgAmp;
  if (RallentandoDmgAmp > 0) amp *= 1 + RallentandoDmgAmp;
  if (SyncopationAmp > 0 && SyncopationTimer > 0 && StunTimer <= 0) amp *= 1 + SyncopationAmp;
  damage *= amp;

  const double effectivePierce = ARIAMarkedIgnoreArmor && ARIAMarkedTimer > 0 ? 1.0 : pierce;
  double armor = Armor * (1 - effectivePierce);
  if (ArmorShredTimer > 0) armor *= 0.5;
  // Every hit that gets this far does at least one point.
  const double result = std::max(1.0, damage - armor);
  return {result, damage > result};
}

void Enemy::applyShieldAndHealth(double d) {
  if (Def == nullptr) return;
  if (CoopConvoyProtected) d *= 0.2;
  // A disabled shield is skipped, not emptied.
  if (Shield > 0 && ShieldDisableTimer <= 0) {
    const bool disrupted = ShieldDisrupted && ShieldDisruptTimer > 0;
    if (disrupted) d *= 2;
    if (Shield >= d) {
      Shield -= d;
      ShieldRegenTimer = Def->ShieldRegenDelay;
      return;
    }
    d -= Shield;
    Shield = 0;
    ShieldRegenTimer = Def->ShieldRegenDelay;
    if (disrupted) d *= 0.5;
  }
  Health -= d;
  DamageTakenThisFrame += d;

  // A boss is held one point under the lowest gate that has not fired yet,
  // where its phase machine fires the gate.
  if (Def->IsBoss && Health <= 0) {
    const auto& thresholds = Def->BossWeakness.PhaseThresholds;
    const std::size_t gates = std::min(thresholds.size(), BossPhaseGateTriggered.size());
    for (std::size_t i = gates; i-- > 0;) {
      if (!BossPhaseGateTriggered[i]) {
        Health = std::max(1.0, MaxHealth * thresholds[i] - 1);
        break;
      }
    }
  }
  if (Health <= 0) Dead = true;
}

std::pair<double, bool> Enemy::TakeDamage(double damage, double slowAmount, double slowDuration,
                                          double poisonDPS, double poisonDuration, double pierce) {
  if (Invulnerable) return {0, false};
  const auto [d, armorReduced] = applyDamageModifiers(damage, pierce);
  const double before = Shield + Health;
  applyShieldAndHealth(d);
  const double dealt = before - std::max(0.0, Shield + Health);

  // A weaker slow refreshes the stronger one's duration; status lands even
  // when the hit killed.
  if (slowAmount > 0 && slowDuration > 0) {
    if (slowAmount > SlowAmount || SlowTimer <= 0) SlowAmount = slowAmount;
    SlowTimer = slowDuration;
  }
  if (poisonDPS > 0 && poisonDuration > 0) {
    PoisonDamage = std::max(PoisonDamage, poisonDPS);
    PoisonTimer = poisonDuration;
  }
  return {dealt, armorReduced};
}

std::pair<double, bool> Enemy::TakeDamageContinuous(double dps, double dt, double pierce) {
  if (Invulnerable) return {0, false};
  // Armour acts on the per-second amount: once per second of exposure.
  const auto [d, armorReduced] = applyDamageModifiers(dps, pierce);
  const double before = Shield + Health;
  applyShieldAndHealth(d * dt);
  return {before - std::max(0.0, Shield + Health), armorReduced};
}

void Enemy::ApplyBurn(Tower* source, double dps, double duration) {
  BurnDamage = std::max(BurnDamage, dps);
  BurnTimer = std::max(BurnTimer, duration);
  if (BurnStacks < 5) ++BurnStacks;
  BurnSourceTower = source;
}

double Enemy::GetSpeed() const {
  if (Def == nullptr) return 0;
  // An invulnerable boss keeps its scripted pace through stuns and slows.
  if (Invulnerable && Def->IsBoss) {
    return Def->Speed * SpeedMult * (1 + AuraSpeedBuff) * (1 + CacophonySpeedBuff) * WorldScale();
  }
  if (StunTimer > 0 || TeslaStunTimer > 0 || GravityRootTimer > 0) return 0;
  const double base = (1 + CacophonySpeedBuff) * (Def->Speed * SpeedMult * (1 + AuraSpeedBuff));
  double slow = SlowTimer > 0 ? SlowAmount : 0;
  if (Suppressed && SuppressionSlow > 0) slow += SuppressionSlow;
  if (slow <= 0) return base;
  if (Def->IsBoss) slow *= 1 - Def->BossWeakness.SlowResistance;
  slow = std::min(slow, kMaxSlow);
  return base * (1 - slow);
}

}  // namespace lq::gameplay
