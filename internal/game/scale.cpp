#include "internal/game/scale.h"

#include "engine/input.h"
#include "internal/gscale/gscale.h"

namespace lq::game {

std::pair<double, double> InputPositionRef(int64_t x, int64_t y) {
  return {gscale::Unscale(static_cast<double>(x)), gscale::Unscale(static_cast<double>(y))};
}

std::pair<double, double> CursorPosRef() {
  auto [x, y] = engine::CursorPosition();
  return InputPositionRef(x, y);
}

std::pair<double, double> TouchPositionRef(int64_t id) {
  auto [x, y] = engine::TouchPosition(static_cast<engine::TouchID>(id));
  return InputPositionRef(x, y);
}

}  // namespace lq::game
