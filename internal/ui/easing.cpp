#include "internal/ui/easing.h"

#include <cmath>

namespace lq::ui {

double EaseOutCubic(double t) {
  const double u = 1 - t;
  return 1 - u * u * u;
}

double EaseInCubic(double t) { return t * t * t; }

double Clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

engine::RGBA LerpColor(engine::RGBA a, engine::RGBA b, double t) {
  if (t <= 0) return a;
  if (t >= 1) return b;
  auto ch = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(x + (y - x) * t); };
  return {ch(a.R, b.R), ch(a.G, b.G), ch(a.B, b.B), ch(a.A, b.A)};
}

}  // namespace lq::ui
