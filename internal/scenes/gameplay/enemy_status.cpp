#include "internal/scenes/gameplay/enemy_status.h"

#include <algorithm>

namespace lq::gameplay {

namespace {

// Counts a timer down while it runs; answers true in the tick it crosses 0.
bool expires(double& timer, double dt) {
  if (timer <= 0) return false;
  timer -= dt;
  return timer <= 0;
}

void addDamageTotal(const StatusUpkeepEnv& env, double amount) {
  if (env.totalDamageDealt != nullptr) env.totalDamageDealt->fetch_add(amount);
}

void advanceTimers(Enemy& e, double dt, const StatusUpkeepEnv& env) {
  expires(e.StunTimer, dt);
  expires(e.ShieldDisableTimer, dt);
  expires(e.DaCapoImmune, dt);
  expires(e.DaCapoFlash, dt);
  if (expires(e.TemporalResistTimer, dt)) e.TemporalResistMult = 0;
  if (expires(e.ARIAMarkedTimer, dt)) {
    e.ARIAMarkedMult = 0;
    e.ARIAMarkedIgnoreArmor = false;
    e.CrescendoMark = false;
    e.SpotlightExplosion = false;
    e.SpotlightDmgPct = 0;
  }
  if (expires(e.SyncopationTimer, dt)) {
    e.SyncopationAmp = 0;
    e.SyncopationTimer = 0;
  }
  if (expires(e.SlowTimer, dt)) {
    if (e.GravitySlowed && env.gravityTrapActive) e.GravityRootTimer = 0.5;
    e.SlowSourceTower = nullptr;
    e.InIceStorm = false;
    e.GravitySlowed = false;
  }
  if (expires(e.RallyCryTimer, dt)) e.SpeedMult /= 1.4;
  if (expires(e.MarkedTimer, dt)) e.MarkedMult = 0;
  expires(e.ArmorShredTimer, dt);
  if (expires(e.VulnerabilityTimer, dt)) e.VulnerabilityMult = 0;
  if (expires(e.ShieldDisruptTimer, dt)) e.ShieldDisrupted = false;
  if (expires(e.AccretionTimer, dt)) e.AccretionMult = 0;
  expires(e.TeslaStunTimer, dt);
}

// Answers true when the poison killed.
bool advancePoison(Enemy& e, double dt, const StatusUpkeepEnv& env) {
  if (e.PoisonTimer <= 0 || e.Invulnerable) return false;
  double damage = e.PoisonDamage * dt;
  if (e.Destabilized && e.DestabilizedTimer > 0) damage *= 2;
  e.Health -= damage;
  addDamageTotal(env, damage);
  if (e.PoisonSourceTower != nullptr) e.TrackDamageSource(e.PoisonSourceTower, damage);
  if (e.Health <= 0) {
    applyDamageOverTimeLethalRule(e);
    if (e.Dead) return true;
  }
  if (e.PoisonSpreads) e.PoisonSpreadTimer -= dt;
  e.PoisonTimer -= dt;
  if (e.PoisonTimer <= 0) {
    e.PoisonDamage = 0;
    e.PoisonSpreads = false;
    e.PoisonSourceTower = nullptr;
  }
  return false;
}

// Answers true when the burn killed. Burning melts armour.
bool advanceBurn(Enemy& e, double dt, const StatusUpkeepEnv& env) {
  if (e.BurnTimer <= 0 || e.Invulnerable) return false;
  const double damage = static_cast<double>(e.BurnStacks) * e.BurnDamage * dt;
  e.Health -= damage;
  addDamageTotal(env, damage);
  if (e.BurnSourceTower != nullptr) e.TrackDamageSource(e.BurnSourceTower, damage);
  if (e.Armor > 0) e.Armor = std::max(0.0, e.Armor - static_cast<double>(e.BurnStacks) * 0.5 * dt);
  if (e.Health <= 0) {
    applyDamageOverTimeLethalRule(e);
    if (e.Dead) return true;
  }
  e.BurnTimer -= dt;
  if (e.BurnTimer <= 0) {
    e.BurnDamage = 0;
    e.BurnStacks = 0;
    e.BurnSourceTower = nullptr;
  }
  return false;
}

void advanceResonance(Enemy& e, double dt) {
  if (e.ResonanceStacks <= 0) return;
  e.ResonanceDecay += dt;
  if (e.ResonanceDecay < 3.0) return;
  --e.ResonanceStacks;
  e.ResonanceDecay = 0;
  if (e.ResonanceStacks == 0) e.ResonanceSource = nullptr;
}

void advancePhase(Enemy& e, double dt) {
  if (e.Def->PhaseInterval <= 0) return;
  e.PhaseTimer -= dt;
  if (e.PhaseTimer > 0) return;
  e.Phased = !e.Phased;
  e.PhaseTimer = e.Phased ? e.Def->PhasedDuration : e.Def->PhaseInterval;
}

}  // namespace

void applyDamageOverTimeLethalRule(Enemy& e) {
  if (e.Def != nullptr && e.Def->IsBoss) {
    const auto& thresholds = e.Def->BossWeakness.PhaseThresholds;
    const std::size_t gates = std::min(thresholds.size(), e.BossPhaseGateTriggered.size());
    for (std::size_t i = gates; i-- > 0;) {
      if (!e.BossPhaseGateTriggered[i]) {
        const double floor = std::max(thresholds[i] * e.MaxHealth - 1, 1.0);
        if (floor > e.Health) e.Health = floor;
        break;
      }
    }
  }
  if (e.Health <= 0) e.Dead = true;
}

bool advanceEnemyStatus(Enemy& e, double dt, const StatusUpkeepEnv& env) {
  advanceTimers(e, dt, env);
  if (advancePoison(e, dt, env)) return true;
  if (advanceBurn(e, dt, env)) return true;
  advanceResonance(e, dt);
  advancePhase(e, dt);
  return false;
}

void advanceEnemyLateTimers(Enemy& e, double dt, const StatusUpkeepEnv& env) {
  const data::EnemyDef& def = *e.Def;
  if (e.DroneMarked) {
    e.DroneMarkTimer -= dt;
    if (e.DroneMarkTimer <= 0) {
      e.DroneMarked = false;
      e.DroneMarkDmgMult = 0;
    }
  }
  if (e.VirusAttached && e.VirusAoEDamage > 0) e.VirusAoETimer -= dt;
  if (!def.IsBoss && def.SpawnMinionInterval > 0) e.MinionSpawnTimer -= dt;
  if (def.PayloadInterval > 0) e.PayloadTimer -= dt;

  if (def.ShieldHealth <= 0 || e.Shield >= e.MaxShield || e.ShieldRegenBlockTimer > 0) return;
  // Cryo Lock: a hard-slowed enemy neither regenerates nor counts its delay down.
  if (env.cryoLockDamageMult > 1.0 && e.SlowTimer > 0 && e.SlowAmount >= 0.5) return;
  if (e.ShieldRegenTimer > 0) e.ShieldRegenTimer -= dt;
  if (e.ShieldRegenTimer <= 0) e.Shield = std::min(e.Shield + def.ShieldRegenRate * dt, e.MaxShield);
}

}  // namespace lq::gameplay

