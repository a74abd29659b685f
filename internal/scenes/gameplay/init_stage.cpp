// Stage entry and exit: the one place where an encounter is built from the
// scene's configuration and taken down again. Entry pays for every
// allocation of the encounter up front, then arms the capacity freeze.
#include <chrono>
#include <cstdlib>

#include "internal/geom/bezier.h"
#include "internal/scenes/gameplay/pools.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

std::int64_t wallClockNanos() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// Routes are walked as polylines with at most this many units per segment.
constexpr double kRouteStep = 12.0;

}  // namespace

// Precedence: a replay's seed, the match seed both peers share, a seed the
// developer automation forced (used once), the clock. The cosmetic source is
// never derived from the simulation's, so cosmetic draws cannot disturb it.
void Scene::seedEncounterRandomSources() {
  const bool networked = (gameMode == GameMode::Coop || gameMode == GameMode::Versus) && mp.conn != nullptr;
  std::int64_t seed = 0;
  if (networked) {
    seed = mp.seed;
  } else if (mcpForcedSeed != 0) {
    seed = mcpForcedSeed;
    mcpForcedSeed = 0;
  } else {
    seed = wallClockNanos();
  }
  simRNGSeed = seed;
  simRNG.Seed(seed);
  visualRNG.Seed(wallClockNanos());
}

void Scene::loadLevelGeometry(const data::LevelDef& def) {
  paths.clear();
  for (const data::EnemyPath& route : def.Paths) {
    paths.push_back(geom::TessellatePath(route.Points, kRouteStep));
  }
  corePositions.clear();
  for (const data::PathPoint& core : def.GetCorePositions()) corePositions.push_back({core.X, core.Y});
  hazards.assign(def.Hazards.begin(), def.Hazards.end());
  levelDifficulty = def.DifficultyMult;
}

void Scene::OnEnter() {
  releaseEncounterState();
  seedEncounterRandomSources();
  state = GameState::Playing;
  gameSpeed = 1;
  gameSpeedIndex = 1;
  time = 0;
  score = 0;
  dailyMods = data::NeutralModifier();
  shake.Clear();

  const data::LevelDef& level = data::GetLevel(levelNum);
  loadLevelGeometry(level);
  cloneEncounterWaves();
  if (gameMode == GameMode::Endless && !replayMode) dailySeed = simRNGSeed;

  currency = static_cast<std::int64_t>(static_cast<double>(level.StartingCurrency) * dailyMods.CurrencyMult);
  lives = static_cast<std::int64_t>(static_cast<double>(level.StartingLives) * dailyMods.StartingLivesMult);
  if (pendingEndlessSnapshot) {
    const save::EndlessSaveData run = *std::exchange(pendingEndlessSnapshot, std::nullopt);
    applyEndlessSnapshot(run);
  }
  if (mcpCurrencyOverride) currency = *std::exchange(mcpCurrencyOverride, std::nullopt);
  if (mcpLivesOverride) lives = *std::exchange(mcpLivesOverride, std::nullopt);
  startingLives = lives;
  resetScoreSkill();

  workerSlots = WorkerSlotsFor(std::thread::hardware_concurrency());
  prepareEncounterCapacity();
  if (workerSlots > 1) combat.startWorkers();
  armEncounterCapacityFreeze();
}

void Scene::OnExit() {
  presentation->RequestGraphicsMemoryTrim();
  replayMode = false;
  releaseEncounterState();
  trimGameplayObjectPools();
}

// The encounter may change its waves, so it always plays a copy.
void Scene::cloneEncounterWaves() {
  std::span<const data::WaveDef> source = data::GetLevelWaves(levelNum);
  waves.assign(source.begin(), source.end());
}

}  // namespace lq::gameplay
