// The five hero towers' glyphs (kinds 23 to 27), filled and outlined.
#pragma once

#include "internal/render/shapes/shapes.h"

namespace lq::shapes {

void DrawBatonFilled(engine::Image* t, double x, double y, double size, double rotation, Color c);
void DrawBatonOutline(engine::Image* t, double x, double y, double size, double rotation, Color c, double w);
void DrawSnowflakeFilled(engine::Image* t, double x, double y, double size, double rotation, Color c);
void DrawSnowflakeOutline(engine::Image* t, double x, double y, double size, double rotation, Color c, double w);
// The inner disc takes the colour's R, G and B divided by 3.
void DrawCrosshairFilled(engine::Image* t, double x, double y, double size, double rotation, Color c);
void DrawCrosshairOutline(engine::Image* t, double x, double y, double size, double rotation, Color c, double w);
// A trapezoid opening along the rotation; the filled form is one draw.
void DrawAmplifierFilled(engine::Image* t, double x, double y, double size, double rotation, Color c);
void DrawAmplifierOutline(engine::Image* t, double x, double y, double size, double rotation, Color c, double w);
// A disc with four spiral arms of 8 segments each.
void DrawMaelstromFilled(engine::Image* t, double x, double y, double size, double rotation, Color c);
void DrawMaelstromOutline(engine::Image* t, double x, double y, double size, double rotation, Color c, double w);

}  // namespace lq::shapes
