#include "internal/input/cursor_draw.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include "internal/render/shapes/shapes.h"
#include "internal/ui/colors.h"

namespace lq::input {

namespace {

constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kShadow{0, 4, 10, 230};
constexpr Color kOutlineDark{0, 0, 20, 255};
constexpr double kTilt = -22 * std::numbers::pi / 180;

uint8_t pulsed(double base, double span, double p) { return static_cast<uint8_t>(base + span * p); }

std::pair<double, double> rotateCursorPoint(double x, double y) {
  return {x * std::cos(kTilt) - y * std::sin(kTilt), x * std::sin(kTilt) + y * std::cos(kTilt)};
}

// The arrow's outline, tip first, tilted once.
const std::array<std::pair<double, double>, 8>& arrowOffsets() {
  static const std::array<std::pair<double, double>, 8> offsets = [] {
    constexpr std::array<std::pair<double, double>, 8> local{
        {{0, 0}, {-10, 28}, {-3, 22}, {-5, 36}, {0, 32}, {5, 36}, {3, 22}, {10, 28}}};
    std::array<std::pair<double, double>, 8> out;
    for (size_t i = 0; i < local.size(); ++i) out[i] = rotateCursorPoint(local[i].first, local[i].second);
    return out;
  }();
  return offsets;
}

class shapeCanvas final : public cursorCanvas {
 public:
  explicit shapeCanvas(engine::Image* t) : t_(t) {}
  void Line(double x1, double y1, double x2, double y2, double w, Color c) override {
    shapes::DrawLine(t_, x1, y1, x2, y2, w, c);
  }
  void CircleOutline(double x, double y, double r, double w, Color c) override {
    shapes::DrawCircleOutline(t_, x, y, r, w, c);
  }
  void CircleFilled(double x, double y, double r, Color c) override { shapes::DrawCircleFilled(t_, x, y, r, c); }
  void Triangle(double x1, double y1, double x2, double y2, double x3, double y3, Color c) override {
    shapes::DrawTriangleFilled(t_, x1, y1, x2, y2, x3, y3, c);
  }

