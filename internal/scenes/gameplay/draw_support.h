// Small helpers every battlefield layer shares: colours from content records
// into the drawing vocabulary's type, and alphas computed in floating point
// truncated into their byte.
#pragma once

#include <algorithm>
#include <cstdint>

#include "internal/data/types.h"
#include "internal/render/shapes/shapes.h"

namespace lq::gameplay {

// v truncated toward zero into a byte (0 below, 255 above).
inline std::uint8_t toByte(double v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0)); }

inline shapes::Color toColor(data::RGBA c) { return {c.R, c.G, c.B, c.A}; }
inline shapes::Color rgbWithAlpha(data::RGBA c, double a) { return {c.R, c.G, c.B, toByte(a)}; }
inline shapes::Color rgbWithAlpha(shapes::Color c, double a) { return {c.R, c.G, c.B, toByte(a)}; }

}  // namespace lq::gameplay
