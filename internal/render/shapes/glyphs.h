// The named glyphs of towers, enemies and projectiles (kinds 9 to 22) and the
// six music icons (28 to 33), each built from the primitives.
#pragma once

#include "internal/render/shapes/shapes.h"
#include "internal/shapetype/shapetype.h"

namespace lq::shapes {

// Kinds 9 to 22, filled or as an outline of the width; others draw nothing.
void DrawNamedGlyph(engine::Image* target, shapetype::ShapeType kind, double x, double y, double size,
                    double rotation, Color c, bool filled, double width);
// Kinds 28 to 33; their strokes follow the size.
void DrawMusicIcon(engine::Image* target, shapetype::ShapeType kind, double x, double y, double size,
                   double rotation, Color c);

}  // namespace lq::shapes
