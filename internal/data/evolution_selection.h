// The evolution path a synergy hands out the first time it reaches its top
// level.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace lq::data {

struct EvolutionRecommendation {
  std::string_view PathID;  // the synergy's ID and "_a" or "_b"
};

// The recommendation for a synergy, or nothing for an unknown ID.
std::optional<EvolutionRecommendation> GetEvolutionRecommendation(std::string_view synergyID);

// One per synergy: the room the save keeps for recorded crossings.
std::int64_t EvolutionRecommendationCount();

}  // namespace lq::data
