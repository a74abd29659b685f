#include "internal/render/shapes/line_batch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "internal/gscale/gscale.h"

namespace lq::shapes {

LineBatch::LineBatch(int64_t maxLines) : maxLines_(std::max<int64_t>(maxLines, 0)) {
  vertices_.resize(static_cast<size_t>(4 * maxLines_));
  indices_.resize(static_cast<size_t>(6 * maxLines_));
  for (int64_t i = 0; i < maxLines_; ++i) {
    const uint32_t b = static_cast<uint32_t>(4 * i);
    const uint32_t quad[6] = {b, b + 1, b + 2, b + 1, b + 3, b + 2};
    std::copy(quad, quad + 6, indices_.begin() + 6 * i);
  }
}

// Target pixels in, one quad out: corners left/right of the start, then of
// the end.
void LineBatch::put(double ax, double ay, double bx, double by, double halfWidth, Color from, Color to) {
  const double dx = bx - ax, dy = by - ay, length = std::hypot(dx, dy);
  const double nx = -dy / length * halfWidth, ny = dx / length * halfWidth;
  engine::Vertex* v = &vertices_[static_cast<size_t>(4 * count_)];
  v[0] = WhiteVertex(ax + nx, ay + ny, from);
  v[1] = WhiteVertex(bx + nx, by + ny, to);
  v[2] = WhiteVertex(ax - nx, ay - ny, from);
  v[3] = WhiteVertex(bx - nx, by - ny, to);
  ++count_;
}

bool LineBatch::AddGradient(double x1, double y1, double x2, double y2, double width, Color from, Color to) {
  if (count_ >= maxLines_) return false;
  const double ax = gscale::S(x1), ay = gscale::S(y1), bx = gscale::S(x2), by = gscale::S(y2);
  const double length = std::hypot(bx - ax, by - ay);
  if (length == 0 || !std::isfinite(length)) return true;
  put(ax, ay, bx, by, std::max(gscale::S(width), 1.0) / 2, from, to);
  return true;
}

bool LineBatch::Add(double x1, double y1, double x2, double y2, double width, Color c) {
  return AddGradient(x1, y1, x2, y2, width, c, c);
}

bool LineBatch::AddHorizontal(double x1, double x2, double y, double thickness, Color c) {
  return Add(x1, y, x2, y, thickness, c);
}

bool LineBatch::AddCircleOutline(double x, double y, double radius, double width, Color c) {
  constexpr int kSegments = 32;
  if (maxLines_ - count_ < kSegments) return false;
  const double cx = gscale::S(x), cy = gscale::S(y), r = gscale::S(radius);
  const double half = std::max(gscale::S(width), 1.0) / 2;
  if (r == 0 || !std::isfinite(r)) return true;
  for (int i = 0; i < kSegments; ++i) {
    const double a0 = 2 * std::numbers::pi * i / kSegments, a1 = 2 * std::numbers::pi * (i + 1) / kSegments;
    put(cx + r * std::cos(a0), cy + r * std::sin(a0), cx + r * std::cos(a1), cy + r * std::sin(a1), half, c, c);
  }
  return true;
}

void LineBatch::Draw(engine::Image* target) const {
  if (count_ == 0) return;
  DrawWhiteTriangles(target, std::span(vertices_).first(static_cast<size_t>(4 * count_)),
                     std::span(indices_).first(static_cast<size_t>(6 * count_)));
}

namespace {
constexpr int kDiscSegments = 16;
}

CircleBatch::CircleBatch(int64_t maxCircles) : maxCircles_(std::max<int64_t>(maxCircles, 0)) {
  vertices_.resize(static_cast<size_t>((kDiscSegments + 1) * maxCircles_));
  indices_.resize(static_cast<size_t>(3 * kDiscSegments * maxCircles_));
  for (int64_t i = 0; i < maxCircles_; ++i) {
    const uint32_t b = static_cast<uint32_t>((kDiscSegments + 1) * i);
    for (uint32_t s = 0; s < kDiscSegments; ++s) {
      const size_t at = static_cast<size_t>(3 * (kDiscSegments * i + s));
      indices_[at] = b;
      indices_[at + 1] = b + 1 + s;
      indices_[at + 2] = b + 1 + (s + 1) % kDiscSegments;
    }
  }
}

bool CircleBatch::Add(double x, double y, double radius, Color c) {
  if (count_ >= maxCircles_) return false;
  const double cx = gscale::S(x), cy = gscale::S(y), r = gscale::S(radius);
  engine::Vertex* v = &vertices_[static_cast<size_t>((kDiscSegments + 1) * count_)];
  v[0] = WhiteVertex(cx, cy, c);
  for (int s = 0; s < kDiscSegments; ++s) {
    const double a = 2 * std::numbers::pi * s / kDiscSegments;
    v[s + 1] = WhiteVertex(cx + r * std::cos(a), cy + r * std::sin(a), c);
  }
  ++count_;
  return true;
}

void CircleBatch::Draw(engine::Image* target) const {
  if (count_ == 0) return;
  DrawWhiteTriangles(target, std::span(vertices_).first(static_cast<size_t>((kDiscSegments + 1) * count_)),
                     std::span(indices_).first(static_cast<size_t>(3 * kDiscSegments * count_)));
}

}  // namespace lq::shapes
