// Archetype waves: a generated campaign wave (level 16 on) without a faction
// is built from one of 27 authored archetypes that fits the level's theme,
// preferring those that feature the enemy the level introduces.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "internal/data/factions.h"
#include "internal/data/waves.h"

namespace lq::data {

struct WaveArchetype {
  std::string_view Name;  // for people reading the table; the generator ignores it
  EnemyList Members;      // three or four, in authored order
  std::int64_t MinLevel = 0;
  std::span<const FactionID> Factions;  // all must be allowed by the theme
};

// The 27 archetypes in the order the generator scans them.
std::span<const WaveArchetype> waveArchetypes();

// Count factor of dangerous kinds in an archetype wave; 1.0 for the rest.
double archetypeThreatScale(std::string_view enemy);

// The spawn groups of an archetype wave of a level from 16 on.
std::vector<WaveSpawn> generateArchetypeWave(std::int64_t level, std::int64_t wave,
                                             std::int64_t waveCount, double intensity);

}  // namespace lq::data
