// Retiring an enemy that reached the end of its route: it costs a life once
// the defences' charges are spent, is recorded as a breach, and a boss that
// got through is no longer the boss of the health bar. Defeat itself is
// decided later in the tick, by the end check, when lives are at 0.
#include "internal/audio/sound_type.h"
#include "internal/scenes/gameplay/pools.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {

void Scene::handleEnemyReachedCore(Enemy* e) {
  const data::EnemyDef* d = e->Def;
  drainWavePipEnemy(e->SourceWaveNum);
  lives = std::max<std::int64_t>(0, lives - 1);
  scoreSkill.livesLost = true;
  ++matchStats.livesLost;
  NotifyChallengeEvent("life_lost", {});
  coreHealthBarsRevealed = true;
  playSound(static_cast<std::int64_t>(audio::SoundType::Impact));
  haptic(2);
  triggerScreenShake(12, 0.3);
  if (d != nullptr) spawnSplashRing(e->Pos.X, e->Pos.Y, d->Size * 2, d->Color);
  if (d != nullptr) {
    const bool full = capacityFrozen && (static_cast<std::int64_t>(coreBreaches.size()) >=
                                             capacityPlan.CoreBreaches ||
                                         coreBreaches.size() == coreBreaches.capacity());
    if (!full) coreBreaches.push_back({d->ID, d->Name, waveMgr.number});
    breaches.Count(d->ID);
    if (d->IsBoss && boss.active == e) {
      boss.active = nullptr;
      if ((gameMode == GameMode::Endless || gameMode == GameMode::Daily) && audio != nullptr) {
        audio->StopBossMusic();
      }
    }
  }
  returnEnemy(e);
}

}  // namespace lq::gameplay
