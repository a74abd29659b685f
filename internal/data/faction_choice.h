// Which factions a generated campaign wave mixes: from level 16 on a wave may
// be a faction wave (primary faction), from 45 on mix in a secondary faction
// and from 60 on a tertiary one. Each choice draws from its own generator
// seeded with the level and wave, so it is the same on every run.
#pragma once

#include <cstdint>

#include "internal/data/factions.h"

namespace lq::data {

// The chance that a wave of the level is a faction wave.
double factionWaveChance(std::int64_t level);

// The wave's primary faction; 0 when it is not a faction wave (always below
// level 16). The wave count is accepted and not used.
FactionID FactionForWave(std::int64_t level, std::int64_t wave, std::int64_t waveCount);

// A second faction for a faction wave, different from the primary; 0 for none.
FactionID SecondaryFactionForWave(std::int64_t level, std::int64_t wave, std::int64_t waveCount);

// A third faction for a wave with primary and secondary factions; 0 for none.
FactionID TertiaryFactionForWave(std::int64_t level, std::int64_t wave, std::int64_t waveCount);

}  // namespace lq::data
