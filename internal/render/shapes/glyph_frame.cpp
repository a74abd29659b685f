#include "internal/render/shapes/glyph_frame.h"

#include "engine/image.h"
#include "internal/gscale/gscale.h"
#include "internal/render/shapes/tables.h"

namespace lq::shapes {

void GlyphFrame::fill(engine::Image* target, std::span<const GlyphPoint> points, std::span<const uint32_t> triangles,
                      Color c) const {
  auto& scratch = tables().polygon;
  if (points.size() > scratch.vertices.size() || triangles.size() > scratch.indices.size()) return;
  for (size_t i = 0; i < points.size(); ++i) {
    const Placed p = at(points[i]);
    scratch.vertices[i] = WhiteVertex(gscale::S(p.x), gscale::S(p.y), c);
  }
  std::copy(triangles.begin(), triangles.end(), scratch.indices.begin());
  DrawWhiteTriangles(target, std::span(scratch.vertices).first(points.size()),
                     std::span(scratch.indices).first(triangles.size()));
}

void GlyphFrame::strokeClosed(engine::Image* target, std::span<const GlyphPoint> points, double width,
                              Color c) const {
  for (size_t i = 0; i < points.size(); ++i) line(target, points[i], points[(i + 1) % points.size()], width, c);
}

void GlyphFrame::line(engine::Image* target, GlyphPoint p, GlyphPoint q, double width, Color c) const {
  const Placed a = at(p), b = at(q);
  DrawLine(target, a.x, a.y, b.x, b.y, width, c);
}

void GlyphFrame::disc(engine::Image* target, GlyphPoint centre, double radius, Color c) const {
  const Placed p = at(centre);
  DrawFilledPolygon(target, p.x, p.y, radius * s_, 64, 0, c);
}

void GlyphFrame::ring(engine::Image* target, GlyphPoint centre, double radius, double width, Color c) const {
  const Placed p = at(centre);
  DrawPolygonOutline(target, p.x, p.y, radius * s_, 64, 0, width, c);
}

}  // namespace lq::shapes
