// The enemies-and-waves state of an encounter at its entry, its capacity
// before play, and its release afterwards.
#include "internal/scenes/gameplay/pools.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/scenes/gameplay/world_scale.h"

namespace lq::gameplay {

namespace {
// The countdown to the first wave.
constexpr double kEntryCountdown = 3.0;
constexpr double kEscalationEntryCountdown = 30.0;

template <typename V>
void reserveAtLeast(V& v, std::int64_t n) {
  if (n > 0 && v.capacity() < static_cast<std::size_t>(n)) v.reserve(static_cast<std::size_t>(n));
}
}  // namespace

void Scene::enterEnemiesAndWaves() {
  waveMgr.number = 0;
  waveMgr.activeLen = 0;
  waveMgr.isActive = false;
  waveMgr.earlyBonus = 0;
  waveMgr.autoSend = false;
  waveMgr.pendingWaveClear = false;
  waveMgr.pips.Clear();
  waveMgr.cooldown = waveMgr.cooldownMax =
      gameMode == GameMode::Escalation ? kEscalationEntryCountdown : kEntryCountdown;
  boss = {};
  alerts = {};
  tc = {};
  preview.Invalidate();
  resetEndScreenCapacityState();
  replayTick = 0;
  inSimTick = false;
  hitstopTimer = 0;
  gamePlayTime = 0;
  waveFlashTimer = 0;
  enemiesKilled = 0;
  bossesDefeated = 0;
  kills.Clear();
  breaches.Clear();
  coreBreaches.clear();
  enemyAdmissionSkipped = swarmDroneAdmissionSkipped = 0;
  swarmDroneAdmissionUsed = 0;
  rewardGiven = false;
  crystalsAwarded = starsAwarded = 0;
  SetWorldScale(1.0);
  refreshWavePipSnapshot();
}

void Scene::prepareEnemiesAndWavesCapacity() {
  connectCombatWorld();
  const std::int64_t n = capacityPlan.Enemies;
  reserveAtLeast(enemies, n);
  reserveAtLeast(aliveEnemies, n);
  reserveAtLeast(spawnBuffer, n);
  reserveAtLeast(queryResults, std::max(n, capacityPlan.QueryResults));
  reserveAtLeast(coreBreaches, capacityPlan.CoreBreaches);
  enemyGrid.EnsureCapacity(std::max<std::int64_t>(n, 1));
  // Every running wave keeps its own group storage for the next wave.
  const auto waveSlots = static_cast<std::size_t>(std::max<std::int64_t>(capacityPlan.ActiveWaves, 6));
  if (waveMgr.active.size() < waveSlots) waveMgr.active.resize(waveSlots);
  for (auto& w : waveMgr.active) {
    reserveAtLeast(w.Spawns, capacityPlan.WaveSpawnGroups);
    reserveAtLeast(w.WaveDef.Spawns, capacityPlan.WaveSpawnGroups);
  }
}

void Scene::releaseEnemiesAndWaves() {
  for (std::vector<Enemy*>* list : {&enemies, &aliveEnemies, &spawnBuffer}) {
    for (Enemy*& e : *list) {
      if (e != nullptr) returnEnemy(e);
      e = nullptr;
    }
    list->clear();
  }
  if (boss.pendingEnemy != nullptr) returnEnemy(boss.pendingEnemy);
  boss = {};
  waveMgr.activeLen = 0;
}

}  // namespace lq::gameplay
