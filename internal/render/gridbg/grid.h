// The background grid of the menus and the hub: hairlines one physical pixel
// wide at a spacing given in reference units, so the grid stays crisp at any
// window size instead of blurring across two pixel rows.
#pragma once

#include "engine/color.h"

namespace engine {
class Image;
}

namespace lq::gridbg {

// Draws vertical lines at k * spacing - offsetX and horizontal lines at
// k * spacing - offsetY over the whole target (a growing offset moves the
// grid left and up), with spacing and offsets
// converted by the layout scale and snapped to whole pixels. Returns false
// and draws nothing without a target, for a target without area or for a
// spacing that is not positive.
bool DrawSnapped(engine::Image* target, double spacing, double offsetX, double offsetY, engine::RGBA colour);

}  // namespace lq::gridbg
