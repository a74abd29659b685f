#include "internal/data/wave_spawns.h"

#include <string>

#include "internal/data/archetype_waves.h"
#include "internal/data/bosses.h"
#include "internal/data/faction_choice.h"
#include "internal/data/faction_waves.h"

namespace lq::data {
namespace {

// Appends a group when its truncated count is at least 1.
void addGroup(std::vector<WaveSpawn>& groups, const char* enemy, double count, double delay,
              double startAt) {
  auto n = static_cast<std::int64_t>(count);
  if (n >= 1) groups.push_back({enemy, n, delay, startAt});
}

std::vector<WaveSpawn> earlyLevelWave(std::int64_t level, std::int64_t wave, std::int64_t waveCount,
                                      double s) {
  double p = static_cast<double>(wave - 1) / static_cast<double>(waveCount - 1);
  double d = static_cast<double>(level - 9) / 66;
  auto b = static_cast<double>(static_cast<std::int64_t>(5 * s + 8));
  std::vector<WaveSpawn> groups;

  if (p < 0.8 || wave % 3 == 1) addGroup(groups, "basic", b * (1.2 - 0.5 * p), 0.6 - 0.05 * s, 0);
  if (p > 0.1 || level >= 12) {
    addGroup(groups, "fast", (0.4 * d + 0.8) * ((0.6 * p + 0.5) * b), 0.4 - 0.03 * s, 3 * p + 2);
  }
  if (p > 0.2 && p < 0.9) addGroup(groups, "swarm", (b + b) * (0.5 + p), 0.15 - 0.01 * s, (p + p) + 4);
  if (p > 0.3) {
    addGroup(groups, "tank", (0.5 + p) * ((b * 0.25) * (0.5 + d)), 1.5 - 0.1 * s, 4 * p + 5);
  }
  if (levelHasEarlyFlyingPressure(level) && p > 0.25) {
    addGroup(groups, "flying", (0.4 + p) * ((0.2 + d) * (b * 0.3)), 0.8 - 0.05 * s, 5 * p + 3);
  }

  double lastStart = 10 + 0.3 * static_cast<double>(waveCount);
  if (wave == waveCount) {
    if (auto boss = GetBossForLevel(level)) {
      groups.push_back({std::string(*boss), 1, 0, lastStart});
    } else {
      groups.push_back({"boss", level / 15 + 1, 3, lastStart});
    }
  } else if (wave % 5 == 0 && level >= 12) {
    groups.push_back({"boss", 1, 0, 5 * p + 12});
  }

  if (groups.empty()) groups.push_back({"basic", static_cast<std::int64_t>(b), 0.5, 0});
  return groups;
}

}  // namespace

bool levelHasEarlyFlyingPressure(std::int64_t level) { return level == 9 || level == 12; }

std::vector<WaveSpawn> generateWaveSpawns(std::int64_t level, std::int64_t wave,
                                          std::int64_t waveCount, double intensity) {
  if (FactionID faction = FactionForWave(level, wave, waveCount); faction != 0) {
    return generateFactionWave(faction, level, wave, waveCount, intensity);
  }
  if (level >= 16) return generateArchetypeWave(level, wave, waveCount, intensity);
  return earlyLevelWave(level, wave, waveCount, intensity);
}

}  // namespace lq::data
