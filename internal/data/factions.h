// The seven enemy factions, the faction each enemy kind belongs to, the
// campaign level at which each enemy kind is first fielded, and what a level
// can field of each faction. All of it is fixed content: constant tables,
// read by key, that the networked match's content hash also covers.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace lq::data {

// 1 to 7; 0 means no faction.
using FactionID = std::int64_t;

// A list of enemy identifiers inside the fixed tables.
using EnemyList = std::span<const std::string_view>;

struct FactionDef {
  FactionID ID = 0;
  std::string_view Name;
  EnemyList Primary;    // the faction's own members
  EnemyList Secondary;  // members lent from elsewhere
  std::int64_t MinLevel = 0;
};

// The faction table in ID order (1 to 7).
std::span<const FactionDef> FactionDefs();

// The faction with this ID, or nullptr.
const FactionDef* factionDef(FactionID id);

// The faction whose Primary list holds the enemy; 0 for "boss" and every
// identifier outside the table. Secondary memberships do not count.
FactionID enemyFaction(std::string_view enemy);

// The campaign level that first fields the enemy; 99 for identifiers outside
// the table (campaign bosses, the empty string).
std::int64_t enemyIntroLevel(std::string_view enemy);

// The 22 enemy kinds in their canonical order.
EnemyList canonicalEnemyOrder();

// The first enemy of the canonical order introduced at exactly this level,
// or the empty string.
std::string_view introEnemyForLevel(std::int64_t level);

// Factions whose MinLevel has been reached and which have at least one
// introduced Primary member, in ascending ID order.
std::vector<FactionID> AvailableFactions(std::int64_t level);

// The faction's Primary and Secondary members already introduced at the
// level, each in table order; two empty lists for an unknown faction.
std::pair<std::vector<std::string_view>, std::vector<std::string_view>> FactionEnemiesForLevel(
    FactionID faction, std::int64_t level);

}  // namespace lq::data
