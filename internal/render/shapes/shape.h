// Shape kinds drawn from the primitives: the regular polygons among the
// kinds of towers, enemies and icons. Kinds with glyphs of their own (star,
// rectangle, airfoil, cross and the rest) are drawn by the shape renderer
// that owns those glyphs; here they draw nothing.
#pragma once

#include "internal/render/shapes/shapes.h"

namespace lq::shapes {

enum ShapeKind : int {
  Triangle = 0,
  Square = 1,
  Pentagon = 2,
  Hexagon = 3,
  Heptagon = 4,
  Circle = 6,
  Diamond = 7,
  Octagon = 10,
};

// One shape kind centred on (x, y), filled or outlined.
void DrawShape(engine::Image* target, int kind, double x, double y, double size, double rotation, Color c,
               bool filled, double lineWidth);
// Two glow layers in the glow colour, then the shape: filled at sizes + 6
// (alpha 35), + 3 (alpha 60); outlined at + 5 (alpha 35, width 4), + 2
// (alpha 60, width 3), then the shape at width 2.
void DrawGlowShape(engine::Image* target, int kind, double x, double y, double size, double rotation, Color c,
                   bool filled, Color glow);

}  // namespace lq::shapes
