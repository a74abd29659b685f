// One shape kind at a time, immediately: the vocabulary towers, enemies,
// projectiles and icons share. Size is the radius of the polygon or glyph.
#pragma once

#include "internal/render/shapes/shapes.h"
#include "internal/shapetype/shapetype.h"

namespace lq::shapes {

// Kinds 0 to 27 filled or as an outline of the line width; 28 to 33 draw
// their music icon either way; other kinds draw nothing.
void DrawShape(engine::Image* target, shapetype::ShapeType kind, double x, double y, double size, double rotation,
               Color c, bool filled, double lineWidth);

// Two glow layers in the glow colour's R, G, B, then the core in the colour.
// Filled: sizes size + 6 (alpha 35), size + 3 (alpha 60), size. Outline:
// size + 5 (alpha 35, width 4), size + 2 (alpha 60, width 3), size (width 2).
void DrawGlowShape(engine::Image* target, shapetype::ShapeType kind, double x, double y, double size,
                   double rotation, Color c, bool filled, Color glow);

}  // namespace lq::shapes
