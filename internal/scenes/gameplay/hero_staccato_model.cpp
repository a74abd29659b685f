// The Staccato hero's suppression field: every enemy inside is slowed, worn
// down and made vulnerable. A wider release pass lets go of enemies that
// have just left, one tick later.
#include <algorithm>

#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {

void Scene::updateHeroStaccato(Tower* t, double dt) {
  const std::int64_t level = t->HeroLevel;
  const double field = t->Range * (level >= 20 ? 1.25 : 1.0);

  queryResults.clear();
  enemyGrid.QueryRadius(t->Pos.X, t->Pos.Y, 1.2 * field, queryResults);
  for (const std::int64_t index : queryResults) {
    if (index < 0 || static_cast<std::size_t>(index) >= enemies.size()) continue;
    Enemy* e = enemies[static_cast<std::size_t>(index)];
    e->Suppressed = false;
    e->SuppressionSlow = 0;
  }

  double slow = 0.15 * t->SkillSlowMult * t->ModeSlowAmountMult;
  double rate = combat.musicFactor(t) * t->Damage * 0.05;
  if (level >= 5) {
    slow *= 1.3;
    rate *= 1.25;
  }
  if (level >= 20) slow *= 1.2;
  slow = std::min(slow, 0.8);
  double vuln = t->DisruptVulnAmount;
  if (level >= 10) vuln = std::max(vuln, 0.04);
  vuln = std::min(vuln, 0.1);

  std::int64_t count = 0;
  queryResults.clear();
  enemyGrid.QueryRadius(t->Pos.X, t->Pos.Y, field, queryResults);
  for (const std::int64_t index : queryResults) {
    Enemy* e = liveEnemyAt(index);
    if (e == nullptr || e->Def == nullptr || e->Pos.DistanceSq(t->Pos) > field * field) continue;
    e->Suppressed = true;
    e->SuppressionSlow = slow;
    if (rate > 0) {
      const double dealt = e->TakeDamageContinuous(rate, dt, t->ArmorPiercing).first;
      if (dealt > 0) e->TrackDamageSource(t, dealt);
    }
    if (vuln > 0) {
      e->VulnerabilityMult = std::max(e->VulnerabilityMult, 1 + vuln);
      e->VulnerabilityTimer = std::max(e->VulnerabilityTimer, 0.2);
    }
    ++count;
  }
  t->HeroSuppressedCount = count;
}

}  // namespace lq::gameplay
