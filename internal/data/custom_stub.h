// Custom levels: the record of a player-made level, how it becomes a level
// layout and a wave list, and the simple wave generators it plays with. No
// screen makes or stores one yet; the roguelike builds its waves' skeleton
// with GenerateCustomWavesEx, and custom endless play takes its waves from
// the custom endless generators.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "internal/data/levels.h"
#include "internal/data/skills.h"
#include "internal/data/types.h"
#include "internal/data/waves.h"

namespace lq::data {

struct CustomLevel {
  std::string ID;
  std::string Name;
  std::string Description;
  std::int64_t Version = 0;
  std::chrono::system_clock::time_point CreatedAt;
  std::chrono::system_clock::time_point UpdatedAt;
  std::vector<EnemyPath> Paths;
  std::vector<PathPoint> CorePositions;
  std::int64_t StartingCurrency = 0;
  std::int64_t StartingLives = 0;
  double DifficultyMult = 0;
  std::string WaveMode;  // "manual" plays ManualWaves
  std::int64_t WaveCount = 0;
  std::vector<WaveDef> ManualWaves;
  std::int64_t BossFrequency = 0;
  bool EndlessMode = false;
  std::vector<EnemyID> EnabledEnemies;
  double SpeedMult = 0;
  bool IsPuzzle = false;
  std::vector<TowerID> AllowedTowers;
  std::int64_t MaxUpgradeLevel = 0;
  std::int64_t MaxSkillTier = 0;
  std::map<TowerID, std::vector<SkillID>, std::less<>> AllowedSkills;
  std::string PuzzleHint;

  // The layout to play: ID -1, the level's texts, routes, purse, lives and
  // difficulty; its first core as CorePosition when it has cores. No hazards.
  LevelDef ToLevelDef() const;

  // ManualWaves in "manual" mode when there are any, else generated waves.
  std::vector<WaveDef> GetWaves() const;
};

// waveCount waves (at least 1) of one group each: "boss" on every bossEvery-th
// wave when bossEvery >= 1, else a "basic" group that grows by one per wave.
// The enemy list is accepted and not used.
std::vector<WaveDef> GenerateCustomWavesEx(std::int64_t waveCount, double difficultyMult,
                                           std::int64_t bossEvery,
                                           std::span<const EnemyID> enabledEnemies);

// Wave waveNum of a custom endless run: one "boss" when bossFrequency is 1,
// else six "basic". The base wave count and the enemy list are not used.
WaveDef GenerateCustomEndlessWave(std::int64_t waveNum, std::int64_t baseWaveCount,
                                  double difficultyMult, std::int64_t bossFrequency,
                                  std::span<const EnemyID> enabledEnemies);

// The same wave written into `wave`, whose Spawns storage is reused; refused
// (false, an empty wave) only when that storage has no capacity at all.
bool GenerateCustomEndlessWaveInto(WaveDef& wave, std::int64_t waveNum, std::int64_t baseWaveCount,
                                   double difficultyMult, std::int64_t bossFrequency,
                                   std::span<const EnemyID> enabledEnemies);

}  // namespace lq::data
