#include "internal/render/shapes/glyphs.h"

#include <array>
#include <cmath>
#include <numbers>

#include "internal/render/shapes/glyph_frame.h"

namespace lq::shapes {
namespace {

using P = GlyphPoint;
using namespace shapetype;

constexpr std::array<uint32_t, 3> kTriangle = {0, 1, 2};

// A swept wing, nose along the rotation.
constexpr std::array<P, 4> kAirfoil = {P{1.0, 0}, P{-0.7, -0.75}, P{-0.35, 0}, P{-0.7, 0.75}};
constexpr std::array<uint32_t, 6> kAirfoilTris = {0, 1, 2, 0, 2, 3};

// A plus sign of bars 0.56 wide.
constexpr double kArm = 0.28;
constexpr std::array<P, 12> kCross = {P{kArm, -1},  P{kArm, -kArm},  P{1, -kArm},  P{1, kArm},
                                      P{kArm, kArm}, P{kArm, 1},     P{-kArm, 1},  P{-kArm, kArm},
                                      P{-1, kArm},   P{-1, -kArm},   P{-kArm, -kArm}, P{-kArm, -1}};
constexpr std::array<uint32_t, 30> kCrossTris = {0, 1, 11, 1, 10, 11, 2, 3, 1, 3, 4, 1, 4, 5, 7, 5, 6, 7,
                                                 8, 9, 7, 9, 10, 7, 1, 4, 10, 4, 7, 10};

// Two teeth meeting near the tip.
constexpr std::array<P, 3> kUpperFang = {P{1.0, -0.08}, P{-0.75, -0.85}, P{-0.3, -0.08}};
constexpr std::array<P, 3> kLowerFang = {P{1.0, 0.08}, P{-0.3, 0.08}, P{-0.75, 0.85}};

// A heavy wing: nose, swept wings, a tail.
constexpr std::array<P, 12> kBomber = {P{1.0, 0},     P{0.2, -0.22},  P{-0.15, -0.95}, P{-0.45, -0.95},
                                       P{-0.3, -0.2},  P{-0.85, -0.45}, P{-0.75, 0},    P{-0.85, 0.45},
                                       P{-0.3, 0.2},   P{-0.45, 0.95},  P{-0.15, 0.95}, P{0.2, 0.22}};
constexpr std::array<uint32_t, 30> kBomberTris = {0, 1, 11, 1, 4, 8, 1, 8, 11, 1, 2, 3, 1, 3, 4,
                                                  4, 5, 6, 4, 6, 8, 6, 7, 8, 11, 8, 9, 11, 9, 10};

// An arrowhead of two bars.
constexpr std::array<P, 6> kChevron = {P{0.9, 0},     P{-0.3, 0.85},  P{-0.8, 0.85},
                                       P{0.25, 0},    P{-0.8, -0.85}, P{-0.3, -0.85}};
constexpr std::array<uint32_t, 12> kChevronTris = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5};

// A shield: an elongated hexagon.
constexpr std::array<P, 6> kSentinel = {P{1.0, 0},    P{0.45, -0.8}, P{-0.6, -0.8},
                                        P{-0.95, 0},  P{-0.6, 0.8},  P{0.45, 0.8}};
constexpr std::array<uint32_t, 12> kSentinelTris = {0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5};

// The blimp's tail fin behind its envelope.
constexpr std::array<P, 3> kBlimpFin = {P{-0.7, 0}, P{-1.0, -0.5}, P{-1.0, 0.5}};

template <size_t N, size_t T>
void shape(const GlyphFrame& f, engine::Image* t, const std::array<P, N>& pts, const std::array<uint32_t, T>& tris,
           Color c, bool filled, double width) {
  if (filled) {
    f.fill(t, pts, tris, c);
  } else {
    f.strokeClosed(t, pts, width, c);
  }
}

// An ellipse of semi-axes rx, ry (× size) as 32 glyph points.
std::array<P, 32> ellipse(double rx, double ry) {
  std::array<P, 32> e;
  for (int i = 0; i < 32; ++i) {
    const double a = 2 * std::numbers::pi * i / 32;
    e[i] = {rx * std::cos(a), ry * std::sin(a)};
  }
  return e;
}

void fillConvex(const GlyphFrame& f, engine::Image* t, std::span<const P> pts, Color c) {
  std::array<uint32_t, 3 * 62> tris;
  const size_t n = pts.size();
  for (size_t i = 1; i + 1 < n; ++i) {
    tris[3 * (i - 1)] = 0;
    tris[3 * (i - 1) + 1] = static_cast<uint32_t>(i);
    tris[3 * (i - 1) + 2] = static_cast<uint32_t>(i + 1);
  }
  f.fill(t, pts, std::span(tris).first(3 * (n - 2)), c);
}

void teslaCoil(const GlyphFrame& f, engine::Image* t, Color c, bool filled, double width) {
  // Three stacked windings narrowing towards the discharge sphere.
  constexpr std::array<std::array<double, 3>, 3> kBars = {{{-0.62, 1.2, 0.26}, {-0.22, 0.9, 0.26}, {0.16, 0.6, 0.26}}};
  const double s = f.size();
  for (const auto& [a, h, w] : kBars) {
    const Placed p = f.at({a, 0});
    if (filled) {
      DrawRectangleCenteredFilled(t, p.x, p.y, w * s, h * s, f.rotation(), c);
    } else {
      DrawRectangleCenteredOutline(t, p.x, p.y, w * s, h * s, f.rotation(), width, c);
    }
  }
  if (filled) {
    f.disc(t, {0.62, 0}, 0.36, c);
  } else {
    f.ring(t, {0.62, 0}, 0.36, width, c);
  }
}

void waveEmitter(const GlyphFrame& f, engine::Image* t, Color c, bool filled, double width) {
  const double stroke = filled ? 0.12 * f.size() : width;
  if (filled) {
    f.disc(t, {-0.25, 0}, 0.3, c);
  } else {
    f.ring(t, {-0.25, 0}, 0.3, width, c);
  }
  // Three wavefronts leaving along the rotation.
  for (double r : {0.55, 0.85, 1.15}) {
    constexpr int kSteps = 6;
    for (int i = 0; i < kSteps; ++i) {
      const double a0 = -0.6 + 1.2 * i / kSteps, a1 = -0.6 + 1.2 * (i + 1) / kSteps;
      f.line(t, {-0.25 + r * std::cos(a0), r * std::sin(a0)}, {-0.25 + r * std::cos(a1), r * std::sin(a1)}, stroke,
             c);
    }
  }
}

void hangar(const GlyphFrame& f, engine::Image* t, Color c, bool filled, double width) {
  const Placed centre = f.at({0, 0});
  const double s = f.size();
  if (filled) {
    DrawFilledPolygon(t, centre.x, centre.y, s, 6, f.rotation(), c);
    return;
  }
  DrawPolygonOutline(t, centre.x, centre.y, s, 6, f.rotation(), width, c);
  // The bay door.
  const Placed door = f.at({0.2, 0});
  DrawRectangleCenteredOutline(t, door.x, door.y, 0.5 * s, 0.7 * s, f.rotation(), width, c);
}

void blimp(const GlyphFrame& f, engine::Image* t, Color c, bool filled, double width) {
  const auto body = ellipse(0.85, 0.5);
  shape(f, t, kBlimpFin, kTriangle, c, filled, width);
  if (filled) {
    fillConvex(f, t, body, c);
  } else {
    f.strokeClosed(t, body, width, c);
  }
}

void hive(const GlyphFrame& f, engine::Image* t, Color c, bool filled, double width) {
  // A centre cell and six neighbours.
  const double s = f.size(), r = 0.34 * s;
  for (int k = -1; k < 6; ++k) {
    const double a = std::numbers::pi / 3 * k;
    const Placed p = k < 0 ? f.at({0, 0}) : f.at({0.62 * std::cos(a), 0.62 * std::sin(a)});
    if (filled) {
      DrawFilledPolygon(t, p.x, p.y, r, 6, f.rotation() + std::numbers::pi / 6, c);
    } else {
      DrawPolygonOutline(t, p.x, p.y, r, 6, f.rotation() + std::numbers::pi / 6, width, c);
    }
  }
}

}  // namespace

