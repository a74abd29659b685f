// The support towers that deal no damage: the Nexus, which earns XP for the
// towers it buffs, and the Tempo, which pulses on the music's beat (or on a
// steady fallback when no beat is heard) to cut its neighbours' cooldowns
// and charge their ultimates.
#include <cmath>
#include <numbers>

#include "internal/scenes/gameplay/combat.h"
#include "internal/scenes/gameplay/tower_logic.h"

namespace lq::gameplay {
namespace {

constexpr double kSupportXPUnit = 200;
constexpr double kBeatSilence = 3.0;
constexpr std::int64_t kMaxCrescendoStacks = 5;
constexpr double kBroadcastFalloff = 0.4;
constexpr TowerMode kModeCrescendo{13};

// Support towers earn XP through an accumulator, in units of 200.
void convertSupportXP(Tower* t) {
  const auto n = static_cast<std::int64_t>(t->XPDamageAccum / kSupportXPUnit);
  if (n >= 1) {
    t->AwardTowerXP(n);
    t->XPDamageAccum -= kSupportXPUnit * static_cast<double>(n);
  }
}

bool receivesPulses(const Tower* tempo, const Tower* t) {
  return t != tempo && !t->Disabled && t->CorruptionEffect == 0;
}

}  // namespace

void Combat::updateTowerNexus(Tower* t, double dt) {
  t->Rotation += 0.5 * dt;
  if (t->NexusBuffedTowers.empty()) return;
  t->XPDamageAccum += dt * static_cast<double>(t->NexusBuffedTowers.size());
  convertSupportXP(t);
}

void Combat::updateTowerTempo(Tower* t, double dt) {
  t->Rotation += 0.5 * dt;
  std::int64_t beats = t->PulseBeats;
  double interval = t->FallbackInterval;
  if (t->AllegroMode) {
    beats = std::max<std::int64_t>(1, (t->PulseBeats + 1) / 2);
    interval = t->FallbackInterval * 0.5;
  }
  if (t->PulseVisualTimer > 0) t->PulseVisualTimer = std::max(t->PulseVisualTimer - dt, 0.0);
  if (t->BeatPulse > 0) t->BeatPulse = std::max(t->BeatPulse - 5 * dt, 0.0);
  if (world.beatDetected && world.beatDetected()) {
    t->LastBeatTime = world.time;
    ++t->BeatsSinceLastPulse;
    t->BeatPulse = 1;
    t->Rotation += std::numbers::pi / 6;
    t->FallbackTimer = 0;
  }
  if (world.time - t->LastBeatTime > kBeatSilence) {
    t->FallbackTimer += dt;
    if (t->FallbackTimer >= interval) {
      t->FallbackTimer = 0;
      t->BeatsSinceLastPulse = beats;
    }
  }
  if (t->BeatsSinceLastPulse >= beats) {
    t->BeatsSinceLastPulse = 0;
    emitTempoPulse(t);
  }
  if (!t->PulsedTowers.empty()) {
    t->XPDamageAccum += 0.5 * static_cast<double>(t->PulsedTowers.size()) * dt;
    convertSupportXP(t);
  }
}

void Combat::applyTempoPulse(Tower* tempo, Tower* t, double cdr, double ult) {
  if (t->CoolDown > 0) t->CoolDown = std::max(t->CoolDown - cdr * t->CoolDown, 0.0);
  if (t->UltUnlocked && !t->UltActive && !t->UltReady) {
    const double k = t->IsHero && t->CoopHeroUptimeMult > 0 ? t->CoopHeroUptimeMult : 1.0;
    t->UltCharge += k * ult;
    if (t->UltCharge >= 1) {
      t->UltCharge = 1;
      t->UltReady = true;
    }
  }
  if (tempo->XPLevel >= 3) t->TempoDamageBuff = 2.0;
  if (tempo->XPLevel >= 4 && t->UltActive) t->UltDuration *= 1.1;
  if (t->SynergyPulseBonusShot && t->Target != nullptr && !t->Target->Dead) {
    fireProjectileGroup(t, t->SynergyPlusDownbeatFreeShot ? 2 : 1);
  }
  if (t->SynergyPulseCritBonus > 0) t->PulseCritWindow = 1.0;
  if (t->SynergyPulseChainBonus > 0) t->PulseChainWindow = 1.0;
  tempo->PulsedTowers.push_back(t);
}

void Combat::emitTempoPulse(Tower* tempo) {
  tempo->PulsedTowers.clear();
  if (tempo->Disabled) return;
  if (world.synergyHooks != nullptr) world.synergyHooks->OnPerpetualTempoPulse(tempo->OwnerID);
  ensureTowerSpatialGrid();
  const double radius = corruptionEffectiveRange(tempo);
  double cdr = tempo->PulseCooldownReduc;
  double ult = tempo->PulseUltCharge;
  if (tempo->UltActive) {
    cdr *= 3;
    ult *= 3;
  }
  if (tempo->ActiveMode == kModeCrescendo) {
    tempo->CrescendoStacks = std::min(tempo->CrescendoStacks + 1, kMaxCrescendoStacks);
    const double f = 1 + 0.1 * static_cast<double>(tempo->CrescendoStacks);
    cdr *= f;
    ult *= f;
  }
  if (tempo->AllegroMode) {
    cdr *= 0.65;
    ult *= 0.65;
  }
  tempo->PulseVisualTimer = 0.3;
  const double r2 = radius * radius;
  if (tempo->FullBroadcast) {
    for (Tower* t : towers) {
      if (!receivesPulses(tempo, t)) continue;
      const bool near = t->Pos.DistanceSq(tempo->Pos) <= r2;
      applyTempoPulse(tempo, t, near ? cdr : cdr * kBroadcastFalloff,
                      near ? ult : ult * kBroadcastFalloff);
    }
  } else {
    towerQueryResults.clear();
    towerGrid->QueryRadius(tempo->Pos.X, tempo->Pos.Y, radius, towerQueryResults);
    for (std::int64_t id : towerQueryResults) {
      if (id < 0 || id >= static_cast<std::int64_t>(towers.size())) continue;
      Tower* t = towers[static_cast<std::size_t>(id)];
      if (receivesPulses(tempo, t) && t->Pos.DistanceSq(tempo->Pos) <= r2) {
        applyTempoPulse(tempo, t, cdr, ult);
      }
    }
  }
  if (tempo->ActiveMode == kModeCrescendo && tempo->PulsedTowers.empty()) {
    tempo->CrescendoStacks = 0;
  }
}

}  // namespace lq::gameplay
