#include "internal/render/shapes/hero_glyphs.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/image.h"
#include "internal/gscale/gscale.h"
#include "internal/render/shapes/glyph_frame.h"

namespace lq::shapes {
namespace {

constexpr double kPi = std::numbers::pi;

struct Pt {
  double x, y;
};

Pt polar(double x, double y, double r, double a) { return {x + r * std::cos(a), y + r * std::sin(a)}; }

void spokes(engine::Image* t, double x, double y, double s, double rot, int count, double from, double to,
            double width, Color c) {
  for (int i = 0; i < count; ++i) {
    const double a = rot + i * 2 * kPi / count;
    const Pt p = polar(x, y, from * s, a), q = polar(x, y, to * s, a);
    DrawLine(t, p.x, p.y, q.x, q.y, width, c);
  }
}

void batonBar(engine::Image* t, double x, double y, double s, double rot, Color c, bool filled, double w) {
  const Pt bar = polar(x, y, -0.425 * s, rot);
  if (filled) {
    DrawRectangleCenteredFilled(t, bar.x, bar.y, 0.18 * s, 0.85 * s, rot, c);
  } else {
    DrawRectangleCenteredOutline(t, bar.x, bar.y, 0.18 * s, 0.85 * s, rot, w, c);
  }
}

void maelstromArms(engine::Image* t, double x, double y, double s, double rot, double width, Color c) {
  auto arm = [&](double phi, double u) { return polar(x, y, (0.25 + 0.65 * u) * s, phi + 1.2 * u); };
  for (int i = 0; i < 4; ++i) {
    const double phi = rot + i * kPi / 2;
    for (int j = 0; j < 8; ++j) {
      const Pt p = arm(phi, j / 8.0), q = arm(phi, (j + 1) / 8.0);
      DrawLine(t, p.x, p.y, q.x, q.y, width, c);
    }
  }
}

std::array<Pt, 4> amplifierCorners(double x, double y, double s, double rot) {
  const GlyphFrame f(x, y, s, rot);
  auto p = [&](double a, double b) {
    const Placed q = f.at({a, b});
    return Pt{q.x, q.y};
  };
  return {p(-0.45, -0.3), p(-0.45, 0.3), p(0.45, 0.85), p(0.45, -0.85)};
}

}  // namespace

void DrawBatonFilled(engine::Image* t, double x, double y, double s, double rot, Color c) {
  batonBar(t, x, y, s, rot, c, true, 0);
  const Pt knob = polar(x, y, 0.425 * s, rot);
  DrawFilledPolygon(t, knob.x, knob.y, 0.35 * s, 64, 0, c);
}

void DrawBatonOutline(engine::Image* t, double x, double y, double s, double rot, Color c, double w) {
  batonBar(t, x, y, s, rot, c, false, w);
  const Pt knob = polar(x, y, 0.425 * s, rot);
  DrawPolygonOutline(t, knob.x, knob.y, 0.35 * s, 64, 0, w, c);
}

void DrawSnowflakeFilled(engine::Image* t, double x, double y, double s, double rot, Color c) {
  spokes(t, x, y, s, rot, 6, 0, 0.9, 0.14 * s, c);
  DrawFilledPolygon(t, x, y, 0.2 * s, 64, 0, c);
}

void DrawSnowflakeOutline(engine::Image* t, double x, double y, double s, double rot, Color c, double w) {
  spokes(t, x, y, s, rot, 6, 0, 0.9, w, c);
  DrawPolygonOutline(t, x, y, 0.2 * s, 64, 0, w, c);
}

void DrawCrosshairFilled(engine::Image* t, double x, double y, double s, double rot, Color c) {
  DrawFilledPolygon(t, x, y, 0.55 * s, 64, 0, c);
  const Color dark{static_cast<uint8_t>(c.R / 3), static_cast<uint8_t>(c.G / 3), static_cast<uint8_t>(c.B / 3), c.A};
  DrawFilledPolygon(t, x, y, 0.7 * 0.55 * s, 64, 0, dark);
  spokes(t, x, y, s, rot, 4, 0.55, 0.9, 0.12 * s, c);
}

void DrawCrosshairOutline(engine::Image* t, double x, double y, double s, double rot, Color c, double w) {
  DrawPolygonOutline(t, x, y, 0.55 * s, 64, 0, w, c);
  spokes(t, x, y, s, rot, 4, 0.55, 0.9, w, c);
}

void DrawAmplifierFilled(engine::Image* t, double x, double y, double s, double rot, Color c) {
  const auto p = amplifierCorners(x, y, s, rot);
  std::array<engine::Vertex, 4> v;
  for (int i = 0; i < 4; ++i) v[i] = WhiteVertex(gscale::S(p[i].x), gscale::S(p[i].y), c);
  static constexpr std::array<uint32_t, 6> kIndices = {0, 1, 2, 0, 2, 3};
  DrawWhiteTriangles(t, v, kIndices);
}

void DrawAmplifierOutline(engine::Image* t, double x, double y, double s, double rot, Color c, double w) {
  const auto p = amplifierCorners(x, y, s, rot);
  for (int i = 0; i < 4; ++i) DrawLine(t, p[i].x, p[i].y, p[(i + 1) % 4].x, p[(i + 1) % 4].y, w, c);
}

void DrawMaelstromFilled(engine::Image* t, double x, double y, double s, double rot, Color c) {
  DrawFilledPolygon(t, x, y, 0.25 * s, 64, 0, c);
  maelstromArms(t, x, y, s, rot, 0.14 * s, c);
}

void DrawMaelstromOutline(engine::Image* t, double x, double y, double s, double rot, Color c, double w) {
  DrawPolygonOutline(t, x, y, 0.25 * s, 64, 0, w, c);
  maelstromArms(t, x, y, s, rot, w, c);
}

}  // namespace lq::shapes
