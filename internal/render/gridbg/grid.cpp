#include "internal/render/gridbg/grid.h"

#include <cmath>

#include "engine/image.h"
#include "internal/gscale/gscale.h"
#include "internal/render/shapes/shapes.h"

namespace lq::gridbg {
namespace {

// The first line at or left of 0 for lines at k * step - offset.
double firstLine(double offset, double step) { return -offset - std::ceil(-offset / step) * step; }

}  // namespace

bool DrawSnapped(engine::Image* target, double spacing, double offsetX, double offsetY, engine::RGBA colour) {
  if (target == nullptr || !(spacing > 0)) return false;
  const auto [w, h] = target->Size();
  if (w <= 0 || h <= 0) return false;
  const double step = gscale::S(spacing);
  if (!(step >= 1)) return false;
  const double width = static_cast<double>(w), height = static_cast<double>(h);
  for (double x = firstLine(gscale::S(offsetX), step); x < width; x += step) {
    shapes::DrawRectPhysical(target, std::round(x), 0, 1, height, colour);
  }
  for (double y = firstLine(gscale::S(offsetY), step); y < height; y += step) {
    shapes::DrawRectPhysical(target, 0, std::round(y), width, 1, colour);
  }
  return true;
}

}  // namespace lq::gridbg
