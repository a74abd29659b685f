// Immediate vector shapes: the drawing vocabulary of every screen. Positions
// and sizes are reference pixels, multiplied by the layout scale; colours are
// straight (not premultiplied) 8-bit RGBA. Every shape is a few triangles
// over one shared white texture, drawn into the target at once. Game thread
// only: the filled glyphs share scratch lists.
#pragma once

#include <cstdint>
#include <span>

#include "engine/color.h"

namespace engine {
class Image;
struct Vertex;
}  // namespace engine

namespace lq::shapes {

using Color = engine::RGBA;

// The shared 3 × 3 white image every primitive samples at (1, 1), its
// middle texel, so nearest sampling never reads past it into a neighbour on
// the atlas. Made by InitRuntimePrimitives at start-up, or on first use.
engine::Image* WhiteTexture();
void InitRuntimePrimitives();

// A vertex in target pixels that samples the white texture, with the
// straight colour.
engine::Vertex WhiteVertex(double x, double y, Color c);
// Indexed triangles from the white texture with the default options.
void DrawWhiteTriangles(engine::Image* target, std::span<const engine::Vertex> vertices,
                        std::span<const uint32_t> indices);

void DrawRect(engine::Image* target, double x, double y, double w, double h, Color c);
// The same rectangle already in target pixels.
void DrawRectPhysical(engine::Image* target, double x, double y, double w, double h, Color c);
// A quad of the width centred on the segment; at least one target pixel wide.
// A zero-length segment draws nothing.
void DrawLine(engine::Image* target, double x1, double y1, double x2, double y2, double width, Color c);
// The same line, its colour fading from the start colour to the end colour.
void DrawGradientLine(engine::Image* target, double x1, double y1, double x2, double y2, double width, Color start,
                      Color end);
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
// The polygon's edges as lines; fewer than 3 sides draw nothing.
void DrawPolygonOutline(engine::Image* target, double x, double y, double radius, int sides, double rotation,
                        double width, Color c);
void DrawCircleFilled(engine::Image* target, double x, double y, double radius, Color c);
void DrawCircleOutline(engine::Image* target, double x, double y, double radius, double width, Color c);
// A w × h rectangle centred on (x, y), turned by rotation about its centre.
void DrawRectangleCenteredFilled(engine::Image* target, double x, double y, double w, double h, double rotation,
                                 Color c);
void DrawRectangleCenteredOutline(engine::Image* target, double x, double y, double w, double h, double rotation,
                                  double width, Color c);
// A star of 2 to 16 points, the first point at the rotation angle, notches
// at the inner radius halfway between.
void DrawStar(engine::Image* target, double x, double y, double outerRadius, double innerRadius, int points,
              double rotation, Color c);
void DrawStarOutline(engine::Image* target, double x, double y, double outerRadius, double innerRadius, int points,
                     double rotation, double width, Color c);
// A lens between tips at ±size along the rotation, bulging 0.55 × size.
void DrawLensFilled(engine::Image* target, double x, double y, double size, double rotation, Color c);
void DrawLensOutline(engine::Image* target, double x, double y, double size, double rotation, double width, Color c);
// A crescent of radius size opening towards the rotation.
void DrawCrescentFilled(engine::Image* target, double x, double y, double size, double rotation, Color c);
void DrawCrescentOutline(engine::Image* target, double x, double y, double size, double rotation, double width,
                         Color c);

}  // namespace lq::shapes
