#include "internal/render/shapes/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/image.h"
#include "internal/gscale/gscale.h"
#include "internal/render/shapes/tables.h"

namespace lq::shapes {
namespace {

constexpr int kMaxSides = 64;
constexpr double kTau = 2 * std::numbers::pi;

engine::Image*& whiteSlot() {
  static engine::Image* white = nullptr;
  return white;
}

constexpr std::array<uint32_t, 6> kQuadIndices = {0, 1, 2, 1, 3, 2};

// A quad from four corners in target pixels: top-left, top-right,
// bottom-left, bottom-right.
void drawQuad(engine::Image* target, const std::array<engine::Vertex, 4>& corners) {
  DrawWhiteTriangles(target, corners, kQuadIndices);
}

struct Point {
  double x, y;
};

// A point at distance r and angle a (clockwise on screen) from (x, y).
Point polar(double x, double y, double r, double a) { return {x + r * std::cos(a), y + r * std::sin(a)}; }

// Fills a fan around (cx, cy) through the given points (reference pixels),
// closed, using the scratch list of its size.
template <size_t V, size_t I>
void fillFan(engine::Image* target, Scratch<V, I>& scratch, Point centre, std::span<const Point> ring, Color c) {
  const size_t n = ring.size();
  if (n < 3 || n + 1 > V || 3 * n > I) return;
  scratch.vertices[0] = WhiteVertex(gscale::S(centre.x), gscale::S(centre.y), c);
  for (size_t i = 0; i < n; ++i) {
    scratch.vertices[i + 1] = WhiteVertex(gscale::S(ring[i].x), gscale::S(ring[i].y), c);
    scratch.indices[3 * i] = 0;
    scratch.indices[3 * i + 1] = static_cast<uint32_t>(i + 1);
    scratch.indices[3 * i + 2] = static_cast<uint32_t>((i + 1) % n + 1);
  }
  DrawWhiteTriangles(target, std::span(scratch.vertices).first(n + 1), std::span(scratch.indices).first(3 * n));
}

void strokeClosed(engine::Image* target, std::span<const Point> ring, double width, Color c) {
  for (size_t i = 0; i < ring.size(); ++i) {
    const Point a = ring[i], b = ring[(i + 1) % ring.size()];
    DrawLine(target, a.x, a.y, b.x, b.y, width, c);
  }
}

// Star points: outer point k at rotation + 2πk/n, the notch after it at the
// inner radius.
size_t starRing(std::array<Point, 32>& out, double x, double y, double outer, double inner, int points,
                double rotation) {
  if (points < 2 || points > 16) return 0;
  for (int k = 0; k < 2 * points; ++k) {
    out[k] = polar(x, y, k % 2 == 0 ? outer : inner, rotation + std::numbers::pi * k / points);
  }
  return static_cast<size_t>(2 * points);
}

// The lens outline: the upper arc from tip to tip (13 points), then the
// lower arc back (11 points between the tips).
constexpr int kLensArc = 13;
size_t lensRing(std::array<Point, 24>& out, double x, double y, double s, double rotation) {
  // A circular arc through (±s, 0) bulging 0.55s: radius and centre offset.
  const double bulge = 0.55 * s;
  const double radius = (s * s + bulge * bulge) / (2 * bulge);
  const double offset = radius - bulge;
  const double half = std::asin(std::clamp(s / radius, -1.0, 1.0));
  const double c = std::cos(rotation), n = std::sin(rotation);
  auto place = [&](double a, double b) { return Point{x + a * c - b * n, y + a * n + b * c}; };
  size_t k = 0;
  for (int i = 0; i < kLensArc; ++i) {  // upper arc, centre below the axis
    const double a = -std::numbers::pi / 2 - half + 2 * half * i / (kLensArc - 1);
    out[k++] = place(radius * std::cos(a), offset + radius * std::sin(a));
  }
  for (int i = kLensArc - 2; i >= 1; --i) {  // lower arc, mirrored, tips shared
    const double a = -std::numbers::pi / 2 - half + 2 * half * i / (kLensArc - 1);
    out[k++] = place(radius * std::cos(a), -offset - radius * std::sin(a));
  }
  return k;
}

// The crescent: 9 points on the outer circle (radius s) round the back, 9 on
// an inner circle shifted towards the opening; the tips are shared.
constexpr int kCrescentArc = 9;
void crescentArcs(std::array<Point, kCrescentArc>& outer, std::array<Point, kCrescentArc>& inner, double x, double y,
                  double s, double rotation) {
  const double c = std::cos(rotation), n = std::sin(rotation);
  auto place = [&](double a, double b) { return Point{x + a * c - b * n, y + a * n + b * c}; };
  const double from = 0.3 * std::numbers::pi, to = 1.7 * std::numbers::pi;
  for (int i = 0; i < kCrescentArc; ++i) {
    const double a = from + (to - from) * i / (kCrescentArc - 1);
    outer[i] = place(s * std::cos(a), s * std::sin(a));
    if (i == 0 || i == kCrescentArc - 1) {
      inner[i] = outer[i];
    } else {
      inner[i] = place(0.38 * s + 0.72 * s * std::cos(a), 0.72 * s * std::sin(a));
    }
  }
}

}  // namespace

engine::Image* WhiteTexture() {
  engine::Image*& white = whiteSlot();
  if (white == nullptr) {
    // Lives for the process: every primitive may still draw during shutdown.
    white = engine::NewImage(3, 3).release();
    white->Fill(engine::Color{65535, 65535, 65535, 65535});
  }
  return white;
}

void InitRuntimePrimitives() { WhiteTexture(); }

engine::Vertex WhiteVertex(double x, double y, Color c) {
  return {static_cast<float>(x), static_cast<float>(y), 1, 1, c.R / 255.f, c.G / 255.f, c.B / 255.f, c.A / 255.f};
}

void DrawWhiteTriangles(engine::Image* target, std::span<const engine::Vertex> vertices,
                        std::span<const uint32_t> indices) {
  if (target == nullptr || indices.empty()) return;
  static const engine::DrawTrianglesOptions options;
  target->DrawTriangles32(vertices, indices, WhiteTexture(), &options);
}

void DrawRectPhysical(engine::Image* target, double x, double y, double w, double h, Color c) {
  drawQuad(target, {WhiteVertex(x, y, c), WhiteVertex(x + w, y, c), WhiteVertex(x, y + h, c),
                    WhiteVertex(x + w, y + h, c)});
}

void DrawRect(engine::Image* target, double x, double y, double w, double h, Color c) {
  DrawRectPhysical(target, gscale::S(x), gscale::S(y), gscale::S(w), gscale::S(h), c);
}

void DrawGradientLine(engine::Image* target, double x1, double y1, double x2, double y2, double width, Color start,
                      Color end) {
  const double ax = gscale::S(x1), ay = gscale::S(y1), bx = gscale::S(x2), by = gscale::S(y2);
  const double dx = bx - ax, dy = by - ay;
  const double length = std::hypot(dx, dy);
  if (length == 0 || !std::isfinite(length)) return;
  const double half = std::max(gscale::S(width), 1.0) / 2;
  const double nx = -dy / length * half, ny = dx / length * half;
  drawQuad(target, {WhiteVertex(ax + nx, ay + ny, start), WhiteVertex(bx + nx, by + ny, end),
                    WhiteVertex(ax - nx, ay - ny, start), WhiteVertex(bx - nx, by - ny, end)});
}

void DrawLine(engine::Image* target, double x1, double y1, double x2, double y2, double width, Color c) {
  DrawGradientLine(target, x1, y1, x2, y2, width, c, c);
}

void DrawRectOutline(engine::Image* target, double x, double y, double w, double h, double width, Color c) {
  DrawLine(target, x, y, x + w, y, width, c);
  DrawLine(target, x + w, y, x + w, y + h, width, c);
  DrawLine(target, x + w, y + h, x, y + h, width, c);
  DrawLine(target, x, y + h, x, y, width, c);
}

void DrawGradientRect(engine::Image* target, double x, double y, double w, double h, Color topLeft, Color topRight,
                      Color bottomLeft, Color bottomRight) {
  const double px = gscale::S(x), py = gscale::S(y), pw = gscale::S(w), ph = gscale::S(h);
  drawQuad(target, {WhiteVertex(px, py, topLeft), WhiteVertex(px + pw, py, topRight),
                    WhiteVertex(px, py + ph, bottomLeft), WhiteVertex(px + pw, py + ph, bottomRight)});
}

void DrawTriangleFilled(engine::Image* target, double x1, double y1, double x2, double y2, double x3, double y3,
                        Color c) {
  const std::array<engine::Vertex, 3> v = {WhiteVertex(gscale::S(x1), gscale::S(y1), c),
                                           WhiteVertex(gscale::S(x2), gscale::S(y2), c),
                                           WhiteVertex(gscale::S(x3), gscale::S(y3), c)};
  static constexpr std::array<uint32_t, 3> kIndices = {0, 1, 2};
  DrawWhiteTriangles(target, v, kIndices);
}

void DrawFilledPolygon(engine::Image* target, double x, double y, double radius, int sides, double rotation, Color c) {
  if (sides < 3 || sides > kMaxSides) return;
  std::array<Point, kMaxSides> ring;
  for (int i = 0; i < sides; ++i) ring[i] = polar(x, y, radius, rotation + kTau * i / sides);
  fillFan(target, tables().polygon, {x, y}, std::span(ring).first(sides), c);
}

void DrawPolygonOutline(engine::Image* target, double x, double y, double radius, int sides, double rotation,
                        double width, Color c) {
  if (sides < 3) return;
  Point a = polar(x, y, radius, rotation);
  for (int i = 1; i <= sides; ++i) {
    const Point b = polar(x, y, radius, rotation + kTau * i / sides);
    DrawLine(target, a.x, a.y, b.x, b.y, width, c);
    a = b;
  }
}

void DrawCircleFilled(engine::Image* target, double x, double y, double radius, Color c) {
  DrawFilledPolygon(target, x, y, radius, kMaxSides, 0, c);
}

void DrawCircleOutline(engine::Image* target, double x, double y, double radius, double width, Color c) {
  DrawPolygonOutline(target, x, y, radius, kMaxSides, 0, width, c);
}

namespace {

std::array<Point, 4> rectangleCorners(double x, double y, double w, double h, double rotation) {
  const double c = std::cos(rotation), n = std::sin(rotation);
  auto place = [&](double a, double b) { return Point{x + a * c - b * n, y + a * n + b * c}; };
  return {place(-w / 2, -h / 2), place(w / 2, -h / 2), place(w / 2, h / 2), place(-w / 2, h / 2)};
}

}  // namespace

void DrawRectangleCenteredFilled(engine::Image* target, double x, double y, double w, double h, double rotation,
                                 Color c) {
  const auto p = rectangleCorners(x, y, w, h, rotation);
  auto v = [&](int i) { return WhiteVertex(gscale::S(p[i].x), gscale::S(p[i].y), c); };
  drawQuad(target, {v(0), v(1), v(3), v(2)});
}

void DrawRectangleCenteredOutline(engine::Image* target, double x, double y, double w, double h, double rotation,
                                  double width, Color c) {
  strokeClosed(target, rectangleCorners(x, y, w, h, rotation), width, c);
}

void DrawStar(engine::Image* target, double x, double y, double outerRadius, double innerRadius, int points,
              double rotation, Color c) {
  std::array<Point, 32> ring;
  const size_t n = starRing(ring, x, y, outerRadius, innerRadius, points, rotation);
  if (n > 0) fillFan(target, tables().star, {x, y}, std::span(ring).first(n), c);
}

void DrawStarOutline(engine::Image* target, double x, double y, double outerRadius, double innerRadius, int points,
                     double rotation, double width, Color c) {
  std::array<Point, 32> ring;
  const size_t n = starRing(ring, x, y, outerRadius, innerRadius, points, rotation);
  strokeClosed(target, std::span(ring).first(n), width, c);
}

void DrawLensFilled(engine::Image* target, double x, double y, double size, double rotation, Color c) {
  if (size == 0) return;
  std::array<Point, 24> ring;
  const size_t n = lensRing(ring, x, y, size, rotation);
  fillFan(target, tables().lens, {x, y}, std::span(ring).first(n), c);
}

void DrawLensOutline(engine::Image* target, double x, double y, double size, double rotation, double width, Color c) {
  if (size == 0) return;
  std::array<Point, 24> ring;
  strokeClosed(target, std::span(ring).first(lensRing(ring, x, y, size, rotation)), width, c);
}

void DrawCrescentFilled(engine::Image* target, double x, double y, double size, double rotation, Color c) {
  std::array<Point, kCrescentArc> outer, inner;
  crescentArcs(outer, inner, x, y, size, rotation);
  auto& scratch = tables().crescent;
  for (int i = 0; i < kCrescentArc; ++i) {
    scratch.vertices[2 * i] = WhiteVertex(gscale::S(outer[i].x), gscale::S(outer[i].y), c);
    scratch.vertices[2 * i + 1] = WhiteVertex(gscale::S(inner[i].x), gscale::S(inner[i].y), c);
  }
  for (uint32_t i = 0; i + 1 < kCrescentArc; ++i) {  // a strip: two triangles per step
    const uint32_t o = 2 * i;
    const uint32_t quad[6] = {o, o + 2, o + 1, o + 1, o + 2, o + 3};
    for (int k = 0; k < 6; ++k) scratch.indices[6 * i + k] = quad[k];
  }
  DrawWhiteTriangles(target, scratch.vertices, scratch.indices);
}

void DrawCrescentOutline(engine::Image* target, double x, double y, double size, double rotation, double width,
                         Color c) {
  std::array<Point, kCrescentArc> outer, inner;
  crescentArcs(outer, inner, x, y, size, rotation);
  std::array<Point, 2 * kCrescentArc - 2> ring;
  size_t k = 0;
  for (int i = 0; i < kCrescentArc; ++i) ring[k++] = outer[i];
  for (int i = kCrescentArc - 2; i >= 1; --i) ring[k++] = inner[i];
  strokeClosed(target, ring, width, c);
}

}  // namespace lq::shapes