 private:
  engine::Image* t_;
};

// Four ticks on the axes, from `near` to `far` pixels out from the centre.
void ticks(cursorCanvas& c, double x, double y, double nearR, double farR, double width, Color col) {
  c.Line(x, y - farR, x, y - nearR, width, col);
  c.Line(x, y + nearR, x, y + farR, width, col);
  c.Line(x - farR, y, x - nearR, y, width, col);
  c.Line(x + nearR, y, x + farR, y, width, col);
}

void drawReticleCursor(cursorCanvas& c, double x, double y, double p) {
  c.CircleOutline(x, y, 12, 1.5, {0, 255, 255, pulsed(150, 60, p)});
  c.CircleOutline(x, y, 5, 1.5, {0, 255, 255, 200});
  ticks(c, x, y, 12, 18, 1.5, {0, 255, 255, 220});
  c.CircleFilled(x, y, 1.5, kWhite);
}

void drawArrow(cursorCanvas& c, double x, double y, double p) {
  const auto& o = arrowOffsets();
  const auto pt = [&](size_t i) { return std::pair{x + o[i].first, y + o[i].second}; };
  const auto tri = [&](size_t a, size_t b, size_t d, Color col) {
    const auto [ax, ay] = pt(a);
    const auto [bx, by] = pt(b);
    const auto [dx, dy] = pt(d);
    c.Triangle(ax, ay, bx, by, dx, dy, col);
  };
  c.CircleFilled(x, y, 14, {0, 200, 255, pulsed(30, 35, p)});
  constexpr Color head{0, 180, 220, 180}, tail{0, 150, 200, 160};
  tri(0, 1, 2, head);
  tri(0, 2, 6, head);
  tri(0, 6, 7, head);
  tri(1, 2, 3, tail);
  tri(2, 3, 4, tail);
  tri(2, 4, 6, tail);
  tri(6, 4, 5, tail);
  tri(6, 5, 7, tail);
  for (const auto& [width, col] : {std::pair{3.5, kOutlineDark}, std::pair{2.0, Color{0, 255, 255, 240}}}) {
    for (size_t i = 0; i < o.size(); ++i) {
      const auto [ax, ay] = pt(i);
      const auto [bx, by] = pt((i + 1) % o.size());
      c.Line(ax, ay, bx, by, width, col);
    }
  }
  c.CircleFilled(x, y, 2.5, kWhite);
}

void drawNeedle(cursorCanvas& c, double x, double y, double p) {
  const auto [n1x, n1y] = rotateCursorPoint(-7, 28);
  const auto [n2x, n2y] = rotateCursorPoint(7, 28);
  for (const auto& [width, col] : {std::pair{3.5, kOutlineDark}, std::pair{2.0, Color{0, 255, 255, pulsed(200, 55, p)}}}) {
    c.Line(x, y, x + n1x, y + n1y, width, col);
    c.Line(x, y, x + n2x, y + n2y, width, col);
  }
  c.CircleFilled(x, y, 2, kWhite);
}

}  // namespace

bool IsSystemCursor(int64_t style) { return style == 0; }

double CursorPulse(double time) { return ui::GlowPulse(time, 4); }

void drawMouseCursorOn(cursorCanvas& c, double x, double y, double p, int64_t style) {
  switch (style) {
    case 1: drawReticleCursor(c, x, y, p); break;
    case 2: drawArrow(c, x, y, p); break;
    case 3:
      ticks(c, x, y, 5, 19, 1.5, {0, 255, 255, pulsed(180, 60, p)});
      c.CircleFilled(x, y, 2, kWhite);
      break;
    case 4: drawNeedle(c, x, y, p); break;
    case 5:
      c.CircleOutline(x, y, 8, 1.0, {0, 220, 255, pulsed(80, 50, p)});
      c.CircleFilled(x, y, 3, {0, 255, 255, 255});
      c.CircleFilled(x, y, 1.5, kWhite);
      break;
    default: break;
  }
}

void drawSelectableCursorState(cursorCanvas& c, double x, double y, double pulse, bool withCentre) {
  const double p = std::clamp(pulse, 0.0, 1.0);
  // The brackets close in by two pixels and brighten as the pulse rises.
  const double h = 17 - 2 * p;
  const Color amber{255, 190, 45, pulsed(205, 50, p)};
  const double l = x - h, r = x + h, t = y - h, b = y + h;
  for (const auto& [width, col] : {std::pair{4.0, kShadow}, std::pair{2.0, amber}}) {
    c.Line(l, t, l + 6, t, width, col);
    c.Line(l, t, l, t + 6, width, col);
    c.Line(r - 6, t, r, t, width, col);
    c.Line(r, t, r, t + 6, width, col);
    c.Line(l, b, l + 6, b, width, col);
    c.Line(l, b - 6, l, b, width, col);
    c.Line(r - 6, b, r, b, width, col);
    c.Line(r, b - 6, r, b, width, col);
  }
  if (!withCentre) return;
  c.CircleOutline(x, y, 5, 3.5, kShadow);
  c.CircleOutline(x, y, 5, 1.5, amber);
  c.CircleFilled(x, y, 1.75, kWhite);
}

void DrawMouseCursor(engine::Image* target, double x, double y, double pulse, int64_t style) {
  shapeCanvas c(target);
  drawMouseCursorOn(c, x, y, pulse, style);
}

void DrawCursor(engine::Image* target, double x, double y, double pulse) { DrawMouseCursor(target, x, y, pulse, 1); }

void DrawSelectableCursor(engine::Image* target, double x, double y, double pulse) {
  shapeCanvas c(target);
  drawSelectableCursorState(c, x, y, pulse, true);
}

void DrawSelectableCursorHint(engine::Image* target, double x, double y, double pulse) {
  shapeCanvas c(target);
  drawSelectableCursorState(c, x, y, pulse, false);
}

}  // namespace lq::input
