#include "internal/render/shapes/shapes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <span>

#include "engine/image.h"
#include "internal/gscale/gscale.h"

namespace lq::shapes {
namespace {

constexpr int kMaxSides = 64;

// Every shape samples the middle of a small white image, away from its edges,
// so filtering never blends in the transparent border of an atlas slot.
engine::Image* whiteTexture() {
  static const std::unique_ptr<engine::Image> white = [] {
    auto img = engine::NewImage(3, 3);
    img->Fill(engine::Color{65535, 65535, 65535, 65535});
    return img;
  }();
  return white.get();
}

engine::Vertex vertex(double x, double y, Color c) {
  return {static_cast<float>(x), static_cast<float>(y), 1, 1,
          c.R / 255.f, c.G / 255.f, c.B / 255.f, c.A / 255.f};
}

void drawTriangles(engine::Image* target, std::span<const engine::Vertex> vertices,
                   std::span<const uint32_t> indices) {
  if (target == nullptr) return;
  static const engine::DrawTrianglesOptions options;
  target->DrawTriangles32(vertices, indices, whiteTexture(), &options);
}

constexpr std::array<uint32_t, 6> kQuadIndices = {0, 1, 2, 1, 3, 2};

// A quad from four corners in target pixels: top-left, top-right,
// bottom-left, bottom-right.
void drawQuad(engine::Image* target, const std::array<engine::Vertex, 4>& corners) {
  drawTriangles(target, corners, kQuadIndices);
}

}  // namespace

void DrawRectPhysical(engine::Image* target, double x, double y, double w, double h, Color c) {
  drawQuad(target, {vertex(x, y, c), vertex(x + w, y, c), vertex(x, y + h, c), vertex(x + w, y + h, c)});
}

void DrawRect(engine::Image* target, double x, double y, double w, double h, Color c) {
  DrawRectPhysical(target, gscale::S(x), gscale::S(y), gscale::S(w), gscale::S(h), c);
}

void DrawLine(engine::Image* target, double x1, double y1, double x2, double y2, double width, Color c) {
  const double ax = gscale::S(x1), ay = gscale::S(y1), bx = gscale::S(x2), by = gscale::S(y2);
  const double dx = bx - ax, dy = by - ay;
  const double length = std::hypot(dx, dy);
  if (length == 0 || !std::isfinite(length)) return;
  const double half = std::max(gscale::S(width), 1.0) / 2;
  const double nx = -dy / length * half, ny = dx / length * half;
  drawQuad(target, {vertex(ax + nx, ay + ny, c), vertex(bx + nx, by + ny, c), vertex(ax - nx, ay - ny, c),
                    vertex(bx - nx, by - ny, c)});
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
  drawQuad(target, {vertex(px, py, topLeft), vertex(px + pw, py, topRight), vertex(px, py + ph, bottomLeft),
                    vertex(px + pw, py + ph, bottomRight)});
}

void DrawTriangleFilled(engine::Image* target, double x1, double y1, double x2, double y2, double x3, double y3,
                        Color c) {
  const std::array<engine::Vertex, 3> v = {vertex(gscale::S(x1), gscale::S(y1), c),
                                           vertex(gscale::S(x2), gscale::S(y2), c),
                                           vertex(gscale::S(x3), gscale::S(y3), c)};
  static constexpr std::array<uint32_t, 3> kIndices = {0, 1, 2};
  drawTriangles(target, v, kIndices);
}

void DrawFilledPolygon(engine::Image* target, double x, double y, double radius, int sides, double rotation, Color c) {
  if (sides < 3 || sides > kMaxSides) return;
  std::array<engine::Vertex, kMaxSides + 1> v;
  std::array<uint32_t, 3 * kMaxSides> indices;
  const double cx = gscale::S(x), cy = gscale::S(y), r = gscale::S(radius);
  v[0] = vertex(cx, cy, c);
  for (int i = 0; i < sides; ++i) {
    const double a = rotation + 2 * M_PI * i / sides;
    v[i + 1] = vertex(cx + r * std::cos(a), cy + r * std::sin(a), c);
    indices[3 * i] = 0;
    indices[3 * i + 1] = static_cast<uint32_t>(i + 1);
    indices[3 * i + 2] = static_cast<uint32_t>((i + 1) % sides + 1);
  }
  drawTriangles(target, std::span(v).first(sides + 1), std::span(indices).first(3 * sides));
}

void DrawPolygonOutline(engine::Image* target, double x, double y, double radius, int sides, double rotation,
                        double width, Color c) {
  if (sides < 3 || sides > kMaxSides) return;
  auto corner = [&](int i) {
    const double a = rotation + 2 * M_PI * i / sides;
    return std::pair{x + radius * std::cos(a), y + radius * std::sin(a)};
  };
  for (int i = 0; i < sides; ++i) {
    const auto [ax, ay] = corner(i);
    const auto [bx, by] = corner(i + 1);
    DrawLine(target, ax, ay, bx, by, width, c);
  }
}

void DrawCircleFilled(engine::Image* target, double x, double y, double radius, Color c) {
  DrawFilledPolygon(target, x, y, radius, kMaxSides, 0, c);
}

void DrawCircleOutline(engine::Image* target, double x, double y, double radius, double width, Color c) {
  DrawPolygonOutline(target, x, y, radius, kMaxSides, 0, width, c);
}

}  // namespace lq::shapes
