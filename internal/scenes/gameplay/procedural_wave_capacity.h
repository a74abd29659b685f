// Storage for the waves an encounter generates while it runs (endless, daily
// trial, escalation, custom endless, the marker bosses of authored lists):
// one reusable spawn-group buffer, the procedural bosses of the waves to come,
// and the wave-number and "WAVE n CLEAR" texts, all prepared at stage entry
// from the capacity plan. Once the freeze is armed a wave outside what was
// prepared is refused and counted instead of allocated.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "internal/data/enemies.h"

namespace lq::gameplay {

// A procedural boss prepared for one wave.
struct proceduralBossDefSlot {
  std::int64_t waveNum = 0;
  std::int64_t seed = 0;
  std::shared_ptr<const data::EnemyDef> def;
};

// The spawn-group id that stands for the procedural boss of its wave.
inline constexpr std::string_view kProceduralBossMarker = "rogue_protocol";

// The seed of the boss an authored wave's marker group calls up:
// w × 25214903917 + the simulation seed, wrapping.
std::int64_t markerBossSeed(std::int64_t waveNum, std::int64_t simSeed);

// Bytes of one prepared wave-number text and of one clear text.
inline constexpr std::size_t kWaveLabelBytes = 20;
inline constexpr std::size_t kWaveClearLabelBytes = 32;

}  // namespace lq::gameplay
