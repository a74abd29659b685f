// The cores' look follows the lives left: how much of the starting lives
// remains, how many were lost, and how bright the beacon burns.
#pragma once

#include <cstdint>

#include "internal/data/types.h"

namespace lq::gameplay {

struct CoreIntegrity {
  double Fraction = 0;  // lives left of the maximum, in [0, 1]
  std::int64_t LivesLost = 0;
  double Brightness = 0;  // 1.0, 0.86, 0.68 or 0.5 as the fraction falls
};

// The maximum is the starting lives, or the larger of the lives and 20 for
// an encounter without a start value.
CoreIntegrity coreIntegrityVisualState(std::int64_t lives, std::int64_t startingLives);

// Cyan-blue at full integrity, red at none.
data::RGBA coreColorForIntegrity(double fraction);
// Green above 60 %, orange above 30 %, red below.
data::RGBA coreBarFillColor(double fraction);

struct BarRect {
  double X = 0, Y = 0, W = 0, H = 0;

  friend bool operator==(const BarRect&, const BarRect&) = default;
};

// A 52 × 6 bar (narrower in a narrower area) centred under the core, or
// above it when it would end below the area, clamped into the area.
BarRect layoutCoreHealthBar(double coreX, double coreY, double minX, double minY, double maxX, double maxY);

}  // namespace lq::gameplay
