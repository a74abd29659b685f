// The four-tower synergies and the all-tower synergy act on the battlefield
// every tick: the Extinction Event's pulse and its chained explosions, the
// Dead Zone's field, the Convergence Beam's focus and the Omega Protocol's
// ultimate charge. The Perpetual Engine pays for every Tempo pulse. Every
// rebuild clears their state, so the Extinction clock starts again after it.
#include <algorithm>

#include "internal/scenes/gameplay/scene.h"
#include "internal/scenes/gameplay/synergy_ids.h"
#include "internal/scenes/gameplay/world_scale.h"

namespace lq::gameplay {
namespace {

constexpr double kExtinctionInterval = 8.0;
constexpr double kExtinctionDamage = 50;
constexpr double kExtinctionBlastRadius = 60;
constexpr int kExtinctionPasses = 5;  // the direct hit and four generations of blasts
constexpr data::RGBA kExtinctionColour{255, 100, 50, 255};
constexpr double kOmegaChargePerSecond = 0.25 * 0.01;
constexpr std::int64_t kPerpetualPulseIncome = 5;

bool struckByField(const Enemy& e) { return !e.Dead && !e.Phased && !e.Blinking; }

}  // namespace

void Scene::updateComplexSynergies(double dt) {
  const complexSynergyState& c = complexSynergyFlags;
  if (c.ExtinctionActive) updateExtinctionEvent(dt);
  if (c.DeadZoneActive) updateDeadZone(dt);
  if (c.ConvergenceActive) updateConvergenceBeam(dt);
  if (c.OmegaActive) {
    for (Tower* t : c.OmegaTowers) {
      if (t->UltActive || t->UltReady) continue;
      t->UltCharge += kOmegaChargePerSecond * dt;
      if (t->UltCharge >= 1.0) {
        t->UltCharge = 1.0;
        t->UltReady = true;
      }
    }
  }
}

// The extinction hit: 50 through the damage pipeline; no tower is credited.
bool Scene::extinctionHit(Enemy& e) {
  e.TakeDamage(kExtinctionDamage, 0, 0, 0, 0, 0);
  return e.Dead;
}

void Scene::updateExtinctionEvent(double dt) {
  complexSynergyState& c = complexSynergyFlags;
  c.ExtinctionTimer += dt;
  if (c.ExtinctionTimer < kExtinctionInterval) return;
  c.ExtinctionTimer -= kExtinctionInterval;
  if (c.ExtinctionTowers.empty()) return;

  geom::Vec2 centre;
  double range = 0;
  for (const Tower* t : c.ExtinctionTowers) {
    centre.X += t->Pos.X;
    centre.Y += t->Pos.Y;
    range += t->Range;
  }
  const auto n = static_cast<double>(c.ExtinctionTowers.size());
  centre = {centre.X / n, centre.Y / n};
  const double r = range / n;

  // Both waves have room for every enemy the plan admits, so no pass grows them.
  extinctionWave.clear();
  for (Enemy* e : enemies) {
    if (struckByField(*e) && e->Pos.DistanceSq(centre) <= r * r) extinctionWave.push_back(e);
  }
  constexpr double blastSq = kExtinctionBlastRadius * kExtinctionBlastRadius;
  for (int pass = 0; pass < kExtinctionPasses && !extinctionWave.empty(); ++pass) {
    extinctionNext.clear();
    for (Enemy* e : extinctionWave) {
      if (!e->Dead) {
        if (extinctionHit(*e)) appendBounded(extinctionNext, e);
        continue;
      }
      queryResults.clear();
      enemyGrid.QueryRadius(e->Pos.X, e->Pos.Y, kExtinctionBlastRadius, queryResults);
      for (const std::int64_t index : queryResults) {
        Enemy* other = liveEnemyAt(index);
        if (other == nullptr || other == e || !struckByField(*other) || other->Pos.DistanceSq(e->Pos) > blastSq) {
          continue;
        }
        if (extinctionHit(*other)) appendBounded(extinctionNext, other);
      }
      spawnImpactEffect(e->Pos.X, e->Pos.Y, kExtinctionBlastRadius, kExtinctionColour, kImpactShockwave, 0.3);
    }
    std::swap(extinctionWave, extinctionNext);
  }
}

// A wave list never outgrows the enemy list it was taken from; the bound
// keeps a pathological chain from growing it while frozen.
void Scene::appendBounded(std::vector<Enemy*>& wave, Enemy* e) {
  if (wave.size() < wave.capacity() || !capacityFrozen) wave.push_back(e);
}

void Scene::updateDeadZone(double dt) {
  complexSynergyState& c = complexSynergyFlags;
  const geom::Vec2 centre = c.DeadZoneCenter;
  const double r = c.DeadZoneRadius;
  const bool plus = synergyPlusActive[synergyIDs().dead_zone];
  Tower* credit = c.DeadZoneTowers.empty() ? nullptr : c.DeadZoneTowers.front();

  queryResults.clear();
  enemyGrid.QueryRadius(centre.X, centre.Y, r, queryResults);
  for (const std::int64_t index : queryResults) {
    Enemy* e = liveEnemyAt(index);
    if (e == nullptr || !struckByField(*e) || e->Pos.DistanceSq(centre) > r * r) continue;
    e->DeadZoneTime += dt;
    const double t = e->DeadZoneTime;
    const double slow = std::min(0.05 * t, 0.9);
    if (e->SlowAmount < slow) {
      e->SlowAmount = slow;
      e->SlowTimer = 1.0;
    }
    const double poison = (0.5 * t + 1) * 5;
    if (e->PoisonDamage < poison) {
      e->PoisonDamage = poison;
      e->PoisonTimer = 2.0;
    }
    if (e->ShieldRegenTimer > 0.5) e->ShieldRegenTimer = 0.5;
    if (plus && !e->Invulnerable) {
      const double dealt = e->TakeDamageContinuous(0.05 * e->MaxHealth, dt, 1.0).first;
      if (credit != nullptr && dealt > 0) e->TrackDamageSource(credit, dealt);
    }
  }
  // Time in the zone decays twice as fast outside it.
  for (Enemy* e : enemies) {
    if (e->Dead || e->DeadZoneTime <= 0 || e->Pos.DistanceSq(centre) <= r * r) continue;
    e->DeadZoneTime = std::max(0.0, e->DeadZoneTime - 2 * dt);
  }
}

void Scene::updateConvergenceBeam(double dt) {
  const complexSynergyState& c = complexSynergyFlags;
  for (Enemy* e : enemies) {
    if (!e->Dead) e->ConvergenceBeams = 0;
  }
  for (const Tower* t : c.ConvergenceTowers) {
    if (t->Target != nullptr && !t->Target->Dead && !t->Disabled && t->CoolDown <= 0) ++t->Target->ConvergenceBeams;
  }
  const double plus = synergyPlusActive[synergyIDs().convergence_beam] ? 1.25 : 1.0;
  for (Enemy* e : enemies) {
    if (e->Dead || e->Invulnerable || e->ConvergenceBeams < 2) continue;
    if (e->Def != nullptr && !e->Def->IsBoss) {
      if (e->Shield > 0) {
        e->Shield = 0;
        e->ShieldDisrupted = true;
        e->ShieldDisruptTimer = 2.0;
      }
      if (e->Armor > 0) e->Armor = 0;
    }
    const double dps = static_cast<double>(e->ConvergenceBeams) * e->MaxHealth * 0.02 * plus;
    e->TakeDamageContinuous(dps, dt, 1.0);
  }
}

void Scene::OnPerpetualTempoPulse(PlayerID seat) {
  if (complexSynergyFlags.PerpetualActive) paySynergyBonus(seat, kPerpetualPulseIncome);
}

// In a seated match the seat earns it (and the wave's income counts it);
// otherwise it goes straight to the currency and the income tally stays.
void Scene::paySynergyBonus(PlayerID seat, std::int64_t amount) {
  if ((gameMode == GameMode::Coop || gameMode == GameMode::Versus) && players[0].has_value()) {
    creditPlayerCurrency(seat, amount, true);
  } else {
    currency += amount;
  }
}

// A seat's wallet in a seated match (mirrored into the shown currency for
// the active seat); the encounter's own currency otherwise. Earned money
// also counts toward the wave's income.
void Scene::creditPlayerCurrency(PlayerID seat, std::int64_t amount, bool earned) {
  if (amount == 0) return;
  if ((gameMode == GameMode::Coop || gameMode == GameMode::Versus) && players[0].has_value()) {
    if (seat > 1 || !players[seat].has_value()) return;
    players[seat]->Currency += amount;
    if (seat == activePlayerID) currency = players[seat]->Currency;
  } else {
    currency += amount;
  }
  if (earned) currentWaveIncome += amount;
}

}  // namespace lq::gameplay
