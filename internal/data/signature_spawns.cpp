#include "internal/data/signature_spawns.h"

#include <algorithm>
#include <array>
#include <string>

#include "internal/data/enemies.h"
#include "internal/data/factions.h"
#include "internal/data/tactical_spawns.h"
#include "internal/data/themes.h"

namespace lq::data {
namespace {

bool fielded(const std::vector<WaveSpawn>& spawns, std::size_t upTo, std::string_view enemy) {
  return std::any_of(spawns.begin(), spawns.begin() + static_cast<std::ptrdiff_t>(upTo),
                     [&](const WaveSpawn& s) { return s.EnemyID == enemy; });
}

// Adds group i's members to the wave, as the group of index i of the theme.
void injectGroup(std::vector<WaveSpawn>& spawns, EnemyList group, std::int64_t i,
                 std::int64_t level, std::int64_t wave, std::int64_t waveCount) {
  double progress = waveCount > 1 ? static_cast<double>(wave - 1) / static_cast<double>(waveCount - 1)
                                  : 0.0;
  double base = static_cast<double>(i % 3) * 1.3 + 4.0;
  std::array<std::int64_t, 5> roleSlots{};
  std::vector<std::string_view> supports;
  const std::size_t present = spawns.size();
  for (std::string_view enemy : orderedTacticalEnemies(group)) {
    if (fielded(spawns, present, enemy) || enemyIntroLevel(enemy) > level) continue;
    if (isSupportEnemy(enemy)) {
      supports.push_back(enemy);
      continue;
    }
    std::int64_t& slot = roleSlots[static_cast<std::size_t>(tacticalRoleForEnemy(enemy))];
    spawns.push_back({std::string(enemy), signatureSpawnCount(enemy), signatureSpawnDelay(enemy),
                      tacticalStartOffset(enemy, progress, slot) + base});
    ++slot;
  }
  if (supports.empty()) return;
  std::vector<std::int64_t> counts;
  for (std::string_view enemy : supports) counts.push_back(signatureSpawnCount(enemy));
  appendEscortGroup(spawns, level, wave, supports, counts, base);
}

}  // namespace

std::int64_t signatureSpawnCount(std::string_view enemy) {
  if (enemy == "hive") return 3;
  constexpr std::array<std::string_view, 6> pairs = {"basic",     "fast",   "swarm",
                                                     "commander", "warden", "mender"};
  return std::ranges::find(pairs, enemy) != pairs.end() ? 2 : 1;
}

double signatureSpawnDelay(std::string_view enemy) {
  const EnemyDef* def = GetEnemy(enemy);
  if (def == nullptr) return 0.7;
  if (def->Speed >= 120) return 0.45;
  if (def->Speed <= 50) return 1.15;
  return 0.75;
}

std::int64_t signatureGroupWave(std::int64_t i, std::int64_t n, std::int64_t waveCount) {
  std::int64_t first = std::max<std::int64_t>(3, waveCount / 4);
  std::int64_t last = std::max(first, waveCount - 3);
  if (n <= 1) return first + (last - first) / 2;
  return first + (last - first) * i / (n - 1);
}

void injectThemeSignatureSpawns(std::vector<WaveSpawn>& spawns, std::int64_t level,
                                std::int64_t wave, std::int64_t waveCount) {
  LevelThemeDef theme = LevelThemeForLevel(level);
  auto n = static_cast<std::int64_t>(theme.SignatureGroups.size());
  for (std::int64_t i = 0; i < n; ++i) {
    if (signatureGroupWave(i, n, waveCount) != wave) continue;
    injectGroup(spawns, theme.SignatureGroups[static_cast<std::size_t>(i)], i, level, wave,
                waveCount);
    return;
  }
}

}  // namespace lq::data
