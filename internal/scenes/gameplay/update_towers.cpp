// The tower step of the tick: per-tick timers and status, the preamble, the
// behaviours, targeting and firing, in tower-list order.
#include <cmath>

#include "internal/scenes/gameplay/combat.h"
#include "internal/scenes/gameplay/tower_logic.h"

namespace lq::gameplay {
namespace {

constexpr double kUltChargeSeconds = 45;
constexpr TowerMode kModeIceStorm{3};
constexpr TowerMode kModeFreezeRay{4};
constexpr TowerMode kModeGatling{7};
constexpr TowerMode kModeMinigun{8};

void countDown(double& timer, double dt) {
  if (timer > 0) timer = std::max(timer - dt, 0.0);
}

// A tower that fires standard projectiles: no behaviour of its own and not
// in a beam-like mode.
bool firesStandardShots(const Tower* t) {
  return !isSpecialTowerType(t) && t->ActiveMode != kModeIceStorm &&
         t->ActiveMode != kModeFreezeRay;
}

void tickCorruptionEffect(Tower* t, double dt, data::SimRNG* rng) {
  switch (t->CorruptionEffect) {
    case kCorruptionStutter:
      t->CorruptStutterPhase += 3 * dt;
      break;
    case kCorruptionLeakingRange:
      t->CorruptLeakingPhase += 2 * dt;
      break;
    case kCorruptionOverclock:
      t->CorruptOverclockTimer -= dt;
      if (t->CorruptOverclockTimer <= 0) {
        const bool toDormant = t->CorruptOverclockPhase == 0;
        t->CorruptOverclockPhase = toDormant ? 1 : 0;
        t->CorruptOverclockTimer = toDormant ? 4.0 : 8.0;
        t->recalculateStats();
        if (t->CoolDown > 10) t->CoolDown = 0;
      }
      break;
    case kCorruptionElementShift: {
      t->CorruptElementTimer += dt;
      if (t->CorruptElementTimer >= 5.0) {
        static constexpr std::string_view kElements[] = {"pulse", "slowing", "poison", "splash"};
        t->CorruptElementTimer = 0;
        t->CorruptElementType = kElements[rng->Intn(4)];
      }
      break;
    }
    default:
      break;
  }
}

}  // namespace

// The pooled phase of the tower step.
struct towerStepJob {
  static void run(void* ctx, std::int64_t slot, std::int64_t start, std::int64_t end) {
    static_cast<Combat*>(ctx)->retargetRange(slot, start, end);
  }
};

void Combat::prepareTowersForFrame(double dt) {
  for (Tower* t : towers) {
    if (t->CorruptionEffect != 0) {
      t->CorruptionTimer += dt;
      // FIXATION's hold is checked where it is used; the rest advance here.
      tickCorruptionEffect(t, dt, world.simRNG);
    }
    if (t->SynergyLinkGlowTimer > 0) t->SynergyLinkGlowTimer -= dt;
    t->Disabled = t->CorruptorDisabled;
    if (t->BomberDisableTimer > 0) {
      t->BomberDisableTimer = std::max(t->BomberDisableTimer - dt, 0.0);
      if (t->BomberDisableTimer > 0) t->Disabled = true;
    }
    if (t->UltUnlocked && !t->UltActive && !t->UltReady) {
      const double rate = t->IsHero && t->CoopHeroUptimeMult > 0 ? t->CoopHeroUptimeMult : 1.0;
      t->UltCharge += rate * dt / kUltChargeSeconds;
      if (t->UltCharge >= 1.0) {
        t->UltCharge = 1.0;
        t->UltReady = true;
      }
    }
    if (t->UltActive) {
      t->UltDuration -= dt;
      if (t->UltDuration <= 0) {
        t->UltActive = false;
        t->UltCharge = 0;
        t->UltReady = false;
        t->recalculateStats();
        if (t->Def->ID == "nexus" && world.nexusAuraChanged) world.nexusAuraChanged();
      }
    }
    countDown(t->XPLevelUpTimer, dt);
    countDown(t->PulseCritWindow, dt);
    countDown(t->PulseChainWindow, dt);
    countDown(t->TempoDamageBuff, dt);
    // No Signal Boost zone reaches the towers here; the companion's layer
    // overwrites these when it has zones.
    t->ARIABoostDamage = 1.0;
    t->ARIABoostRate = 1.0;
  }
  if (!world.hazards.empty() && !towers.empty()) {
    ensureTowerSpatialGrid();
    for (const data::Hazard& h : world.hazards) {
      if (h.Type != data::HazardEMP) continue;
      const geom::Vec2 c{h.X, h.Y};
      for (Tower* t : towers) {
        if (t->Pos.DistanceSq(c) <= h.Radius * h.Radius) t->Disabled = true;
      }
    }
  }
}

bool Combat::updateTowerPreamble(Tower* t, double dt) {
  if (t->Disabled) return true;
  if (t->Reconfiguring) {
    t->ReconfigureTimer -= dt;
    if (t->ReconfigureTimer > 0 || std::isnan(t->ReconfigureTimer)) return true;
    t->Reconfiguring = false;
    t->ActiveMode = t->ReconfigureToMode;
    if (auto it = towerLoadouts.find(t->Def->ID); it != towerLoadouts.end()) {
      t->ApplySkills(it->second.skills, t->ActiveMode);
    }
    t->recalculateStats();
    if (world.modeChanged) world.modeChanged();
    return true;
  }
  t->CoolDown -= t->ARIABoostRate * dt;
  if (!std::isfinite(t->CoolDown) || t->CoolDown > 30) t->CoolDown = 0;
  const bool hasTarget = t->Target != nullptr;
  if (t->ActiveMode == kModeGatling || t->ActiveMode == kModeMinigun) {
    t->MinigunSpinup = hasTarget && t->CoolDown <= 0.1 ? std::min(t->MinigunSpinup + 0.5 * dt, 1.0)
                                                       : std::max(t->MinigunSpinup - dt, 0.0);
  }
  const std::string_view id = t->Def->ID;
  if (id == "sniper") {
    t->WindUp = hasTarget && t->CoolDown <= 0.5 ? std::min((0.5 - t->CoolDown) * 2, 1.0)
                                                : std::max(t->WindUp - 2 * dt, 0.0);
  } else if (id == "pulse") {
    if (t->CoolDown <= 0) {
      t->ChargeProgress = 1;
    } else if (hasTarget && t->CoolDown <= 0.4) {
      t->ChargeProgress = std::min((0.4 - t->CoolDown) / 0.4, 1.0);
    } else {
      t->ChargeProgress = std::max(t->ChargeProgress - 3 * dt, 0.0);
    }
  }
  return false;
}

// The ice storm slows every live enemy in range. It runs on the game thread
// in tower order on every path, so two storms on one enemy always end the
// same way.
void Combat::iceStormPulse(Tower* t) {
  t->CoolDown = 0.25 * corruptionStutterMod(t);
  const double r = corruptionEffectiveRange(t);
  const double s = t->Def->SlowAmount * t->SkillSlowMult * 0.7;
  queryResults.clear();
  world.enemyGrid->QueryRadius(t->Pos.X, t->Pos.Y, r, queryResults);
  for (std::int64_t id : queryResults) {
    Enemy* e = enemyAt(id);
    if (e == nullptr || e->Dead || e->Pos.DistanceSq(t->Pos) > r * r) continue;
    if (s > e->SlowAmount || e->SlowTimer <= 0) e->SlowAmount = s;
    e->SlowTimer = 0.5;
    e->SlowSourceTower = t;
    if (world.poisonOnSlow) {
      e->PoisonDamage = std::max(e->PoisonDamage, 10.0);
      e->PoisonTimer = std::max(e->PoisonTimer, 3.0);
    }
    e->InIceStorm = true;
    if (t->XPLevel == 3) e->PermafrostMult = 1.15;
    if (t->XPLevel >= 4) e->PermafrostMult = 1.25;
  }
}

void Combat::retargetRange(std::int64_t slot, std::int64_t start, std::int64_t end) {
  std::vector<std::int64_t>& buf = workers.QueryBuffer(slot);
  for (std::int64_t i = start; i < end; ++i) {
    Tower* t = towers[static_cast<std::size_t>(i)];
    if (t->Disabled || !t->standardActsThisTick || !towerNeedsRetarget(t)) continue;
    t->Target = findCorruptionAwareTarget(t, buf);
    if (t->Target != nullptr) t->TargetGeneration = t->Target->Generation;
  }
}

void Combat::updateTowers(double dt) {
  const auto n = static_cast<std::int64_t>(towers.size());
  prepareTowersForFrame(dt);

  // Preamble, behaviours and storms, in list order.
  for (Tower* t : towers) {
    t->standardActsThisTick = false;
    if (updateTowerPreamble(t, dt)) continue;
    if (t->ActiveMode == kModeIceStorm) {
      t->Rotation += 1.5 * dt;
      if (t->CoolDown <= 0) iceStormPulse(t);
      continue;
    }
    if (t->Def->ID == "nexus") {
      updateTowerNexus(t, dt);
      continue;
    }
    if (t->Def->ID == "tempo") {
      updateTowerTempo(t, dt);
      continue;
    }
    if (!firesStandardShots(t)) continue;
    fireTowerStandardBookkeeping(t, dt);
    t->standardActsThisTick = true;
  }

  // Targeting: a pure function of the state the first phase left.
  const auto enemiesLen = static_cast<std::int64_t>(enemies().size());
  const bool pooled =
      forcePooled.value_or(towerStepUsesPool(n, enemiesLen, workers.Running() ? workers.Count() : 1));
  WorkerJob job{towerStepJob::run, this};
  if (pooled) {
    workers.Run(WorkerPhase::TowerTargeting, n, job);
  } else {
    retargetRange(0, 0, n);
  }

  // Firing, in list order.
  for (std::int64_t i = 0; i < n; ++i) {
    Tower* t = towers[static_cast<std::size_t>(i)];
    if (t->standardActsThisTick) fireStandardProjectile(t, i, world.replayTick);
  }
}

}  // namespace lq::gameplay
