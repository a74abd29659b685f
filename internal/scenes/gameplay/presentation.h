// The player's presentation preset and what the battlefield's readability
// follows from it. 0 custom, 1 tactical (combat clarity), 2 cinematic
// (visual impact); any other stored value reads as custom.
#pragma once

#include <cstdint>

#include "internal/data/types.h"

namespace lq::gameplay {

inline constexpr std::int64_t kPresetCustom = 0;
inline constexpr std::int64_t kPresetTactical = 1;
inline constexpr std::int64_t kPresetCinematic = 2;

// The warm tint laid over route ribbons and whether bodies glow.
struct ReadabilityStyle {
  data::RGBA Tint;
  bool Glow = false;

  friend bool operator==(const ReadabilityStyle&, const ReadabilityStyle&) = default;
};

ReadabilityStyle battlefieldReadabilityStyleForPreset(std::int64_t preset);

}  // namespace lq::gameplay
