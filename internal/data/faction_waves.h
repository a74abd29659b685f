// Faction waves: a generated campaign wave whose level's faction schedule
// names a primary faction is built in blocks that follow one another in time:
// the primary faction, an optional second and third faction, a pick of the
// primary faction's lent members, on the final theme one more themed pick,
// an escort, a boss, and last the theme's signature groups.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "internal/data/factions.h"
#include "internal/data/waves.h"

namespace lq::data {

// Multiplier of a faction's base count.
double factionDifficultyMult(FactionID faction);

// Count factor of dangerous kinds in a faction block; 1.0 for the rest.
double factionThreatScale(std::string_view enemy);

// The support enemy a faction prefers behind its escort, or empty.
std::string_view factionPreferredSupport(FactionID faction);

std::vector<WaveSpawn> generateFactionWave(FactionID faction, std::int64_t level, std::int64_t wave,
                                           std::int64_t waveCount, double intensity);

}  // namespace lq::data
