// Playing a stage in a test as a player would: where to put a tower so it
// covers the most of the route.
#pragma once

#include <cstdint>

#include "internal/geom/geom.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay::testing {

// The free spot on a 40-unit lattice that sees the most route within 200.
inline geom::Vec2 coveringSpot(Scene& s) {
  geom::Vec2 best{};
  std::int64_t bestSeen = -1;
  for (double y = 90; y <= 1040; y += 40) {
    for (double x = 320; x <= 1880; x += 40) {
      if (!s.canPlaceTowerForPlayer(x, y, 0)) continue;
      std::int64_t seen = 0;
      for (const auto& route : s.paths) {
        for (const geom::Vec2& p : route) seen += p.DistanceSq({x, y}) <= 200 * 200;
      }
      if (seen > bestSeen) {
        bestSeen = seen;
        best = {x, y};
      }
    }
  }
  return best;
}

}  // namespace lq::gameplay::testing
