#include "internal/game/cursor_locator.h"

#include <cmath>

namespace lq::game {
namespace {

bool reverses(double d, double vel) { return (d > 0 && vel < 0) || (d < 0 && vel > 0); }

}  // namespace

double cursorLocator::update(double x, double y) {
  const double dx = x - lastX_, dy = y - lastY_;
  lastX_ = x;
  lastY_ = y;
  if (std::abs(dx) + std::abs(dy) > 0.1) {
    const bool reversal = reverses(dx, velX_) || reverses(dy, velY_);
    velX_ = dx;
    velY_ = dy;
    if (reversal) scale_ += 0.22;
  }
  scale_ -= 0.008;
  if (scale_ > 1) scale_ = 1;
  if (scale_ < 0.01) scale_ = 0;
  return scale_;
}

}  // namespace lq::game
