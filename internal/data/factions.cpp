#include "internal/data/factions.h"

#include <algorithm>
#include <array>

namespace lq::data {
namespace {

using namespace std::string_view_literals;

constexpr std::array assaultPrimary = {"basic"sv, "fast"sv, "commander"sv};
constexpr std::array assaultSecondary = {"swarm"sv};
constexpr std::array broodPrimary = {"swarm"sv, "spawner"sv};
constexpr std::array broodSecondary = {"basic"sv};
constexpr std::array vanguardPrimary = {"tank"sv, "shielded"sv, "warden"sv};
constexpr std::array vanguardSecondary = {"basic"sv};
constexpr std::array attritionPrimary = {"mender"sv, "leech"sv, "corruptor"sv};
constexpr std::array attritionSecondary = {"shielded"sv};
constexpr std::array shadowPrimary = {"shade"sv, "phantom"sv};
constexpr std::array shadowSecondary = {"fast"sv};
constexpr std::array skirmishPrimary = {"flying"sv, "harrier"sv, "mirage"sv};
constexpr std::array skirmishSecondary = {"fast"sv};
constexpr std::array siegePrimary = {"carrier"sv, "relay"sv, "bulwark"sv, "bomber"sv, "hive"sv};
constexpr std::array siegeSecondary = {"tank"sv};

constexpr std::array<FactionDef, 7> factions = {{
    {1, "Assault", assaultPrimary, assaultSecondary, 16},
    {2, "Brood", broodPrimary, broodSecondary, 16},
    {3, "Vanguard", vanguardPrimary, vanguardSecondary, 17},
    {4, "Attrition", attritionPrimary, attritionSecondary, 19},
    {5, "Shadow", shadowPrimary, shadowSecondary, 28},
    {6, "Skirmish Air", skirmishPrimary, skirmishSecondary, 16},
    {7, "Siege Air", siegePrimary, siegeSecondary, 21},
}};

struct IntroLevel {
  std::string_view enemy;
  std::int64_t level;
};

constexpr std::array<IntroLevel, 22> introLevels = {{
    {"basic", 1},      {"fast", 2},       {"swarm", 3},     {"tank", 4},
    {"shielded", 5},   {"spawner", 6},    {"boss", 7},      {"flying", 8},
    {"commander", 16}, {"harrier", 16},   {"warden", 17},   {"mender", 19},
    {"carrier", 21},   {"relay", 26},     {"shade", 28},    {"phantom", 34},
    {"mirage", 35},    {"corruptor", 38}, {"leech", 40},    {"bulwark", 42},
    {"hive", 44},      {"bomber", 46},
}};

constexpr std::array canonicalOrder = {
    "basic"sv,   "fast"sv,    "tank"sv,    "swarm"sv,   "shielded"sv, "spawner"sv,
    "boss"sv,    "flying"sv,  "harrier"sv, "commander"sv, "warden"sv, "mender"sv,
    "carrier"sv, "relay"sv,   "shade"sv,   "hive"sv,    "phantom"sv,  "mirage"sv,
    "corruptor"sv, "leech"sv, "bulwark"sv, "bomber"sv,
};

constexpr std::int64_t notIntroduced = 99;

std::vector<std::string_view> introducedMembers(EnemyList members, std::int64_t level) {
  std::vector<std::string_view> out;
  for (std::string_view enemy : members) {
    if (enemyIntroLevel(enemy) <= level) out.push_back(enemy);
  }
  return out;
}

}  // namespace

std::span<const FactionDef> FactionDefs() { return factions; }

const FactionDef* factionDef(FactionID id) {
  if (id < 1 || id > static_cast<FactionID>(factions.size())) return nullptr;
  return &factions[static_cast<std::size_t>(id - 1)];
}

FactionID enemyFaction(std::string_view enemy) {
  for (const FactionDef& faction : factions) {
    if (std::ranges::find(faction.Primary, enemy) != faction.Primary.end()) return faction.ID;
  }
  return 0;
}

std::int64_t enemyIntroLevel(std::string_view enemy) {
  for (const IntroLevel& row : introLevels) {
    if (row.enemy == enemy) return row.level;
  }
  return notIntroduced;
}

EnemyList canonicalEnemyOrder() { return canonicalOrder; }

std::string_view introEnemyForLevel(std::int64_t level) {
  for (std::string_view enemy : canonicalOrder) {
    if (enemyIntroLevel(enemy) == level) return enemy;
  }
  return {};
}

std::vector<FactionID> AvailableFactions(std::int64_t level) {
  std::vector<FactionID> out;
  for (const FactionDef& faction : factions) {
    if (faction.MinLevel > level) continue;
    bool fielded = std::ranges::any_of(
        faction.Primary, [&](std::string_view enemy) { return enemyIntroLevel(enemy) <= level; });
    if (fielded) out.push_back(faction.ID);
  }
  return out;
}

std::pair<std::vector<std::string_view>, std::vector<std::string_view>> FactionEnemiesForLevel(
    FactionID faction, std::int64_t level) {
  const FactionDef* def = factionDef(faction);
  if (def == nullptr) return {};
  return {introducedMembers(def->Primary, level), introducedMembers(def->Secondary, level)};
}

}  // namespace lq::data
