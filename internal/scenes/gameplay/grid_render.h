// The battlefield lattice: thin lines every 80 reference pixels whose
// spacing and scroll are snapped to whole physical pixels, so the grid stays
// crisp at any layout scale while its horizontal lines drift upwards.
#pragma once

#include <cstdint>

#include "engine/image.h"

namespace lq::gameplay {

inline constexpr double kGridSpacing = 80;

// v snapped to the physical pixel grid of the layout scale.
double snapGridDrawCoord(double v);
// The spacing in whole physical pixels, at least 1; a scale of 0 or less
// counts as 1.
std::int64_t gameplayGridPhysicalSpacing(double scale, double spacing);
// The scroll offset in whole physical pixels, in [0, physical spacing).
std::int64_t gameplayGridPhysicalOffset(double scale, double offset, double spacing);
// Lines 2 physical pixels wide over the whole target, in the colour at half
// its alpha: vertical lines fixed, horizontal lines moved up by the offset.
void drawGameplayGridIOS(engine::Image* target, double spacing, double offset, std::uint8_t r, std::uint8_t g,
                         std::uint8_t b, std::uint8_t a);

}  // namespace lq::gameplay
