// The moments the encounter stops to introduce an enemy: a boss held back for
// its entrance banner, the first sighting of each kind, and the first flyers.
#include "internal/data/narrative.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {

namespace {
constexpr double kBossEntranceSeconds = 2.5;
constexpr double kBossEntranceFlash = 0.3;
constexpr double kBossEntranceImmunity = 2.5;
constexpr double kAlertSeconds = 5.0;

std::int64_t bossTrack(std::int64_t level) {
  if (level == 75) return 12;
  if (level == 30 || level == 55 || level == 65) return 11;
  return 10;
}
}  // namespace

void Scene::startBossEntrance(Enemy* e) {
  const data::EnemyDef& d = *e->Def;
  boss.entranceActive = true;
  recordEvent("boss_entrance", d.Name);
  boss.entranceTimer = kBossEntranceSeconds;
  boss.entranceFlashTimer = kBossEntranceFlash;
  boss.entranceName = d.BossName.empty() ? std::string_view(d.Name) : std::string_view(d.BossName);
  commitEnemy(enemyAdmissionDestination::PendingBoss, e);
  if (audio != nullptr) {
    const std::int64_t track = bossTrack(levelNum);
    audio->PlayBossMusic(track);
    if (saveManager != nullptr && gameMode != GameMode::Versus && gameMode != GameMode::Coop &&
        !devConsolePerfTest) {
      saveManager->MarkMusicHeard(track);
    }
  }
  haptic(3);
  triggerScreenShake(8, 0.4);
  // In the campaign ZAVO introduces the boss once its banner has gone.
  if (gameMode == GameMode::Normal) {
    if (const data::Transmission* line = data::GetBossIntro(d.ID)) comms.pending = line;
  }
}

void Scene::updateBossEntrance(double dt) {
  boss.entranceTimer -= dt;
  if (boss.entranceFlashTimer > 0) boss.entranceFlashTimer -= dt;
  if (boss.entranceTimer > 0) return;
  boss.entranceActive = false;
  if (Enemy* e = boss.pendingEnemy) {
    e->BossEntranceImmune = kBossEntranceImmunity;
    boss.pendingEnemy = nullptr;
    enemies.push_back(e);  // admission reserved its place
    boss.active = e;
    boss.healthBarAlpha = 0;
  }
  showPendingCompanionLine();
}

void Scene::triggerEnemyIntroAlert(const data::EnemyDef* def, bool seen) {
  if (def == nullptr || def->ID == "flying") return;
  if (!alerts.MarkShown(def->ID)) return;
  // A kind the profile met before is marked, not announced.
  if (!seen) alerts.Find(def->ID)->timer = kAlertSeconds;
  tc.threatIconsDirty = true;
}

void Scene::noteFirstFlyer(bool seen) {
  if (alerts.flyingShown) return;
  alerts.flyingShown = true;
  if (seen) {
    tc.threatIconsDirty = true;
    return;
  }
  alerts.flyingTimer = kAlertSeconds;
}

}  // namespace lq::gameplay
