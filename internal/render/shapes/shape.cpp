#include "internal/render/shapes/shape.h"

#include <cmath>

namespace lq::shapes {
namespace {

struct polygon {
  int sides = 0;  // 0: not a polygon kind
  double turn = 0;
};

polygon polygonOf(int kind) {
  switch (kind) {
    case Triangle: return {3, 0};
    case Square: return {4, M_PI / 4};
    case Pentagon: return {5, -M_PI / 2};
    case Hexagon: return {6, 0};
    case Heptagon: return {7, 0};
    case Circle: return {64, 0};
    case Diamond: return {4, 0};
    case Octagon: return {8, 0};
    default: return {};
  }
}

}  // namespace

void DrawShape(engine::Image* target, int kind, double x, double y, double size, double rotation, Color c,
               bool filled, double lineWidth) {
  const polygon p = polygonOf(kind);
  if (p.sides == 0) return;
  const double turn = kind == Circle ? 0 : rotation + p.turn;
  if (filled) {
    DrawFilledPolygon(target, x, y, size, p.sides, turn, c);
  } else {
    DrawPolygonOutline(target, x, y, size, p.sides, turn, lineWidth, c);
  }
}

void DrawGlowShape(engine::Image* target, int kind, double x, double y, double size, double rotation, Color c,
                   bool filled, Color glow) {
  const Color outer{glow.R, glow.G, glow.B, 35}, inner{glow.R, glow.G, glow.B, 60};
  if (filled) {
    DrawShape(target, kind, x, y, size + 6, rotation, outer, true, 0);
    DrawShape(target, kind, x, y, size + 3, rotation, inner, true, 0);
    DrawShape(target, kind, x, y, size, rotation, c, true, 0);
  } else {
    DrawShape(target, kind, x, y, size + 5, rotation, outer, false, 4);
    DrawShape(target, kind, x, y, size + 2, rotation, inner, false, 3);
    DrawShape(target, kind, x, y, size, rotation, c, false, 2);
  }
}

}  // namespace lq::shapes
