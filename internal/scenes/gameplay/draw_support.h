// Small helpers every battlefield layer shares: colours from content records
// into the drawing vocabulary's type, and alphas computed in floating point
// truncated into their byte.
#pragma once

#include <algorithm>
#include <cstdint>

#include "engine/image.h"
#include "internal/data/types.h"
#include "internal/render/shapes/shapes.h"

namespace lq::gameplay {

// v truncated toward zero into a byte (0 below, 255 above).
inline std::uint8_t toByte(double v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0)); }

inline shapes::Color toColor(data::RGBA c) { return {c.R, c.G, c.B, c.A}; }
inline shapes::Color rgbWithAlpha(data::RGBA c, double a) { return {c.R, c.G, c.B, toByte(a)}; }
inline shapes::Color rgbWithAlpha(shapes::Color c, double a) { return {c.R, c.G, c.B, toByte(a)}; }

// A body of a shape kind (0 triangle, 1 square, 2 pentagon, 3 hexagon,
// 4 heptagon, 5 star, 6 circle, 7 diamond, 8 rectangle 2:1), filled, until
// the shape vocabulary's own shape kinds are in.
void drawShapeKind(engine::Image* target, std::int64_t kind, double x, double y, double size, double rotation,
                   shapes::Color c);

}  // namespace lq::gameplay
