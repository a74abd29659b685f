#include "internal/data/faction_waves.h"

#include <algorithm>
#include <array>
#include <string>

#include "internal/data/bosses.h"
#include "internal/data/enemies.h"
#include "internal/data/faction_choice.h"
#include "internal/data/seeded_rng.h"
#include "internal/data/signature_spawns.h"
#include "internal/data/tactical_spawns.h"
#include "internal/data/themes.h"

namespace lq::data {
namespace {

// An enemy without a definition spawns every half second.
double spawnDelay(std::string_view enemy, double intensity) {
  const EnemyDef* def = GetEnemy(enemy);
  return def == nullptr ? 0.5 : groupDelay(def, intensity);
}

// The members the theme allows, optionally without the support kinds.
std::vector<std::string_view> allowedOnly(const std::vector<std::string_view>& members,
                                          bool dropSupports, std::int64_t level,
                                          const LevelThemeDef& theme) {
  std::vector<std::string_view> out;
  for (std::string_view enemy : members) {
    if (dropSupports && isSupportEnemy(enemy)) continue;
    if (themeAllowsEnemy(level, enemy, theme)) out.push_back(enemy);
  }
  return out;
}

// The faction's non-support primary members the theme allows; empty for 0.
std::vector<std::string_view> blockMembers(FactionID faction, std::int64_t level,
                                           const LevelThemeDef& theme) {
  if (faction == 0) return {};
  return allowedOnly(FactionEnemiesForLevel(faction, level).first, true, level, theme);
}

struct Wave {
  std::vector<WaveSpawn> groups;
  double progress = 0;
  double intensity = 0;
};

// Spreads count over the distinct members of a block that starts at `start`
// and returns the latest start of its groups.
double appendBlock(Wave& w, const std::vector<std::string_view>& members, std::int64_t count,
                   double start) {
  std::vector<std::string_view> ordered = orderedTacticalEnemies(members);
  auto kinds = static_cast<std::int64_t>(ordered.size());
  std::int64_t per = count / kinds;
  std::int64_t rem = count % kinds;
  std::array<std::int64_t, 5> roleSlots{};
  double latest = start;
  for (std::int64_t i = 0; i < kinds; ++i) {
    std::string_view enemy = ordered[static_cast<std::size_t>(i)];
    std::int64_t n = per + (i < rem ? 1 : 0);
    auto groupCount = static_cast<std::int64_t>(factionThreatScale(enemy) * static_cast<double>(n));
    if (groupCount <= 0) continue;
    std::int64_t& slot = roleSlots[static_cast<std::size_t>(tacticalRoleForEnemy(enemy))];
    double startAt = start + tacticalStartOffset(enemy, w.progress, slot);
    ++slot;
    w.groups.push_back({std::string(enemy), groupCount, spawnDelay(enemy, w.intensity), startAt});
    latest = std::max(latest, startAt);
  }
  return latest;
}

// One group of an enemy drawn from the list, started at the cursor's first
// slot; returns the cursor after it.
double appendPick(Wave& w, seededRNG& rng, const std::vector<std::string_view>& list,
                  std::int64_t count, double cursor) {
  std::string_view enemy =
      list[static_cast<std::size_t>(rng.Intn(static_cast<std::int64_t>(list.size())))];
  double startAt = cursor + tacticalStartOffset(enemy, w.progress, 0);
  w.groups.push_back({std::string(enemy), count, spawnDelay(enemy, w.intensity), startAt});
  return startAt + 1.8;
}

void appendEscort(Wave& w, FactionID faction, std::int64_t level, std::int64_t wave,
                  const LevelThemeDef& theme, double start) {
  std::string_view preferred = factionPreferredSupport(faction);
  if (!preferred.empty() && themeAllowsEnemy(level, preferred, theme)) {
    constexpr std::array<std::int64_t, 1> one = {1};
    appendEscortGroup(w.groups, level, wave, std::span(&preferred, 1), one, start);
    return;
  }
  std::vector<std::string_view> pair = themedSupportPair(level, wave, theme);
  if (pair.empty()) return;
  std::vector<std::int64_t> ones(pair.size(), 1);
  appendEscortGroup(w.groups, level, wave, pair, ones, start);
}

void appendBoss(Wave& w, std::int64_t level, std::int64_t wave, std::int64_t waveCount) {
  double lastStart = 10 + 0.3 * static_cast<double>(waveCount);
  if (wave == waveCount) {
    if (auto boss = GetBossForLevel(level)) {
      w.groups.push_back({std::string(*boss), 1, 0, lastStart});
    } else {
      w.groups.push_back({"boss", level / 15 + 1, 3.0, lastStart});
    }
  } else if (wave % 5 == 0) {
    w.groups.push_back({"boss", 1, 0, 12 + 5 * w.progress});
  } else if (wave % 3 == 0 && level >= 25 && w.progress > 0.85) {
    w.groups.push_back({"boss", 1, 0, 15});
  }
}

}  // namespace

double factionDifficultyMult(FactionID faction) {
  switch (faction) {
    case 1: return 1.05;
    case 2: return 1.15;
    case 3: return 0.75;
    case 4: return 0.82;
    case 5: return 0.85;
    case 6: return 0.78;
    case 7: return 0.65;
    default: return 1.0;
  }
}

double factionThreatScale(std::string_view enemy) {
  if (enemy == "harrier" || enemy == "hive") return 0.35;
  if (enemy == "bomber" || enemy == "mirage" || enemy == "relay") return 0.25;
  if (enemy == "bulwark") return 0.2;
  return 1.0;
}

std::string_view factionPreferredSupport(FactionID faction) {
  switch (faction) {
    case 1: return "commander";
    case 3: return "warden";
    case 4: return "mender";
    default: return {};
  }
}

std::vector<WaveSpawn> generateFactionWave(FactionID faction, std::int64_t level, std::int64_t wave,
                                           std::int64_t waveCount, double intensity) {
  LevelThemeDef theme = LevelThemeForLevel(level);
  seededRNG rng = newSeededRNG(level * 5000 + wave * 7);
  Wave w{.progress = static_cast<double>(wave - 1) / static_cast<double>(waveCount - 1),
         .intensity = intensity};
  auto rawBase = static_cast<std::int64_t>(5 * intensity + 8);
  std::int64_t base = std::max<std::int64_t>(
      static_cast<std::int64_t>(factionDifficultyMult(faction) * static_cast<double>(rawBase)), 4);
  double b = static_cast<double>(base);
  double ramp = 0.8 + 0.4 * w.progress;

  std::vector<std::string_view> primary = blockMembers(faction, level, theme);
  std::vector<std::string_view> lent =
      allowedOnly(FactionEnemiesForLevel(faction, level).second, false, level, theme);
  FactionID second = SecondaryFactionForWave(level, wave, waveCount);
  FactionID third = TertiaryFactionForWave(level, wave, waveCount);
  std::vector<std::string_view> secondMembers = blockMembers(second, level, theme);
  std::vector<std::string_view> thirdMembers = blockMembers(third, level, theme);

  double primaryShare = third != 0 ? 0.4 : second != 0 ? 0.5 : 0.7;
  double lentShare = third != 0 ? 0.05 : second != 0 ? 0.1 : 0.2;
  auto primaryCount = static_cast<std::int64_t>((primaryShare * b) * ramp);
  std::int64_t secondCount = second != 0 ? static_cast<std::int64_t>((0.3 * b) * ramp) : 0;
  std::int64_t thirdCount = third != 0 ? static_cast<std::int64_t>((0.2 * b) * ramp) : 0;
  auto pickCount = static_cast<std::int64_t>(lentShare * b);
  std::int64_t themedCount = theme.ID == 10 ? static_cast<std::int64_t>(0.05 * b) : 0;

  double cursor = 0;
  if (!primary.empty() && primaryCount > 0) {
    cursor = appendBlock(w, primary, primaryCount, 0) + 1.8 + 0.7 * w.progress;
  }
  if (!secondMembers.empty() && secondCount > 0) {
    cursor = appendBlock(w, secondMembers, secondCount, cursor) + 1.4 + 0.5 * w.progress;
  }
  if (!thirdMembers.empty() && thirdCount > 0) {
    cursor = appendBlock(w, thirdMembers, thirdCount, cursor) + 1.4 + 0.5 * w.progress;
  }
  if (!lent.empty() && pickCount > 0) cursor = appendPick(w, rng, lent, pickCount, cursor);
  if (themedCount > 0) {
    std::vector<std::string_view> pool = themedEnemyPool(level, theme);
    if (!pool.empty()) cursor = appendPick(w, rng, pool, themedCount, cursor);
  }
  if (w.progress > 0.35) appendEscort(w, faction, level, wave, theme, cursor + 2.0);
  appendBoss(w, level, wave, waveCount);
  if (w.groups.empty()) w.groups.push_back({"basic", base, 0.5, 0});

  injectThemeSignatureSpawns(w.groups, level, wave, waveCount);
  return std::move(w.groups);
}

}  // namespace lq::data
