#include "internal/scenes/gameplay/encounter_end.h"

#include <algorithm>

namespace lq::gameplay {

std::int64_t starsForLives(std::int64_t lives, std::int64_t startingLives) {
  const std::int64_t lost = startingLives - lives;
  if (lost == 0) return 3;
  if (lost <= 2) return 2;
  return 1;
}

std::int64_t endlessDefeatCrystals(std::int64_t wavesStarted, std::int64_t authoredWaves,
                                   std::int64_t level) {
  return 3 * std::max<std::int64_t>(0, wavesStarted - authoredWaves) + level / 5 + 5;
}

std::int64_t victoryTrack(std::int64_t level) {
  if (level == 75) return 0;
  if (level == 30) return 15;
  if (level == 15) return 14;
  return 13;
}

}  // namespace lq::gameplay
