// The neon panel (a raised panel with a top accent) and the neon bar (a
// gauge in an inset track of its own colour).
#pragma once

#include "internal/ui/text_accessibility.h"

namespace engine {
class Image;
}

namespace lq::ui {

void DrawNeonPanel(engine::Image* dst, double x, double y, double w, double h, Color accent, double time);
// value in 0 … 1 (above 1 counts as 1). The track is always the inset
// surface in the bar's colour; the track colour callers pass is not used.
void DrawNeonBar(engine::Image* dst, double x, double y, double w, double h, double value, Color c, Color track);

}  // namespace lq::ui
