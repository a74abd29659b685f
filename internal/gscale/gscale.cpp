#include "internal/gscale/gscale.h"

namespace lq::gscale {
namespace {
double layoutScale = 1.0;
}  // namespace

double LayoutScale() { return layoutScale; }

void SetLayoutScale(double scale) { layoutScale = scale; }

double S(double v) { return v * layoutScale; }

float S32(double v) { return static_cast<float>(v * layoutScale); }

double Unscale(double v) {
  if (layoutScale == 0) return v;
  return v / layoutScale;
}

}  // namespace lq::gscale
