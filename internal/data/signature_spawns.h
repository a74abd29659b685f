// Theme signature spawns: a themed level places each of its signature groups
// on one wave, spread evenly from a quarter of the way in (wave 3 at the
// earliest) to three waves before the end, and adds the group's members that
// the wave does not field yet, with an escort in front of support enemies.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "internal/data/waves.h"

namespace lq::data {

// How many of the enemy a signature group spawns.
std::int64_t signatureSpawnCount(std::string_view enemy);

// Seconds between its spawns, by the enemy's speed; 0.7 without a definition.
double signatureSpawnDelay(std::string_view enemy);

// The wave (from 1) that receives group i of n on a level of waveCount waves.
std::int64_t signatureGroupWave(std::int64_t i, std::int64_t n, std::int64_t waveCount);

// Appends to spawns the first of the level's signature groups that falls on
// this wave, if any; the entries already there stay as they are.
void injectThemeSignatureSpawns(std::vector<WaveSpawn>& spawns, std::int64_t level,
                                std::int64_t wave, std::int64_t waveCount);

}  // namespace lq::data
