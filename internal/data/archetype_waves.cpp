#include "internal/data/archetype_waves.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "internal/data/bosses.h"
#include "internal/data/enemies.h"
#include "internal/data/seeded_rng.h"
#include "internal/data/signature_spawns.h"
#include "internal/data/tactical_spawns.h"
#include "internal/data/themes.h"

namespace lq::data {
namespace {

using namespace std::string_view_literals;

constexpr std::array m0 = {"basic"sv, "fast"sv, "swarm"sv};
constexpr std::array m1 = {"swarm"sv, "spawner"sv, "basic"sv};
constexpr std::array m2 = {"warden"sv, "tank"sv, "shielded"sv, "basic"sv};
constexpr std::array m3 = {"mender"sv, "shielded"sv, "tank"sv, "basic"sv};
constexpr std::array m4 = {"commander"sv, "fast"sv, "swarm"sv};
constexpr std::array m5 = {"warden"sv, "tank"sv, "shielded"sv};
constexpr std::array m6 = {"mender"sv, "tank"sv, "basic"sv};
constexpr std::array m7 = {"leech"sv, "corruptor"sv, "fast"sv};
constexpr std::array m8 = {"phantom"sv, "shade"sv, "fast"sv};
constexpr std::array m9 = {"carrier"sv, "bulwark"sv, "relay"sv};
constexpr std::array m10 = {"flying"sv, "harrier"sv, "fast"sv};
constexpr std::array m11 = {"harrier"sv, "flying"sv, "shielded"sv};
constexpr std::array m12 = {"carrier"sv, "flying"sv, "harrier"sv};
constexpr std::array m13 = {"carrier"sv, "tank"sv, "shielded"sv};
constexpr std::array m14 = {"relay"sv, "flying"sv, "harrier"sv};
constexpr std::array m15 = {"relay"sv, "shielded"sv, "fast"sv};
constexpr std::array m16 = {"mirage"sv, "flying"sv, "harrier"sv};
constexpr std::array m17 = {"shade"sv, "phantom"sv, "fast"sv};
constexpr std::array m18 = {"phantom"sv, "shade"sv, "swarm"sv};
constexpr std::array m19 = {"corruptor"sv, "leech"sv, "shielded"sv};
constexpr std::array m20 = {"bulwark"sv, "flying"sv, "relay"sv};
constexpr std::array m21 = {"bulwark"sv, "tank"sv, "shielded"sv};
constexpr std::array m22 = {"bomber"sv, "harrier"sv, "relay"sv};
constexpr std::array m23 = {"bomber"sv, "shielded"sv, "relay"sv};
constexpr std::array m24 = {"hive"sv, "flying"sv, "carrier"sv};
constexpr std::array m25 = {"hive"sv, "bulwark"sv, "shielded"sv};
constexpr std::array m26 = {"basic"sv, "fast"sv, "tank"sv, "shielded"sv};

constexpr std::array<FactionID, 1> f3 = {3};
constexpr std::array<FactionID, 1> f6 = {6};
constexpr std::array<FactionID, 1> f7 = {7};
constexpr std::array<FactionID, 2> f12 = {1, 2};
constexpr std::array<FactionID, 2> f21 = {2, 1};
constexpr std::array<FactionID, 2> f31 = {3, 1};
constexpr std::array<FactionID, 2> f13 = {1, 3};
constexpr std::array<FactionID, 2> f41 = {4, 1};
constexpr std::array<FactionID, 2> f43 = {4, 3};
constexpr std::array<FactionID, 2> f51 = {5, 1};
constexpr std::array<FactionID, 2> f52 = {5, 2};
constexpr std::array<FactionID, 2> f61 = {6, 1};
constexpr std::array<FactionID, 2> f63 = {6, 3};
constexpr std::array<FactionID, 2> f76 = {7, 6};
constexpr std::array<FactionID, 2> f73 = {7, 3};
constexpr std::array<FactionID, 3> f431 = {4, 3, 1};
constexpr std::array<FactionID, 3> f731 = {7, 3, 1};

constexpr std::array<WaveArchetype, 27> archetypes = {{
    {"Assault Column", m0, 16, f12},
    {"Brood Surge", m1, 16, f21},
    {"Armored Push", m2, 17, f31},
    {"Sustain Screen", m3, 19, f431},
    {"Commander Rush", m4, 16, f12},
    {"Fortress Wall", m5, 17, f3},
    {"Field Hospital", m6, 19, f431},
    {"Drain Field", m7, 40, f41},
    {"Phase Assault", m8, 34, f51},
    {"Carrier Fleet", m9, 42, f7},
    {"Skirmish Flight", m10, 16, f61},
    {"Harrier Screen", m11, 16, f63},
    {"Carrier Screen", m12, 21, f76},
    {"Siege Screen", m13, 21, f73},
    {"Signal Break", m14, 26, f76},
    {"Relay Push", m15, 26, f731},
    {"Phase Flight", m16, 35, f6},
    {"Blink Raid", m17, 34, f51},
    {"Shadow Ops", m18, 34, f52},
    {"Corruption Net", m19, 40, f43},
    {"Bulwark Wing", m20, 42, f76},
    {"Bulwark Column", m21, 42, f73},
    {"Bombing Run", m22, 46, f76},
    {"Bombing Column", m23, 46, f73},
    {"Hive Swarm", m24, 44, f76},
    {"Hive Screen", m25, 44, f73},
    {"Mixed Arms", m26, 45, f13},
}};

bool fits(const WaveArchetype& archetype, std::int64_t level, const LevelThemeDef& theme) {
  if (archetype.MinLevel > level) return false;
  for (FactionID faction : archetype.Factions) {
    if (!themeAllowsFaction(theme, faction)) return false;
  }
  return std::ranges::all_of(archetype.Members, [&](std::string_view enemy) {
    return themeAllowsEnemy(level, enemy, theme);
  });
}

bool features(const WaveArchetype& archetype, std::string_view enemy) {
  return std::ranges::find(archetype.Members, enemy) != archetype.Members.end();
}

const WaveArchetype* pick(seededRNG& rng, const std::vector<const WaveArchetype*>& list) {
  return list[static_cast<std::size_t>(rng.Intn(static_cast<std::int64_t>(list.size())))];
}

// The archetype to play: an archetype featuring the level's new enemy seven
// times in ten when both kinds fit, else any that fits.
const WaveArchetype* chooseArchetype(seededRNG& rng, std::vector<const WaveArchetype*> candidates,
                                     std::int64_t level) {
  std::string_view intro = introEnemyForLevel(level);
  if (intro.empty()) return pick(rng, candidates);
  std::vector<const WaveArchetype*> featuring;
  std::vector<const WaveArchetype*> others;
  for (const WaveArchetype* archetype : candidates) {
    (features(*archetype, intro) ? featuring : others).push_back(archetype);
  }
  if (featuring.empty()) return pick(rng, candidates);
  std::int64_t r = rng.Intn(10);
  return pick(rng, r >= 7 && !others.empty() ? others : featuring);
}

}  // namespace

std::span<const WaveArchetype> waveArchetypes() { return archetypes; }

double archetypeThreatScale(std::string_view enemy) {
  if (enemy == "harrier" || enemy == "hive") return 0.45;
  if (enemy == "mirage") return 0.35;
  if (enemy == "bomber" || enemy == "leech" || enemy == "relay") return 0.3;
  if (enemy == "bulwark" || enemy == "corruptor") return 0.25;
  if (enemy == "commander" || enemy == "mender" || enemy == "warden") return 0.2;
  return 1.0;
}

std::vector<WaveSpawn> generateArchetypeWave(std::int64_t level, std::int64_t wave,
                                             std::int64_t waveCount, double intensity) {
  LevelThemeDef theme = LevelThemeForLevel(level);
  seededRNG rng = newSeededRNG(level * 4000 + wave * 11);
  double progress = static_cast<double>(wave - 1) / static_cast<double>(waveCount - 1);
  auto base = static_cast<std::int64_t>(5 * intensity + 8);

  std::vector<const WaveArchetype*> candidates;
  for (const WaveArchetype& archetype : archetypes) {
    if (fits(archetype, level, theme)) candidates.push_back(&archetype);
  }
  if (candidates.empty()) {
    std::vector<std::string_view> pool = themedEnemyPool(level, theme);
    std::string_view enemy =
        pool.empty() ? "basic"
                     : pool[static_cast<std::size_t>(rng.Intn(static_cast<std::int64_t>(pool.size())))];
    return {{std::string(enemy), base, 0.6 - 0.05 * intensity, 0}};
  }
  const WaveArchetype& chosen = *chooseArchetype(rng, std::move(candidates), level);

  std::vector<WaveSpawn> groups;
  std::array<std::int64_t, 5> roleSlots{};
  double lastStart = 0;
  std::vector<std::string_view> ordered = orderedTacticalEnemies(chosen.Members);
  for (std::size_t i = 0; i < ordered.size(); ++i) {
    std::string_view enemy = ordered[i];
    auto inner = static_cast<std::int64_t>(
        (0.4 * progress + 0.8) *
        ((1 - 0.15 * static_cast<double>(i)) * static_cast<double>(base)));
    auto count = static_cast<std::int64_t>(archetypeThreatScale(enemy) * static_cast<double>(inner));
    std::int64_t& slot = roleSlots[static_cast<std::size_t>(tacticalRoleForEnemy(enemy))];
    double startAt = tacticalStartOffset(enemy, progress, slot);
    ++slot;
    groups.push_back({std::string(enemy), std::max<std::int64_t>(count, 1),
                      groupDelay(GetEnemy(enemy), intensity), startAt});
    lastStart = std::max(lastStart, startAt);
  }

  double escortStart = lastStart + 2.2 + 1.1 * progress;
  if (progress > 0.35 && std::ranges::none_of(chosen.Members, isSupportEnemy)) {
    std::vector<std::string_view> pair = themedSupportPair(level, wave, theme);
    if (!pair.empty()) {
      std::vector<std::int64_t> ones(pair.size(), 1);
      appendEscortGroup(groups, level, wave, pair, ones, escortStart + 2.0);
    }
  }

  if (wave == waveCount) {
    if (auto boss = GetBossForLevel(level)) groups.push_back({std::string(*boss), 1, 0, 0});
  } else if (wave % 5 == 0 || progress > 0.85) {
    groups.push_back({"boss", progress > 0.9 ? 2 : 1, 3.0, escortStart + 1.0});
  }

  injectThemeSignatureSpawns(groups, level, wave, waveCount);
  return groups;
}

}  // namespace lq::data
