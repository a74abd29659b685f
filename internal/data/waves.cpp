#include "internal/data/waves.h"

#include <algorithm>
#include <array>
#include <mutex>

#include "internal/data/authored_waves.h"
#include "internal/data/wave_spawns.h"

namespace lq::data {
namespace {

constexpr std::int64_t firstGenerated = 9;
constexpr std::int64_t lastGenerated = 75;
constexpr std::size_t generatedLevels = lastGenerated - firstGenerated + 1;

// Generated levels, each built once and then only read.
struct LevelCache {
  std::array<std::once_flag, generatedLevels> built;
  std::array<std::vector<WaveDef>, generatedLevels> waves;
};

LevelCache& levelWaveCache() {
  static LevelCache cache;
  return cache;
}

}  // namespace

std::int64_t generatedWaveCount(std::int64_t level) {
  std::int64_t q = level / 15;
  if (level == 75) return 35;
  if (level % 15 == 0 || level == 55 || level == 65) return q + 25;
  if (level % 5 == 0) return q + 20;
  return (7 * level) % 5 + 15;
}

std::vector<WaveDef> generateLevelWaves(std::int64_t level) {
  std::int64_t n = generatedWaveCount(level);
  double a = static_cast<double>(level - 9) * 0.06 + 1;
  std::vector<WaveDef> waves;
  waves.reserve(static_cast<std::size_t>(n));
  for (std::int64_t i = 0; i < n; ++i) {
    std::int64_t w = i + 1;
    double b = (static_cast<double>(i) / static_cast<double>(n - 1)) * 0.8 + 0.6;
    double intensity = a * b;
    auto bonus = static_cast<std::int64_t>((20 + 15 * intensity) + static_cast<double>(3 * w));
    waves.push_back({w, generateWaveSpawns(level, w, n, intensity), bonus});
  }
  return waves;
}

std::span<const WaveDef> GetLevelWaves(std::int64_t level) {
  if (level >= 1 && level < firstGenerated) return authoredLevelWaves(level);
  if (level < firstGenerated || level > lastGenerated) return authoredLevelWaves(1);
  LevelCache& cache = levelWaveCache();
  auto slot = static_cast<std::size_t>(level - firstGenerated);
  std::call_once(cache.built[slot], [&] { cache.waves[slot] = generateLevelWaves(level); });
  return cache.waves[slot];
}

std::vector<EnemyID> GetLevelEnemyTypes(std::int64_t level) {
  std::vector<EnemyID> types;
  for (const WaveDef& wave : GetLevelWaves(level)) {
    for (const WaveSpawn& group : wave.Spawns) {
      if (std::ranges::find(types, group.EnemyID.view()) == types.end()) types.push_back(group.EnemyID.str());
    }
  }
  return types;
}

}  // namespace lq::data
