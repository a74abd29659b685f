#include "internal/data/themes.h"

#include <algorithm>
#include <array>

#include "internal/data/seeded_rng.h"

namespace lq::data {
namespace {

using namespace std::string_view_literals;

// Allowed factions of the base themes and of the variants.
constexpr std::array<FactionID, 2> groundFactions = {1, 2};
constexpr std::array<FactionID, 2> broodFactions = {2, 1};
constexpr std::array<FactionID, 2> fortifiedFactions = {3, 1};
constexpr std::array<FactionID, 2> attritionFactions = {4, 3};
constexpr std::array<FactionID, 2> shadowFactions = {5, 4};
constexpr std::array<FactionID, 2> skirmishFactions = {6, 1};
constexpr std::array<FactionID, 2> siegeFactions = {7, 3};
constexpr std::array<FactionID, 4> interdictionFactions = {6, 7, 1, 3};
constexpr std::array<FactionID, 3> mixedFactions = {1, 3, 4};
constexpr std::array<FactionID, 7> everyFaction = {1, 2, 3, 4, 5, 6, 7};
constexpr std::array<FactionID, 3> trackingFactions = {6, 7, 3};
constexpr std::array<FactionID, 2> airFactions = {6, 7};

constexpr std::array<LevelThemeDef, 10> baseThemes = {{
    {1, "Ground Pressure", groundFactions, 1, {}},
    {2, "Brood Surge", broodFactions, 1, {}},
    {3, "Fortified Line", fortifiedFactions, 1, {}},
    {4, "Attrition Net", attritionFactions, 1, {}},
    {5, "Shadow Circuit", shadowFactions, 1, {}},
    {6, "Skirmish Air", skirmishFactions, 1, {}},
    {7, "Siege Air", siegeFactions, 1, {}},
    {8, "Air Interdiction", interdictionFactions, 2, {}},
    {9, "Mixed Arms", mixedFactions, 2, {}},
    {10, "Final Convergence", everyFaction, 3, {}},
}};

// Signature groups of the override levels.
constexpr std::array g16a = {"harrier"sv, "flying"sv};
constexpr std::array g16b = {"commander"sv, "basic"sv, "fast"sv};
constexpr std::array<EnemyList, 2> sig16 = {g16a, g16b};
constexpr std::array g17a = {"warden"sv, "tank"sv, "shielded"sv};
constexpr std::array<EnemyList, 1> sig17 = {g17a};
constexpr std::array g19a = {"mender"sv, "tank"sv, "basic"sv};
constexpr std::array<EnemyList, 1> sig19 = {g19a};
constexpr std::array g21a = {"carrier"sv, "flying"sv};
constexpr std::array<EnemyList, 1> sig21 = {g21a};
constexpr std::array g26a = {"relay"sv, "flying"sv, "harrier"sv};
constexpr std::array g26b = {"relay"sv, "carrier"sv};
constexpr std::array<EnemyList, 2> sig26 = {g26a, g26b};
constexpr std::array g28a = {"shade"sv, "fast"sv};
constexpr std::array<EnemyList, 1> sig28 = {g28a};
constexpr std::array g34a = {"phantom"sv, "basic"sv, "fast"sv};
constexpr std::array<EnemyList, 1> sig34 = {g34a};
constexpr std::array g35a = {"mirage"sv, "flying"sv, "harrier"sv};
constexpr std::array<EnemyList, 1> sig35 = {g35a};
constexpr std::array g38a = {"corruptor"sv, "shielded"sv, "tank"sv};
constexpr std::array<EnemyList, 1> sig38 = {g38a};
constexpr std::array g40a = {"leech"sv, "fast"sv, "basic"sv};
constexpr std::array<EnemyList, 1> sig40 = {g40a};
constexpr std::array g44a = {"hive"sv, "flying"sv};
constexpr std::array g44b = {"hive"sv, "carrier"sv};
constexpr std::array g44c = {"hive"sv, "flying"sv, "carrier"sv};
constexpr std::array g44d = {"hive"sv, "bulwark"sv};
constexpr std::array<EnemyList, 4> sig44 = {g44a, g44b, g44c, g44d};
constexpr std::array g46a = {"bomber"sv, "relay"sv, "shielded"sv, "harrier"sv};
constexpr std::array<EnemyList, 1> sig46 = {g46a};
constexpr std::array g60a = {"bulwark"sv, "relay"sv, "tank"sv};
constexpr std::array g60b = {"flying"sv, "harrier"sv, "shielded"sv};
constexpr std::array g60c = {"carrier"sv, "bomber"sv, "fast"sv};
constexpr std::array<EnemyList, 3> sig60 = {g60a, g60b, g60c};

struct Override {
  std::int64_t level;
  LevelThemeID theme;
  std::span<const EnemyList> groups;
};

constexpr std::array<Override, 15> overrides = {{
    {16, 6, sig16}, {17, 3, sig17}, {19, 4, sig19}, {21, 7, sig21}, {26, 7, sig26},
    {28, 5, sig28}, {34, 5, sig34}, {35, 6, sig35}, {38, 4, sig38}, {40, 4, sig40},
    {44, 7, sig44}, {45, 9, {}},    {46, 7, sig46}, {50, 9, {}},    {60, 8, sig60},
}};

// The "Air Supremacy" variants.
constexpr std::array a29a = {"flying"sv, "harrier"sv};
constexpr std::array a29b = {"flying"sv, "harrier"sv, "relay"sv};
constexpr std::array a29c = {"carrier"sv, "flying"sv};
constexpr std::array a29d = {"shielded"sv, "tank"sv};
constexpr std::array<EnemyList, 4> air29 = {a29a, a29b, a29c, a29d};
constexpr std::array a42a = {"bulwark"sv, "flying"sv, "relay"sv};
constexpr std::array a42b = {"carrier"sv, "bulwark"sv, "flying"sv};
constexpr std::array a42c = {"shielded"sv, "tank"sv, "relay"sv};
constexpr std::array a42d = {"harrier"sv, "mirage"sv};
constexpr std::array<EnemyList, 4> air42 = {a42a, a42b, a42c, a42d};
constexpr std::array a55a = {"harrier"sv, "flying"sv, "relay"sv};
constexpr std::array a55b = {"bomber"sv, "relay"sv, "harrier"sv};
constexpr std::array a55c = {"carrier"sv, "bomber"sv, "flying"sv};
constexpr std::array a55d = {"shielded"sv, "tank"sv};
constexpr std::array a55e = {"mirage"sv, "harrier"sv};
constexpr std::array<EnemyList, 5> air55 = {a55a, a55b, a55c, a55d, a55e};
constexpr std::array a68a = {"mirage"sv, "harrier"sv, "flying"sv};
constexpr std::array a68b = {"relay"sv, "mirage"sv, "harrier"sv};
constexpr std::array a68c = {"carrier"sv, "bulwark"sv, "bomber"sv};
constexpr std::array a68d = {"shielded"sv, "tank"sv, "warden"sv};
constexpr std::array<EnemyList, 4> air68 = {a68a, a68b, a68c, a68d};

constexpr std::array<LevelThemeDef, 4> airThemes = {{
    {8, "Air Supremacy: Tracking", trackingFactions, 1, air29},
    {8, "Air Supremacy: Shield Wall", airFactions, 2, air42},
    {8, "Air Supremacy: Bombing Run", airFactions, 2, air55},
    {8, "Air Supremacy: Phase Net", airFactions, 2, air68},
}};

// The convergence levels 71 to 75.
constexpr std::array c71a = {"basic"sv, "fast"sv, "swarm"sv};
constexpr std::array c71b = {"tank"sv, "shielded"sv};
constexpr std::array c71c = {"commander"sv, "warden"sv};
constexpr std::array c71d = {"flying"sv, "harrier"sv};
constexpr std::array c71e = {"carrier"sv, "relay"sv};
constexpr std::array c71f = {"shade"sv, "phantom"sv};
constexpr std::array c71g = {"mender"sv, "leech"sv, "corruptor"sv};
constexpr std::array c71h = {"bomber"sv, "bulwark"sv, "mirage"sv, "hive"sv};
constexpr std::array<EnemyList, 8> conv71 = {c71a, c71b, c71c, c71d, c71e, c71f, c71g, c71h};
constexpr std::array c72a = {"shade"sv, "phantom"sv, "corruptor"sv, "leech"sv};
constexpr std::array c72b = {"flying"sv, "mirage"sv, "harrier"sv};
constexpr std::array c72c = {"carrier"sv, "relay"sv};
constexpr std::array c72d = {"tank"sv, "shielded"sv};
constexpr std::array c72e = {"basic"sv, "fast"sv, "swarm"sv, "spawner"sv};
constexpr std::array c72f = {"commander"sv, "warden"sv, "mender"sv};
constexpr std::array c72g = {"bulwark"sv, "bomber"sv, "hive"sv};
constexpr std::array<EnemyList, 7> conv72 = {c72a, c72b, c72c, c72d, c72e, c72f, c72g};
constexpr std::array c73a = {"tank"sv, "shielded"sv, "bulwark"sv};
constexpr std::array c73b = {"carrier"sv, "relay"sv, "bomber"sv, "hive"sv};
constexpr std::array c73c = {"flying"sv, "harrier"sv};
constexpr std::array c73d = {"basic"sv, "fast"sv, "commander"sv};
constexpr std::array c73e = {"swarm"sv, "spawner"sv};
constexpr std::array c73f = {"mender"sv, "warden"sv};
constexpr std::array c73g = {"shade"sv, "phantom"sv, "mirage"sv};
constexpr std::array c73h = {"corruptor"sv, "leech"sv};
constexpr std::array<EnemyList, 8> conv73 = {c73a, c73b, c73c, c73d, c73e, c73f, c73g, c73h};
constexpr std::array c74a = {"carrier"sv, "bulwark"sv, "relay"sv, "bomber"sv, "hive"sv};
constexpr std::array c74b = {"flying"sv, "harrier"sv, "mirage"sv};
constexpr std::array c74c = {"tank"sv, "shielded"sv, "warden"sv};
constexpr std::array c74d = {"basic"sv, "fast"sv, "commander"sv};
constexpr std::array c74e = {"swarm"sv, "spawner"sv};
constexpr std::array c74f = {"shade"sv, "phantom"sv};
constexpr std::array c74g = {"corruptor"sv, "leech"sv, "mender"sv};
constexpr std::array<EnemyList, 7> conv74 = {c74a, c74b, c74c, c74d, c74e, c74f, c74g};
constexpr std::array c75a = {"basic"sv, "fast"sv};
constexpr std::array c75b = {"swarm"sv, "spawner"sv};
constexpr std::array c75c = {"tank"sv, "shielded"sv};
constexpr std::array c75d = {"commander"sv, "warden"sv, "mender"sv};
constexpr std::array c75e = {"corruptor"sv, "leech"sv};
constexpr std::array c75f = {"shade"sv, "phantom"sv};
constexpr std::array c75g = {"flying"sv, "harrier"sv, "mirage"sv};
constexpr std::array c75h = {"carrier"sv, "relay"sv, "bulwark"sv, "bomber"sv, "hive"sv};
constexpr std::array<EnemyList, 8> conv75 = {c75a, c75b, c75c, c75d, c75e, c75f, c75g, c75h};

constexpr std::array<LevelThemeDef, 5> convergenceThemes = {{
    {10, "Convergence I: Pressure", everyFaction, 2, conv71},
    {10, "Convergence II: Sabotage", everyFaction, 2, conv72},
    {10, "Convergence III: Siege", everyFaction, 3, conv73},
    {10, "Convergence IV: Crossfire", everyFaction, 3, conv74},
    {10, "Final Convergence", everyFaction, 3, conv75},
}};

struct Band {
  std::int64_t start;
  std::span<const LevelThemeID> cycle;
};

constexpr std::array<LevelThemeID, 5> band16 = {1, 3, 2, 6, 4};
constexpr std::array<LevelThemeID, 5> band21 = {2, 7, 1, 3, 4};
constexpr std::array<LevelThemeID, 5> band28 = {5, 3, 2, 1, 7};
constexpr std::array<LevelThemeID, 5> band34 = {5, 6, 4, 3, 1};
constexpr std::array<LevelThemeID, 6> band42 = {8, 9, 4, 7, 5, 3};
constexpr std::array<LevelThemeID, 5> band50 = {9, 8, 5, 4, 3};
constexpr std::array<LevelThemeID, 5> band60 = {8, 9, 5, 7, 4};

// Latest band first: a level belongs to the first band that starts at or below it.
constexpr std::array<Band, 7> bands = {{
    {60, band60}, {50, band50}, {42, band42}, {34, band34}, {28, band28}, {21, band21}, {16, band16},
}};

constexpr std::array supportEnemies = {"commander"sv, "warden"sv, "mender"sv};

const LevelThemeDef& baseTheme(LevelThemeID id) {
  return baseThemes[static_cast<std::size_t>(id - 1)];
}

}  // namespace

LevelThemeDef mostlyAirThemeForLevel(std::int64_t level) {
  return airThemes[static_cast<std::size_t>((level - 29) / 13)];
}

LevelThemeDef themeFromCycle(std::int64_t level) {
  for (const Band& band : bands) {
    if (level < band.start) continue;
    auto length = static_cast<std::int64_t>(band.cycle.size());
    return baseTheme(band.cycle[static_cast<std::size_t>((level - band.start) % length)]);
  }
  return baseTheme(1);
}

LevelThemeDef LevelThemeForLevel(std::int64_t level) {
  if (level >= 71 && level <= 74) return convergenceThemes[static_cast<std::size_t>(level - 71)];
  if (level >= 29 && level <= 70 && (level - 29) % 13 == 0) return mostlyAirThemeForLevel(level);
  if (level == 75) return convergenceThemes[4];
  for (const Override& row : overrides) {
    if (row.level != level) continue;
    LevelThemeDef theme = baseTheme(row.theme);
    theme.SignatureGroups = row.groups;
    return theme;
  }
  return themeFromCycle(level);
}

bool themeAllowsFaction(const LevelThemeDef& theme, FactionID faction) {
  return std::ranges::find(theme.AllowedFactions, faction) != theme.AllowedFactions.end();
}

bool themeAllowsEnemy(std::int64_t level, std::string_view enemy, const LevelThemeDef& theme) {
  if (enemyIntroLevel(enemy) > level) return false;
  FactionID faction = enemyFaction(enemy);
  return faction != 0 && themeAllowsFaction(theme, faction);
}

bool isSupportEnemy(std::string_view enemy) {
  return std::ranges::find(supportEnemies, enemy) != supportEnemies.end();
}

std::vector<std::string_view> themedEnemyPool(std::int64_t level, const LevelThemeDef& theme) {
  std::vector<std::string_view> pool;
  for (std::string_view enemy : canonicalEnemyOrder()) {
    if (enemy == "boss" || isSupportEnemy(enemy)) continue;
    if (themeAllowsEnemy(level, enemy, theme)) pool.push_back(enemy);
  }
  return pool;
}

std::vector<std::string_view> themeSupportChoices(std::int64_t level, const LevelThemeDef& theme) {
  std::vector<std::string_view> choices;
  for (std::string_view enemy : supportEnemies) {
    if (themeAllowsEnemy(level, enemy, theme)) choices.push_back(enemy);
  }
  return choices;
}

std::vector<std::string_view> themedSupportPair(std::int64_t level, std::int64_t wave,
                                                const LevelThemeDef& theme) {
  std::vector<std::string_view> choices = themeSupportChoices(level, theme);
  auto n = static_cast<std::int64_t>(choices.size());
  if (n <= 1) return choices;
  seededRNG rng = newSeededRNG(level * 6100 + wave * 13);
  std::int64_t a = rng.Intn(n);
  std::int64_t b = (a + 1 + rng.Intn(n - 1)) % n;
  return {choices[static_cast<std::size_t>(a)], choices[static_cast<std::size_t>(b)]};
}

bool factionHasThemeWaveRoster(std::int64_t level, FactionID faction, const LevelThemeDef& theme) {
  auto [primary, secondary] = FactionEnemiesForLevel(faction, level);
  for (std::string_view enemy : primary) {
    if (!isSupportEnemy(enemy) && themeAllowsEnemy(level, enemy, theme)) return true;
  }
  return std::ranges::any_of(
      secondary, [&](std::string_view enemy) { return themeAllowsEnemy(level, enemy, theme); });
}

std::vector<FactionID> themedAvailableFactions(std::int64_t level, const LevelThemeDef& theme) {
  std::vector<FactionID> out;
  for (FactionID faction : AvailableFactions(level)) {
    if (themeAllowsFaction(theme, faction) && factionHasThemeWaveRoster(level, faction, theme)) {
      out.push_back(faction);
    }
  }
  return out;
}

}  // namespace lq::data
