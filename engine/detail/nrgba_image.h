// The window layer's copy of a public window image. Icons and cursors are
// set rarely and are small, so a copy at the boundary costs nothing.
#pragma once

#include "engine/internal/ui/window_types.h"
#include "engine/window.h"

namespace engine {

inline ui::NRGBAImage toUIImage(const NRGBAImage& image) { return {image.width, image.height, image.pix}; }

}  // namespace engine
