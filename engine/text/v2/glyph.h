// A positioned glyph image of laid-out text, for the caller to draw.
#pragma once

#include <cstdint>
#include <memory>

namespace engine {
class Image;
}

namespace engine::text {

struct Glyph {
  // The glyph's byte range in the caller's text.
  int64_t StartIndexInBytes = 0;
  int64_t EndIndexInBytes = 0;
  uint32_t GID = 0;
  // White coverage, premultiplied; null for a glyph without outline (a
  // space), which callers skip when drawing.
  std::shared_ptr<engine::Image> Image;
  // The image's top-left corner in whole pixels, relative to the layout's
  // origin.
  double X = 0, Y = 0;
  // The pen position before the glyph's shaping offset, in pixels.
  double OriginX = 0, OriginY = 0;
  // The shaping offset in pixels, y axis down.
  double OriginOffsetX = 0, OriginOffsetY = 0;
};

}  // namespace engine::text
