// Retiring an enemy that died: the kill's rewards and score, kill credit, the
// boss's end with its death sequence and hitstop, the death children, the
// resonance burst, and the record's return to the pool.
#include <numbers>

#include "base/detmath.h"
#include "internal/data/narrative.h"
#include "internal/scenes/gameplay/pools.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/scenes/gameplay/tower.h"
#include "internal/scenes/gameplay/world_scale.h"

namespace lq::gameplay {

namespace {
// The freeze a boss's death holds the battlefield in.
constexpr double kBossDeathHitstop = 0.18;
constexpr double kBossDeathSeconds = 2.4;
}  // namespace

bool Scene::killCounts(const Enemy& e) const {
  if (gameMode != GameMode::Versus) return true;
  return e.SourceWaveNum > 0 && !e.SuppressCompetitiveRewards;
}

void Scene::payKillReward(const data::EnemyDef& d) {
  const auto reward = static_cast<std::int64_t>(static_cast<double>(d.CurrencyDrop) * starCurrencyMult);
  currency += reward;
  currentWaveIncome += reward;
  if (d.ScoreValue > 0) {
    score += static_cast<std::int64_t>(static_cast<double>(d.ScoreValue) * std::max(1.0, scoreSkill.mult));
  }
}

void Scene::handleDeadEnemy(Enemy* e) {
  const data::EnemyDef& d = *e->Def;
  const bool counts = killCounts(*e);
  drainWavePipEnemy(e->SourceWaveNum);
  tc.threatIconsDirty = true;
  if (perf.qualityLevel <= 0) spawnSplashRing(e->Pos.X, e->Pos.Y, d.Size * 1.5, d.Color);
  payKillReward(d);
  if (counts) {
    ++enemiesKilled;
    recordEvent("kill", d.ID);
    kills.Count(d.ID);
  }
  Tower* killer = counts ? e->AwardKillXP() : nullptr;
  if (killer != nullptr) {
    overtureOnNearbyKill(killer, *e);
    onSynergyPlusKill(*e, killer);
  }
  heroAdagioOnDeath(heroTower, *e);

  if (d.IsBoss && d.ID == "boss_helix7") {
    for (Enemy* twin : enemies) {
      if (twin == e || twin->Dead || twin->Def == nullptr || twin->Def->ID != d.ID) continue;
      // The boss bar follows the surviving twin; no death sequence yet.
      if (boss.active == e) boss.active = twin;
      returnEnemy(e);
      return;
    }
  }

  if (d.IsBoss && boss.active == e) finishBoss(*e, killer);
  playSound(static_cast<std::int64_t>(enemyDeathSound(d)));
  spawnParticleBurst(e->Pos.X, e->Pos.Y, d.Color, enemyDeathBurstCount(d, perf.qualityLevel));
  spawnDeathChildren(*e);
  burstResonance(*e);
  returnEnemy(e);
}

void Scene::finishBoss(const Enemy& e, const Tower* killer) {
  const data::EnemyDef& d = *e.Def;
  haptic(3);
  triggerScreenShake(10, 0.4);
  if (gameSpeed > 0 && hitstopTimer < kBossDeathHitstop) hitstopTimer = kBossDeathHitstop;
  recordEvent("boss_death", d.Name);
  boss.deathActive = true;
  boss.deathTimer = kBossDeathSeconds;
  boss.deathX = e.Pos.X;
  boss.deathY = e.Pos.Y;
  boss.deathFlashTimer = 0.32;
  boss.deathRingTimer = 0;
  boss.active = nullptr;
  ++bossesDefeated;
  if ((gameMode == GameMode::Endless || gameMode == GameMode::Daily) && audio != nullptr) {
    audio->StopBossMusic();
  }
  // In the campaign ZAVO marks the defeat once the death sequence is over.
  if (gameMode == GameMode::Normal) {
    if (const data::Transmission* line = data::GetBossDefeat(d.ID)) comms.pending = line;
  }
  awardSynergyBossXP();
  if (match.achievements != nullptr) {
    match.achievements->OnBossDefeated({
        .BossID = d.ID,
        .KillerTowerType = killer != nullptr && killer->Def != nullptr ? std::string_view(killer->Def->ID)
                                                                      : std::string_view(),
        .WeakToTowers = d.BossWeakness.WeakToTowers,
        .LivesLostInLevel = matchStats.livesLost,
        .GameMode = static_cast<std::int64_t>(gameMode),
        .IsRogueProtocol = d.ID.starts_with("rogue_"),
    });
  }
}

// The sequence holds the simulation; the shake runs on, drawing from the
// cosmetic source like the tick's.
void Scene::updateBossDeathAnimation(double dt) {
  shake.Update(dt, visualRNG);
  boss.deathTimer -= dt;
  if (boss.deathFlashTimer > 0) boss.deathFlashTimer -= dt;
  boss.deathRingTimer += dt;
  if (boss.deathTimer > 0) return;
  boss.deathActive = false;
  showPendingCompanionLine();
}

void Scene::spawnDeathChildren(const Enemy& e) {
  const data::EnemyDef& d = *e.Def;
  if (d.SpawnOnDeath.empty() || d.SpawnOnDeathCount <= 0) return;
  const data::EnemyDef* c = data::GetEnemy(d.SpawnOnDeath);
  if (c == nullptr) return;
  const std::int64_t k = d.SpawnOnDeathCount;
  auto [admission, ok] = reserveEnemyAdmissionForDef(k, enemyAdmissionDestination::SpawnBuffer, c);
  if (!ok) return;
  markEnemySeenOutsideMatches(c->ID);
  for (std::int64_t i = 0; i < k; ++i) {
    // A ring of radius 15 around the parent, on its route and route index.
    const double angle = static_cast<double>(i) * 2 * std::numbers::pi / static_cast<double>(k);
    Enemy* child = admission.newEnemy(c, e.Pos.X + base::detmath::Cos(angle) * 15,
                                      e.Pos.Y + base::detmath::Sin(angle) * 15, e.PathID, e.WaveMult);
    child->SourceWaveNum = e.SourceWaveNum;
    child->PathIndex = e.PathIndex;
    child->SpeedMult = e.SpeedMult;
    addWavePipEnemies(e.SourceWaveNum, 1);
    commitEnemy(enemyAdmissionDestination::SpawnBuffer, child);
  }
}

void Scene::burstResonance(const Enemy& e) {
  if (e.ResonanceStacks <= 0 || e.ResonanceSource == nullptr) return;
  Tower* t = e.ResonanceSource;
  const double damage = t->Damage * t->FireRate * (0.25 * static_cast<double>(e.ResonanceStacks));
  const double r = scaleDist(80);
  queryResults.clear();
  enemyGrid.QueryRadius(e.Pos.X, e.Pos.Y, r, queryResults);
  for (const std::int64_t idx : queryResults) {
    if (idx < 0 || static_cast<std::size_t>(idx) >= enemies.size()) continue;
    Enemy* o = enemies[static_cast<std::size_t>(idx)];
    if (o == nullptr || o->Def == nullptr || o->Dead || o == &e || o->Pos.DistanceSq(e.Pos) > r * r) continue;
    const auto [dealt, armor] = o->TakeDamage(damage, 0, 0, 0, 0, 0);
    o->TrackDamageSource(t, dealt);
  }
  const data::RGBA violet{200, 50, 255, 255};
  spawnParticleBurst(e.Pos.X, e.Pos.Y, violet, perf.qualityLevel >= 4 ? 8 : perf.qualityLevel >= 2 ? 15 : 25);
  spawnImpactEffect(e.Pos.X, e.Pos.Y, r, violet, kImpactShockwave, 0.5);
}

}  // namespace lq::gameplay
