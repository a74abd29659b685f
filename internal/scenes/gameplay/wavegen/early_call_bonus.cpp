#include "internal/scenes/gameplay/wavegen/early_call_bonus.h"

namespace lq::wavegen {
namespace {

// A fraction from 0 (exclusive) to 1 of a bonus, truncated toward zero.
// The fraction is clamped first so that odd timer values (NaN, a countdown
// longer than its total) never reach an out-of-range conversion.
std::int64_t fractionOf(double fraction, double bonus) {
  if (!(fraction > 0)) return 0;
  if (fraction > 1) fraction = 1;
  return static_cast<std::int64_t>(fraction * bonus);
}

}  // namespace

std::int64_t MaxBonus(std::int64_t w) { return 15 * w + 50; }

std::int64_t ActiveBonus(std::int64_t w, double elapsed) {
  std::int64_t max = MaxBonus(w);
  if (elapsed <= 3) return max;
  double t = (elapsed - 3) / 30;
  if (t >= 1) return 0;
  return fractionOf(1 - t, static_cast<double>(max));
}

std::int64_t CooldownBonus(std::int64_t w, double remaining, double total) {
  if (remaining <= 0 || total <= 0) return 0;
  return fractionOf(remaining / total, static_cast<double>(MaxBonus(w) / 4));
}

}  // namespace lq::wavegen
