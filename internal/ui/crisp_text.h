// The crisp UI layer: readable text and icons drawn onto the scene target
// during a crisp frame are queued instead of rasterised there, then replayed
// at physical resolution after post-processing, or drained into the crisp
// layer and composited. A queue entry point returns false when the caller
// must draw at once (no frame running, a target the layer does not cover).
#pragma once

#include <string_view>

#include "internal/ui/text_accessibility.h"

namespace engine {
class Image;
}

namespace lq::ui {

bool queueReadableUIText(engine::Image* target, std::string_view text, double x, double y, double size, Color c);

}  // namespace lq::ui
