// The plus form's clocks: tower and enemy countdowns, the kill chain's lapse,
// the Perpetual Engine's income and the two prism refractions. They run only
// in ticks where some plus record exists, so while none does every mark on
// the enemies stands still.
#include <algorithm>

#include "internal/scenes/gameplay/scene.h"
#include "internal/scenes/gameplay/synergy_ids.h"
#include "internal/scenes/gameplay/tower_logic.h"
#include "internal/scenes/gameplay/world_scale.h"

namespace lq::gameplay {
namespace {

constexpr double kRefractionRadius = 60;
constexpr double kToxicRefractionRadius = 40;
constexpr data::RGBA kRefractionColour{100, 200, 255, 255};

void runDown(double& timer, double dt) {
  if (timer > 0) timer = std::max(0.0, timer - dt);
}

// Counts down; answers true on the tick it runs out.
bool expires(double& timer, double dt) {
  if (timer <= 0) return false;
  timer -= dt;
  return timer <= 0;
}

}  // namespace

bool Scene::anyPlusSynergy() const {
  return std::any_of(activeSynergies.begin(), activeSynergies.end(), [](const ActiveSynergy& r) { return r.IsPlus; });
}

void Scene::updateSynergyPlusTimers(double dt) {
  if (!anyPlusSynergy()) return;
  for (Tower* t : combat.towers) {
    runDown(t->SynergyPlusNexusDoubleBuff, dt);
    runDown(t->SynergyPlusConductorBeatWindow, dt);
    runDown(t->SynergyPlusCritChainTimer, dt);
    runDown(t->SynergyPlusOrbitalStrikeTimer, dt);
  }
  advanceExtinctionKillChain(dt);
  advancePerpetualIncome(dt);

  const bool frozenPrism = plusOn(synergyIDs().frozen_prism);
  for (Enemy* e : enemies) {
    if (e->Dead) continue;
    if (expires(e->PulsePaintTimer, dt)) e->PulsePainted = false;
    if (expires(e->DestabilizedTimer, dt)) e->Destabilized = false;
    runDown(e->GravityRootTimer, dt);
    if (e->ShieldRegenBlockTimer > 0) e->ShieldRegenBlockTimer -= dt;
    if (e->ShatteredVulnTimer > 0) e->ShatteredVulnTimer -= dt;
    if (expires(e->OverwatchVulnTimer, dt)) e->OverwatchVuln = 0;
    if (expires(e->PerfectHarmonyTimer, dt)) e->PerfectHarmonyMark = false;
    if (expires(e->SuppressionRapidTimer, dt)) e->SuppressionRapidStacks = 0;
    if (e->SentinelFreezeCDTimer > 0) e->SentinelFreezeCDTimer -= dt;
    runDown(e->SplashHitTimer, dt);
    if (expires(e->ChaosEffectTimer, dt)) {
      e->ChaosEffectType = -1;
      e->ChaosEffectTimer = 0;
    }
    if (frozenPrism && e->DamageTakenThisFrame > 0 && e->StunTimer > 0 && !e->FrozenPrismRefracted &&
        isEnemyInPrismField(*e)) {
      dealFrozenPrismRefraction(*e, 0.25 * e->DamageTakenThisFrame);
    }
    e->DamageTakenThisFrame = 0;
    e->FrozenPrismRefracted = false;
  }
  if (plusOn(synergyIDs().toxic_refraction)) applyToxicRefractionAoE(dt);
}

void Scene::advanceExtinctionKillChain(double dt) {
  complexSynergyState& c = complexSynergyFlags;
  if (c.ExtinctionKillChainTimer <= 0) return;
  c.ExtinctionKillChainTimer -= dt;
  if (c.ExtinctionKillChainTimer > 0) return;
  c.ExtinctionKillChainTimer = 0;
  c.ExtinctionKillChainStacks = 0;
  for (Tower* t : c.ExtinctionTowers) t->SynergyPlusExtinctionBuff = 0;
}

// One currency each whole second, at most one payment a tick.
void Scene::advancePerpetualIncome(double dt) {
  if (!plusOn(synergyIDs().perpetual_engine)) return;
  complexSynergyState& c = complexSynergyFlags;
  c.PerpetualEngineIncomeTimer += dt;
  if (c.PerpetualEngineIncomeTimer < 1.0) return;
  c.PerpetualEngineIncomeTimer -= 1.0;
  if ((gameMode == GameMode::Coop || gameMode == GameMode::Versus) && players[0].has_value()) {
    for (const Tower* t : c.PerpetualTowers) {
      if (t->OwnerID <= 1 && players[t->OwnerID].has_value()) {
        creditPlayerCurrency(t->OwnerID, 1, true);
        return;
      }
    }
    return;  // no member belongs to a seat: the second's income is lost
  }
  currency += 1;
}

bool Scene::isEnemyInPrismField(const Enemy& e) const {
  return std::any_of(prismTowers.begin(), prismTowers.end(), [&](const Tower* t) {
    const double r = corruptionEffectiveRange(t);
    return !t->Disabled && e.Pos.DistanceSq(t->Pos) <= r * r;
  });
}

Tower* Scene::nearestPrismTower(double x, double y) const {
  Tower* best = nullptr;
  double bestSq = 0;
  for (Tower* t : prismTowers) {
    const double d = t->Pos.DistanceSq({x, y});
    if (best == nullptr || d < bestSq) {
      best = t;
      bestSq = d;
    }
  }
  return best;
}

// Straight to health, past shields and armour; a neighbour emptied by it is
// marked dead and nothing else of a death happens here.
void Scene::dealFrozenPrismRefraction(Enemy& source, double amount) {
  const double r = scaleDist(kRefractionRadius);
  queryResults.clear();
  enemyGrid.QueryRadius(source.Pos.X, source.Pos.Y, r, queryResults);
  Enemy* nearest = nullptr;
  double nearestSq = r * r;
  for (const std::int64_t index : queryResults) {
    Enemy* e = liveEnemyAt(index);
    if (e == nullptr || e == &source || e->Invulnerable) continue;
    const double d = e->Pos.DistanceSq(source.Pos);
    if (d < nearestSq) {
      nearest = e;
      nearestSq = d;
    }
  }
  if (nearest == nullptr) return;
  nearest->Health -= amount;
  nearest->FrozenPrismRefracted = true;
  if (Tower* prism = nearestPrismTower(source.Pos.X, source.Pos.Y); prism != nullptr) {
    nearest->TrackDamageSource(prism, amount);
  }
  if (nearest->Health <= 0) nearest->Dead = true;
  if (!perf.reducedQuality) spawnParticleBurst(nearest->Pos.X, nearest->Pos.Y, kRefractionColour, 2);
}

// The grid's candidates around a poisoned enemy in a prism field share its
// poison, with no further distance test.
void Scene::applyToxicRefractionAoE(double dt) {
  const double r = scaleDist(kToxicRefractionRadius);
  for (Enemy* e : enemies) {
    if (e->Dead || e->PoisonTimer <= 0 || e->Invulnerable || !isEnemyInPrismField(*e)) continue;
    const double amount = e->PoisonDamage * 0.5 * dt;
    if (amount <= 0) continue;
    queryResults.clear();
    enemyGrid.QueryRadius(e->Pos.X, e->Pos.Y, r, queryResults);
    for (const std::int64_t index : queryResults) {
      Enemy* other = liveEnemyAt(index);
      if (other == nullptr || other == e || other->Invulnerable) continue;
      other->Health -= amount;
      if (e->PoisonSourceTower != nullptr) other->TrackDamageSource(e->PoisonSourceTower, amount);
      if (other->Health <= 0) other->Dead = true;
    }
  }
}

}  // namespace lq::gameplay
