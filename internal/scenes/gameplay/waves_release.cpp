// Releasing one enemy of a running wave: its definition, route and wave
// multiplier, admission, the scaling of its mode, the first-sighting flags and
// the commit (or the boss entrance). An enemy that cannot be created is given
// up: counted as released and drained from its pip, and the wave goes on.
#include "internal/scenes/gameplay/procedural_wave_capacity.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/scenes/gameplay/wavegen/endless_scaling.h"

namespace lq::gameplay {

namespace {
constexpr double kWaveGrowth = 0.18;
}  // namespace

void Scene::giveUpWaveEnemy(wavegen::ActiveWave& wave, std::size_t group) {
  ++wave.Spawns[group].Count;
  drainWavePipEnemy(wave.WaveNum);
}

std::int64_t Scene::waveRouteFor(const data::EnemyDef& def, std::int64_t w, std::int64_t c) const {
  const auto routes = static_cast<std::int64_t>(spawnRouteCount());
  std::int64_t route = (w * 100 + c + static_cast<std::int64_t>(replayTick) * 17) % routes;
  if (def.IsBoss && routes > 1) route = longestPathID();
  if (def.ID == "boss_omegacore" && routes > 3) route = route % 2 + 2;
  return route;
}

double Scene::waveMultiplier(std::int64_t w) const {
  if (gameMode == GameMode::Endless || gameMode == GameMode::Daily ||
      (gameMode == GameMode::Maze && mazeMode.endless)) {
    return wavegen::EndlessDifficultyMultiplier(w, static_cast<std::int64_t>(waves.size()),
                                                levelDifficulty, kWaveGrowth, 0.25, 0.05);
  }
  return wavegen::DifficultyMultiplier(w, levelDifficulty, kWaveGrowth);
}

void Scene::releaseWaveEnemy(wavegen::ActiveWave& wave, std::size_t group) {
  const data::WaveSpawn& spawn = wave.WaveDef.Spawns[group];
  const std::int64_t w = wave.WaveNum;
  const std::int64_t c = wave.Spawns[group].Count;
  const data::EnemyDef* def = nullptr;
  if (spawn.EnemyID == kProceduralBossMarker) {
    // The marker names the boss prepared for this wave; none is made now.
    def = preparedProceduralBoss(w, markerBossSeed(w, simRNGSeed));
    if (def == nullptr) {
      ++proceduralWaveAdmissionSkipped;
      return giveUpWaveEnemy(wave, group);
    }
  } else {
    def = data::GetEnemy(spawn.EnemyID);
  }
  if (def == nullptr || paths.empty()) return giveUpWaveEnemy(wave, group);

  const std::int64_t route = waveRouteFor(*def, w, c);
  const geom::Vec2 start = paths[static_cast<std::size_t>(route)].front();
  const double m = waveMultiplier(w);
  const auto dest = def->IsBoss ? enemyAdmissionDestination::PendingBoss : enemyAdmissionDestination::Live;
  auto [admission, ok] = reserveEnemyAdmissionForDef(1, dest, def);
  if (!ok) return giveUpWaveEnemy(wave, group);
  Enemy* e = admission.newEnemyWithExactSwarm(def, start.X, start.Y, route, m, dailyMods,
                                              def->SwarmDroneCount);
  e->SourceWaveNum = w;
  // Armour grows with the stage: a level-75 enemy wears 19.5 times its own.
  const std::int64_t level =
      gameMode == GameMode::Versus || gameMode == GameMode::Coop || levelNum < 1 ? 1 : levelNum;
  e->Armor = e->MaxArmor = (1 + 0.25 * static_cast<double>(level - 1)) * def->Armor;

  const bool seen = saveManager != nullptr && saveManager->IsEnemySeen(def->ID);
  markEnemySeenOutsideMatches(def->ID);
  triggerEnemyIntroAlert(def, seen);
  if (def->IsBoss) {
    startBossEntrance(e);
  } else {
    commitEnemy(enemyAdmissionDestination::Live, e);
  }
  if (def->IsFlying) noteFirstFlyer(seen);
  ++wave.Spawns[group].Count;
}

}  // namespace lq::gameplay
