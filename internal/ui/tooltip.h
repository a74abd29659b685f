// The general tooltip: a floating box with an optional coloured title, a
// wrapped body and a dimmer footer, placed above a point (below it when
// there is no room) and kept inside a bounding rectangle.
#pragma once

#include <string_view>

#include "internal/ui/surface_rect.h"
#include "internal/ui/text_accessibility.h"

namespace engine {
class Image;
}

namespace lq::ui {

struct TooltipContent {
  std::string_view Title;
  std::string_view Body;
  std::string_view Footer;
  Color Accent;           // all zero: (60, 100, 140, 255)
  double MaxWidth = 0;    // 0 or less: 260
  double FontSize = 0;    // 0 or less: 18; body one smaller, footer two (at least 8)
};

SurfaceRect MeasureTooltipWithin(double ax, double ay, double bx, double by, double bw, double bh,
                                 const TooltipContent& content);
SurfaceRect DrawTooltipWithin(engine::Image* dst, double ax, double ay, double bx, double by, double bw, double bh,
                              const TooltipContent& content);

}  // namespace lq::ui
