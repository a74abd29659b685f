#include "internal/audioreact/key.h"

#include <cmath>

#include "base/detmath.h"

namespace lq::audioreact {
namespace {

constexpr std::array<std::int64_t, 7> kMajorSteps = {2, 2, 1, 2, 2, 2, 1};
constexpr std::array<std::int64_t, 7> kMinorSteps = {2, 1, 2, 2, 1, 2, 2};

std::int64_t mod12(std::int64_t v) { return ((v % 12) + 12) % 12; }

}  // namespace

std::array<std::int64_t, 7> Key::Scale() const {
  const auto& steps = Minor ? kMinorSteps : kMajorSteps;
  std::array<std::int64_t, 7> out{};
  std::int64_t n = Root;
  for (std::size_t i = 0; i < 7; ++i) {
    out[i] = mod12(n);
    n += steps[i];
  }
  return out;
}

double Key::SnapToScale(double f) const {
  if (!(f >= 20 && f <= 20000)) return f;
  // Halves round away from zero, as std::round does.
  double note = std::round(69 + 12 * base::detmath::Log2(f / 440));
  std::int64_t pc = mod12(static_cast<std::int64_t>(note));
  const std::array<std::int64_t, 7> scale = Scale();
  for (std::int64_t s : scale) {
    if (s == pc) return f;
  }
  std::int64_t best = 12, shift = 0;
  for (std::int64_t s : scale) {
    std::int64_t up = (s - pc + 12) % 12, down = (pc - s + 12) % 12;
    if (up < best) best = up, shift = up;
    if (down < best) best = down, shift = -down;
  }
  return f * base::detmath::Pow(2, double(shift) / 12);
}

}  // namespace lq::audioreact
