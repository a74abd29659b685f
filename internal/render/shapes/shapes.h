// Immediate vector shapes: the drawing vocabulary of every screen. Positions
// and sizes are reference pixels, multiplied by the layout scale; colours are
// straight (not premultiplied) 8-bit RGBA. Every shape is a few triangles
// over one shared white texture, drawn into the target at once.
#pragma once

#include <cstdint>

#include "engine/color.h"

namespace engine {
class Image;
}

namespace lq::shapes {

using Color = engine::RGBA;

void DrawRect(engine::Image* target, double x, double y, double w, double h, Color c);
// The same rectangle already in target pixels.
void DrawRectPhysical(engine::Image* target, double x, double y, double w, double h, Color c);
// A quad of the width centred on the segment; at least one target pixel wide.
// A zero-length segment draws nothing.
void DrawLine(engine::Image* target, double x1, double y1, double x2, double y2, double width, Color c);
// Four lines along the edges, clockwise from the top-left corner.
void DrawRectOutline(engine::Image* target, double x, double y, double w, double h, double width, Color c);
// Corner colours interpolated bilinearly over two triangles.
void DrawGradientRect(engine::Image* target, double x, double y, double w, double h, Color topLeft, Color topRight,
                      Color bottomLeft, Color bottomRight);
void DrawTriangleFilled(engine::Image* target, double x1, double y1, double x2, double y2, double x3, double y3,
                        Color c);
// A regular polygon of 3 to 64 sides as a fan; corner i lies at angle
// rotation + 2πi/sides. Other side counts draw nothing.
void DrawFilledPolygon(engine::Image* target, double x, double y, double radius, int sides, double rotation, Color c);
// The polygon's edges as lines; fewer than 3 (or more than 64) sides draw nothing.
void DrawPolygonOutline(engine::Image* target, double x, double y, double radius, int sides, double rotation,
                        double width, Color c);
void DrawCircleFilled(engine::Image* target, double x, double y, double radius, Color c);
void DrawCircleOutline(engine::Image* target, double x, double y, double radius, double width, Color c);

}  // namespace lq::shapes