void DrawNamedGlyph(engine::Image* t, ShapeType kind, double x, double y, double size, double rotation, Color c,
                    bool filled, double width) {
  const GlyphFrame f(x, y, size, rotation);
  switch (kind) {
    case Airfoil: return shape(f, t, kAirfoil, kAirfoilTris, c, filled, width);
    case Octagon:
      return filled ? DrawFilledPolygon(t, x, y, size, 8, rotation, c)
                    : DrawPolygonOutline(t, x, y, size, 8, rotation, width, c);
    case Cross: return shape(f, t, kCross, kCrossTris, c, filled, width);
    case TeslaCoil: return teslaCoil(f, t, c, filled, width);
    case Lens:
      return filled ? DrawLensFilled(t, x, y, size, rotation, c) : DrawLensOutline(t, x, y, size, rotation, width, c);
    case WaveEmitter: return waveEmitter(f, t, c, filled, width);
    case Fang:
      shape(f, t, kUpperFang, kTriangle, c, filled, width);
      return shape(f, t, kLowerFang, kTriangle, c, filled, width);
    case Hangar: return hangar(f, t, c, filled, width);
    case Crescent:
      return filled ? DrawCrescentFilled(t, x, y, size, rotation, c)
                    : DrawCrescentOutline(t, x, y, size, rotation, width, c);
    case Bomber: return shape(f, t, kBomber, kBomberTris, c, filled, width);
    case Blimp: return blimp(f, t, c, filled, width);
    case Hive: return hive(f, t, c, filled, width);
    case Chevron: return shape(f, t, kChevron, kChevronTris, c, filled, width);
    case Sentinel: return shape(f, t, kSentinel, kSentinelTris, c, filled, width);
    default: return;
  }
}

