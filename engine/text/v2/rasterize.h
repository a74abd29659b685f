// Anti-aliased coverage of a glyph outline, rasterised by FreeType.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/text/v2/shaping.h"

namespace engine::text {

// Premultiplied RGBA, rows top to bottom: white scaled by coverage.
struct glyphBitmap {
  int32_t width = 0, height = 0;
  std::vector<uint8_t> pixels;
};

// Rasterises an outline in pixels (y down) whose box is bounds (26.6), with
// the box's corner at the sub-pixel offset (0..63 on each axis) inside the
// first pixel. The bitmap is one pixel larger than the box on each axis so
// that the offset never cuts coverage off. Nothing for no segments or an
// empty box.
std::optional<glyphBitmap> rasterizeSegments(std::span<const Segment> segments, fixedPoint offset,
                                             fixedRect bounds);

}  // namespace engine::text
