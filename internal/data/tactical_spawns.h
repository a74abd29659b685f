// The tactical shape that generated waves share: an order of enemy kinds
// (armour first, supports, hives and bombers last), a role per kind that sets
// when its groups start, escorts in front of support enemies, and the fixed
// six-group formation of late endless waves. Pure functions, no randomness.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "internal/data/enemies.h"
#include "internal/data/waves.h"

namespace lq::data {

// 0 armour, 1 line (and anything unlisted), 2 fast and air, 3 support and
// disruption, 4 bombers.
using tacticalSpawnRole = std::int64_t;

// Lower goes first; 999 for "boss", campaign bosses and unknown identifiers.
std::int64_t tacticalEnemyPriority(std::string_view id);

tacticalSpawnRole tacticalRoleForEnemy(std::string_view id);

// Seconds into the wave at which the first group of the role starts, at the
// wave's progress through its level (0 to 1). Roles above 3 count as role 4.
double tacticalStartBaseForRole(tacticalSpawnRole role, double progress);

// Seconds between successive groups of the same role in one wave.
double tacticalSpacingForRole(tacticalSpawnRole role);

// Start of a group of the enemy when `slot` groups of its role came before it
// in this wave.
double tacticalStartOffset(std::string_view id, double progress, std::int64_t slot);

// Seconds between two spawns of a generated group at the wave's intensity, by
// the enemy's speed: closer for fast kinds (120 or more), wider for slow ones
// (50 or less), at a medium pace otherwise and for an enemy without a
// definition (def null); never below 0.08.
double groupDelay(const EnemyDef* def, double intensity);

// Distinct identifiers (first occurrence kept), stably sorted by priority.
std::vector<std::string_view> orderedTacticalEnemies(std::span<const std::string_view> ids);

// The enemy kind that escorts supports on a level's wave.
std::string_view escortTypeForLevel(std::int64_t level, std::int64_t wave);

// Appends an escort group (3 per support, between 3 and 10 of them) starting
// at `start`, then each support with a positive count 2 s later in
// half-second steps by its index. counts needs one entry per support.
// Allocates nothing when the list has room.
void appendEscortGroup(std::vector<WaveSpawn>& spawns, std::int64_t level, std::int64_t wave,
                       std::span<const std::string_view> supports,
                       std::span<const std::int64_t> counts, double start);

// Appends the six-group formation (tank, shielded, fast, commander, warden,
// mender) relative to `start`. Allocates nothing when the list has room.
void appendSextetGroup(std::vector<WaveSpawn>& spawns, double start);

}  // namespace lq::data
