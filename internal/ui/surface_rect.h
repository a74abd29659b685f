// A rectangle in reference pixels: the content area a surface returns, and
// the area a flush clears of queued text.
#pragma once

namespace lq::ui {

struct SurfaceRect {
  double X = 0, Y = 0, W = 0, H = 0;
};

}  // namespace lq::ui
