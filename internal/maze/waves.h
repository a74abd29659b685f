// The waves of maze stages: a campaign maze stage's list, built from its map's
// wave count and difficulty, and the endless waves that follow it. Nothing is
// random: the same inputs give the same waves everywhere.
#pragma once

#include <cstdint>
#include <vector>

#include "internal/data/waves.h"

namespace lq::maze {

// The map's Waves waves scaled by its Difficulty; none outside 1 to 30.
std::vector<data::WaveDef> GetMazeWaves(std::int64_t mapNumber);
// Wave w of a list of t waves at difficulty d.
data::WaveDef buildMazeWave(std::int64_t w, std::int64_t t, double d);

// Twenty enemy kinds and three boss groups: the least storage the endless
// generator accepts. One wave holds at most 22 groups.
inline constexpr std::int64_t MazeEndlessWaveSpawnCapacity = 23;

// Writes endless wave w (after a list of n waves, at map difficulty d) into
// `wave`, whose Spawns storage must already have a capacity of at least
// MazeEndlessWaveSpawnCapacity: its earlier contents are replaced from the
// first element on. Answers false, leaving an empty wave (number 0, no
// groups, bonus 0) with its storage kept, when the capacity is smaller.
// Allocates nothing. Every 50th wave's boss is the "rogue_protocol" marker,
// which the encounter replaces by the boss it prepared.
bool GenerateMazeEndlessWaveInto(data::WaveDef& wave, std::int64_t w, std::int64_t n, double d);
// The allocating form, with storage of its own.
data::WaveDef GenerateMazeEndlessWave(std::int64_t w, std::int64_t n, double d);

}  // namespace lq::maze