namespace lq::gameplay {

StatusLabel getNewStatusEffect(const Enemy& e) {
  if (e.TeslaStunTimer > 0.1) return {"STUNNED", {255, 255, 100, 255}};
  if (e.GravityRootTimer > 0.1) return {"ROOTED", {150, 100, 255, 255}};
  if (e.SlowAmount > 0.55 && e.SlowTimer > 0) return {"FROZEN", {100, 200, 255, 255}};
  if (e.VulnerabilityMult > 1 && e.VulnerabilityTimer > 0) return {"VULNERABLE", {255, 80, 80, 255}};
  if (e.ShieldDisrupted && e.ShieldDisruptTimer > 0) return {"DISRUPTED", {200, 100, 255, 255}};
  if (e.SlowAmount > 0.15 && e.SlowTimer > 0) return {"SLOWED", {100, 200, 255, 255}};
  if (e.PoisonDamage > 0 && e.PoisonTimer > 0) return {"POISONED", {100, 255, 100, 255}};
  if (e.BurnStacks > 0 && e.BurnTimer > 0) return {"BURNING", {255, 120, 30, 255}};
  if (e.Destabilized && e.DestabilizedTimer > 0) return {"DESTABILIZED", {200, 150, 255, 255}};
  if (e.DroneMarked && e.DroneMarkTimer > 0) return {"MARKED", {80, 220, 200, 255}};
  return {};
}

}  // namespace lq::gameplay
