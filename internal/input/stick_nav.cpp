#include "internal/input/stick_nav.h"

namespace lq::input {

StickStep StickNav::Update(double axis, double dt) {
  const int dir = axis < -0.5 ? -1 : axis > 0.5 ? 1 : 0;
  if (dir == 0) {
    lastDir_ = 0;
    repeatTimer_ = 0;
    return {};
  }
  if (dir != lastDir_) {
    lastDir_ = dir;
    repeatTimer_ = initialDelay_;
    return {true, dir};
  }
  repeatTimer_ -= dt;
  if (repeatTimer_ > 0) return {};
  repeatTimer_ = repeatRate_;
  return {true, dir};
}

}  // namespace lq::input
