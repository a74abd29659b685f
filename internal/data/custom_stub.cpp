#include "internal/data/custom_stub.h"

#include <algorithm>
#include <utility>

namespace lq::data {
namespace {

double effectiveDifficulty(double difficultyMult) {
  return difficultyMult <= 0 ? 1.0 : difficultyMult;
}

std::int64_t waveBonus(double difficultyMult, std::int64_t index) {
  return static_cast<std::int64_t>(15 * effectiveDifficulty(difficultyMult)) + 3 * index + 23;
}

WaveSpawn endlessGroup(std::int64_t bossFrequency) {
  if (bossFrequency == 1) return {"boss", 1, 0.5, 0};
  return {"basic", 6, 0.5, 0};
}

}  // namespace

LevelDef CustomLevel::ToLevelDef() const {
  LevelDef def;
  def.ID = -1;
  def.Name = Name;
  def.Description = Description;
  def.Paths = Paths;
  def.StartingCurrency = StartingCurrency;
  def.StartingLives = StartingLives;
  def.DifficultyMult = DifficultyMult;
  if (!CorePositions.empty()) {
    def.CorePosition = CorePositions.front();
    def.CorePositions = CorePositions;
  }
  return def;
}

std::vector<WaveDef> CustomLevel::GetWaves() const {
  if (WaveMode == "manual" && !ManualWaves.empty()) return ManualWaves;
  return GenerateCustomWavesEx(WaveCount, DifficultyMult, BossFrequency, EnabledEnemies);
}

std::vector<WaveDef> GenerateCustomWavesEx(std::int64_t waveCount, double difficultyMult,
                                           std::int64_t bossEvery,
                                           std::span<const EnemyID> /*enabledEnemies*/) {
  waveCount = std::max<std::int64_t>(waveCount, 1);
  std::vector<WaveDef> waves;
  waves.reserve(static_cast<std::size_t>(waveCount));
  for (std::int64_t i = 0; i < waveCount; ++i) {
    bool bossWave = bossEvery >= 1 && (i + 1) % bossEvery == 0;
    WaveSpawn group = bossWave ? WaveSpawn{"boss", 1, 0.5, 0} : WaveSpawn{"basic", i + 6, 0.5, 0};
    waves.push_back({i + 1, {std::move(group)}, waveBonus(difficultyMult, i)});
  }
  return waves;
}

WaveDef GenerateCustomEndlessWave(std::int64_t waveNum, std::int64_t /*baseWaveCount*/,
                                  double difficultyMult, std::int64_t bossFrequency,
                                  std::span<const EnemyID> /*enabledEnemies*/) {
  return {waveNum, {endlessGroup(bossFrequency)}, waveBonus(difficultyMult, 0)};
}

bool GenerateCustomEndlessWaveInto(WaveDef& wave, std::int64_t waveNum,
                                   std::int64_t /*baseWaveCount*/, double difficultyMult,
                                   std::int64_t bossFrequency,
                                   std::span<const EnemyID> /*enabledEnemies*/) {
  if (wave.Spawns.capacity() == 0) {
    wave.Number = 0;
    wave.BonusCurrency = 0;
    return false;
  }
  wave.Spawns.clear();
  wave.Spawns.push_back(endlessGroup(bossFrequency));
  wave.Number = waveNum;
  wave.BonusCurrency = waveBonus(difficultyMult, 0);
  return true;
}

}  // namespace lq::data
