// Endless waves: wave w of an open-ended run (endless mode, daily trial, and
// escalation beyond its level's list), a pure function of the wave number,
// the base wave count n (the level's authored wave count), the run's seed and,
// on every 50th wave, the procedural boss. Everything scales with the number
// of waves past n.
#pragma once

#include <cstdint>

#include "internal/data/enemies.h"
#include "internal/data/waves.h"

namespace lq::data {

// The most spawn groups one endless wave has (17 enemy kinds, two six-group
// formations and the boss), and so the least storage the generator accepts.
inline constexpr std::int64_t EndlessWaveSpawnCapacity = 30;

// Wave 50, 100, 150, ... brings a procedural boss.
bool isEndlessBossWave(std::int64_t w);

// Writes wave w into `wave`, whose Spawns storage must already have a
// capacity of at least EndlessWaveSpawnCapacity: its earlier contents are
// replaced from the first element on and the wave's fields are set. A boss
// wave needs `boss`, of which only the ID is read. Answers false, leaving an
// empty wave (number 0, no groups, bonus 0) with its storage kept, when the
// capacity is smaller or a boss wave comes without a boss.
//
// Allocates nothing, except that copying a boss ID longer than a string's
// inline room (15 bytes) into its group allocates that text.
bool GenerateEndlessWaveInto(WaveDef& wave, std::int64_t w, std::int64_t n, std::int64_t seed,
                             const EnemyDef* boss);

// The allocating form: reserves the storage itself and, on a boss wave,
// generates the procedural boss and registers it in the enemy table under its
// ID, replacing an earlier boss with that ID. Game thread only (the enemy
// table has no lock).
WaveDef GenerateEndlessWave(std::int64_t w, std::int64_t n, std::int64_t seed);

}  // namespace lq::data
