#include "internal/scenes/gameplay/wavegen/endless_scaling.h"

#include "base/detmath.h"

namespace lq::wavegen {

double DifficultyMultiplier(std::int64_t w, double b, double r) {
  return (static_cast<double>(w - 1) * r + 1) * b;
}

double EndlessDifficultyMultiplier(std::int64_t w, std::int64_t n, double b, double r, double a,
                                   double c) {
  std::int64_t k = w - n;
  if (k <= 0) return b * (static_cast<double>(w - 1) * r + 1);
  double kf = static_cast<double>(k);
  double m = (static_cast<double>(n - 1) * r + 1) + (a + c * kf) * kf;
  double result = m * b;
  if (k > 180) result *= base::detmath::Exp(0.05 * static_cast<double>(k - 180));
  return result;
}

}  // namespace lq::wavegen
