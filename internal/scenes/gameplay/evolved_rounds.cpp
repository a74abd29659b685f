// The evolved shells of the splash synergies: bonus damage against a
// poisoned, wounded, armoured or slowed enemy, and the secondary blast. The
// splash hooks decide when; these deal, credit and show it.
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

bool struck(const Enemy& e, const Tower* t) { return !e.Dead && t != nullptr; }

}  // namespace

void Scene::applySeepingRounds(Enemy& e, Tower* t) {
  if (struck(e, t) && e.PoisonTimer > 0) applyBonusDamage(e, t, 0.5 * e.PoisonDamage);
}

// Strictly below half: an enemy at exactly half its health takes nothing.
void Scene::applySiegeProtocol(Enemy& e, Tower* t) {
  if (struck(e, t) && e.MaxHealth > 0 && e.Health < 0.5 * e.MaxHealth) applyBonusDamage(e, t, 0.75 * t->Damage);
}

void Scene::applyAPShells(Enemy& e, Tower* t) {
  if (struck(e, t) && e.Armor > 0) applyBonusDamage(e, t, 0.3 * t->Damage);
}

void Scene::applyChargedShells(Enemy& e, Tower* t) {
  if (struck(e, t) && e.SlowTimer > 0) applyBonusDamage(e, t, 0.3 * t->Damage);
}

// Through the enemy's own pipeline, armour and amplifiers included.
void Scene::applyBonusDamage(Enemy& e, Tower* t, double amount) {
  if (amount <= 0) return;
  const double dealt = e.TakeDamage(amount, 0, 0, 0, 0, 0).first;
  if (dealt > 0 && t != nullptr) e.TrackDamageSource(t, dealt);
}

// Full damage to every enemy inside, rim included; no falloff and no cap.
void Scene::spawnSecondaryBlast(double x, double y, double radius, double damage, Tower* t) {
  if (t == nullptr || radius <= 0 || damage <= 0) return;
  const geom::Vec2 at{x, y};
  queryResults.clear();
  enemyGrid.QueryRadius(x, y, radius, queryResults);
  for (const std::int64_t index : queryResults) {
    Enemy* e = liveEnemyAt(index);
    if (e == nullptr || e->Invulnerable || e->Pos.DistanceSq(at) > radius * radius) continue;
    const double dealt = e->TakeDamage(damage, 0, 0, 0, 0, 0).first;
    if (dealt > 0) e->TrackDamageSource(t, dealt);
  }
  if (perf.reducedQuality) return;
  spawnParticleBurst(x, y, t->Def->Color, 5);
  spawnImpactEffect(x, y, radius, t->Def->Color, kImpactShockwave, 0.2);
}

}  // namespace lq::gameplay
