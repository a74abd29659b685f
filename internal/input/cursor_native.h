// The game's cursor designs as colour images for the system to draw and
// move itself: one 64x64 straight-alpha image per mouse style 1-5 and one
// for the selectable cursor, each drawn once in software from the same
// designs as the drawn cursors, with the pulse held at its middle.
#pragma once

#include <cstdint>

#include "engine/color.h"
#include "engine/window.h"

namespace lq::input {

struct NativeCursor {
  const engine::NRGBAImage* Image = nullptr;  // lives as long as the process
  int64_t HotspotX = 0, HotspotY = 0;
  bool Found = false;
};

// Styles outside 1-5 have none (nothing is built); otherwise the selectable
// image when selectable, whatever the style, else the style's.
NativeCursor PlatformCursorImage(int64_t style, bool selectable);

// Source-over on straight alpha in integers, half the divisor added before
// each division; the pixel is RGBA bytes.
void blendNRGBA(uint8_t* pixel, engine::RGBA c);

}  // namespace lq::input
