// What the content catalogue can add to a profile's progress maps during
// play: the entry counts that bound the room reserved before an encounter.
#pragma once

#include <cstdint>

namespace lq::save {

struct ProgressCatalogueSizes {
  std::int64_t mazeBosses = 0;
  std::int64_t transmissions = 0;
  std::int64_t synergies = 0;
  std::int64_t musicTracks = 0;
  std::int64_t heroes = 0;
  std::int64_t starUpgrades = 0;
  std::int64_t levels = 0;
  std::int64_t evolutionRecommendations = 0;
};

// The sizes of the catalogue as built (data::Init).
ProgressCatalogueSizes progressCatalogueSizes();

}  // namespace lq::save
