// Integer rectangles and points in pixels. The minimum corner is included,
// the maximum corner excluded; a rectangle is empty when a minimum is not
// below its maximum.
#pragma once

#include <cstdint>
#include <utility>

#include <fmt/format.h>

namespace engine::image {

struct Point {
  int64_t X = 0;
  int64_t Y = 0;

  friend bool operator==(const Point&, const Point&) = default;
};

struct Rectangle {
  Point Min;
  Point Max;

  int64_t Dx() const { return Max.X - Min.X; }
  int64_t Dy() const { return Max.Y - Min.Y; }
  bool Empty() const { return Min.X >= Max.X || Min.Y >= Max.Y; }

  Rectangle Add(Point p) const { return {{Min.X + p.X, Min.Y + p.Y}, {Max.X + p.X, Max.Y + p.Y}}; }

  // True when r lies wholly inside s; an empty r lies inside everything.
  bool In(const Rectangle& s) const {
    if (Empty()) return true;
    return s.Min.X <= Min.X && Max.X <= s.Max.X && s.Min.Y <= Min.Y && Max.Y <= s.Max.Y;
  }

  Rectangle Intersect(const Rectangle& s) const {
    Rectangle r = *this;
    if (r.Min.X < s.Min.X) r.Min.X = s.Min.X;
    if (r.Min.Y < s.Min.Y) r.Min.Y = s.Min.Y;
    if (r.Max.X > s.Max.X) r.Max.X = s.Max.X;
    if (r.Max.Y > s.Max.Y) r.Max.Y = s.Max.Y;
    if (r.Empty()) return {};
    return r;
  }

  // Two empty rectangles are equal whatever their corners.
  bool Eq(const Rectangle& s) const { return *this == s || (Empty() && s.Empty()); }

  friend bool operator==(const Rectangle&, const Rectangle&) = default;
};

inline Rectangle Rect(int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
  if (x0 > x1) std::swap(x0, x1);
  if (y0 > y1) std::swap(y0, y1);
  return {{x0, y0}, {x1, y1}};
}

}  // namespace engine::image

// "(0,0)-(16,16)".
template <>
struct fmt::formatter<engine::image::Rectangle> : fmt::formatter<std::string_view> {
  auto format(const engine::image::Rectangle& r, fmt::format_context& ctx) const {
    return fmt::format_to(ctx.out(), "({},{})-({},{})", r.Min.X, r.Min.Y, r.Max.X, r.Max.Y);
  }
};
