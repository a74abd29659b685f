#include "internal/ui/colors.h"

#include <algorithm>
#include <cmath>

#include "internal/ui/text_accessibility.h"

namespace lq::ui {

Color DimColor(Color c, uint8_t factor) { return DimColorAlpha(c, factor, c.A); }

Color DimColorAlpha(Color c, uint8_t factor, uint8_t alpha) {
  const uint8_t f = factor == 0 ? 1 : factor;
  return {static_cast<uint8_t>(c.R / f), static_cast<uint8_t>(c.G / f), static_cast<uint8_t>(c.B / f), alpha};
}

Color WithAlpha(Color c, uint8_t alpha) { return {c.R, c.G, c.B, alpha}; }

Color BlendColors(Color a, Color b, double t) {
  auto ch = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(x * (1 - t) + y * t); };
  return {ch(a.R, b.R), ch(a.G, b.G), ch(a.B, b.B), ch(a.A, b.A)};
}

uint8_t PulseAlpha(uint8_t base, double pulse) { return static_cast<uint8_t>(base * pulse); }

double GlowPulse(double time, double speed) { return ReducedMotion() ? 0.72 : 0.5 + 0.5 * std::sin(time * speed); }

Color BrightenColor(Color c, uint8_t amount) {
  auto up = [amount](uint8_t v) { return static_cast<uint8_t>(std::min(v + amount, 255)); };
  return {up(c.R), up(c.G), up(c.B), c.A};
}

}  // namespace lq::ui
