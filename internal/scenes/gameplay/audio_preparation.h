// The music an encounter may switch to during the stage, readied at entry so
// that a boss, defeat or victory theme starts without a stall.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "internal/scenes/gameplay/roles.h"

namespace lq::gameplay {

struct EncounterMusic {
  std::array<MusicTrack, 4> tracks{};
  std::size_t count = 0;
  std::span<const MusicTrack> List() const { return {tracks.data(), count}; }
};

// The boss, defeat and victory tracks of a level, plus the default victory
// theme in versus. Looks only at the level number.
EncounterMusic encounterMusicExtras(std::int64_t level, bool versus);

}  // namespace lq::gameplay
