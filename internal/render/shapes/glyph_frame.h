// A glyph's own frame: points given in units of the glyph's size along its
// rotation, placed at its centre. The named glyphs are drawn from such
// points so that each one's outline is written once for both forms.
#pragma once

#include <cmath>
#include <span>

#include "internal/render/shapes/shapes.h"

namespace lq::shapes {

struct GlyphPoint {
  double a, b;  // along the rotation, across it (both × size)
};

struct Placed {
  double x, y;  // reference pixels
};

class GlyphFrame {
 public:
  GlyphFrame(double x, double y, double size, double rotation)
      : x_(x), y_(y), s_(size), c_(std::cos(rotation)), n_(std::sin(rotation)) {}

  Placed at(GlyphPoint p) const {
    return {x_ + (p.a * c_ - p.b * n_) * s_, y_ + (p.a * n_ + p.b * c_) * s_};
  }
  double size() const { return s_; }
  double rotation() const { return std::atan2(n_, c_); }

  // Triangles through the points by index triples, one draw.
  void fill(engine::Image* target, std::span<const GlyphPoint> points, std::span<const uint32_t> triangles,
            Color c) const;
  // The closed outline through the points.
  void strokeClosed(engine::Image* target, std::span<const GlyphPoint> points, double width, Color c) const;
  void line(engine::Image* target, GlyphPoint p, GlyphPoint q, double width, Color c) const;
  void disc(engine::Image* target, GlyphPoint centre, double radius, Color c) const;
  void ring(engine::Image* target, GlyphPoint centre, double radius, double width, Color c) const;

 private:
  double x_, y_, s_, c_, n_;
};

}  // namespace lq::shapes