void DrawMusicIcon(engine::Image* t, ShapeType kind, double x, double y, double size, double rotation, Color c) {
  const GlyphFrame f(x, y, size, rotation);
  const double stroke = 0.14 * size;
  switch (kind) {
    case NoteIcon:  // a head, a stem and a flag
      f.disc(t, {-0.25, 0.55}, 0.3, c);
      f.line(t, {0.02, 0.55}, {0.02, -0.9}, stroke, c);
      f.line(t, {0.02, -0.9}, {0.55, -0.45}, stroke, c);
      return;
    case BeamNoteIcon:  // two heads joined by a beam
      f.disc(t, {-0.6, 0.6}, 0.26, c);
      f.disc(t, {0.45, 0.45}, 0.26, c);
      f.line(t, {-0.37, 0.6}, {-0.37, -0.75}, stroke, c);
      f.line(t, {0.68, 0.45}, {0.68, -0.9}, stroke, c);
      f.line(t, {-0.37, -0.75}, {0.68, -0.9}, 2 * stroke, c);
      return;
    case TrebleIcon: {  // a spiral round a vertical stroke
      f.line(t, {0.05, -1.0}, {0.05, 0.85}, stroke, c);
      GlyphPoint prev{0.05, 0.25};
      for (int i = 1; i <= 24; ++i) {
        const double a = 2.4 * std::numbers::pi * i / 24;
        const double r = 0.15 + 0.4 * i / 24;
        const GlyphPoint p{0.05 + r * std::sin(a), 0.25 - r * std::cos(a)};
        f.line(t, prev, p, stroke, c);
        prev = p;
      }
      f.disc(t, {-0.1, 0.85}, 0.15, c);
      return;
    }
    case SpeakerIcon: {  // a cone and two waves
      static constexpr std::array<P, 6> kCone = {P{-0.8, -0.3}, P{-0.45, -0.3}, P{0.05, -0.75},
                                                 P{0.05, 0.75}, P{-0.45, 0.3},  P{-0.8, 0.3}};
      static constexpr std::array<uint32_t, 12> kConeTris = {0, 1, 4, 0, 4, 5, 1, 2, 3, 1, 3, 4};
      f.fill(t, kCone, kConeTris, c);
      for (double r : {0.45, 0.8}) {
        for (int i = 0; i < 5; ++i) {
          const double a0 = -0.7 + 1.4 * i / 5, a1 = -0.7 + 1.4 * (i + 1) / 5;
          f.line(t, {0.1 + r * std::cos(a0), r * std::sin(a0)}, {0.1 + r * std::cos(a1), r * std::sin(a1)}, stroke,
                 c);
        }
      }
      return;
    }
    case MetronomeIcon: {  // a tapered case with a swinging arm
      static constexpr std::array<P, 4> kCase = {P{-0.3, -0.9}, P{0.3, -0.9}, P{0.65, 0.9}, P{-0.65, 0.9}};
      f.strokeClosed(t, kCase, stroke, c);
      f.line(t, {0, 0.6}, {0.45, -0.75}, stroke, c);
      f.disc(t, {0.28, -0.25}, 0.14, c);
      return;
    }
    case WaveIcon: {  // one period of a sine
      GlyphPoint prev{-1.0, 0};
      for (int i = 1; i <= 16; ++i) {
        const double a = -1.0 + 2.0 * i / 16;
        const GlyphPoint p{a, -0.6 * std::sin(std::numbers::pi * (a + 1))};
        f.line(t, prev, p, stroke, c);
        prev = p;
      }
      return;
    }
    default: return;
  }
}

}  // namespace lq::shapes
