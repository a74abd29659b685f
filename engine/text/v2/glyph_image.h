// Glyph images: each glyph outline rasterised in software at a few sub-pixel
// positions along the line (8 for small faces down to 1 for large ones) and
// kept per font source, face size and position, so that a label drawn every
// frame rasterises nothing after its first frame.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>

#include <absl/functional/function_ref.h>

#include "engine/text/v2/cache.h"
#include "engine/text/v2/face.h"
#include "engine/text/v2/shaping.h"
#include "engine/text/v2/view_key.h"

namespace engine {
class Image;
}

namespace engine::text {

struct goTextGlyphImageCacheKey {
  uint32_t gid = 0;
  int32_t xoffset = 0, yoffset = 0;  // sub-pixel position of the box corner, 0..63
  std::string_view variations;

  auto tie() const { return std::tuple(gid, xoffset, yoffset, variations); }
};

struct storedGlyphImageCacheKey {
  explicit storedGlyphImageCacheKey(const goTextGlyphImageCacheKey& k)
      : gid(k.gid), xoffset(k.xoffset), yoffset(k.yoffset), variations(k.variations) {}
  goTextGlyphImageCacheKey view() const { return {gid, xoffset, yoffset, variations}; }

  uint32_t gid;
  int32_t xoffset, yoffset;
  std::string variations;
};

using glyphImageSizeCache =
    cache<storedGlyphImageCacheKey, std::shared_ptr<engine::Image>, viewKeyHash, viewKeyEq>;

// At most this many face sizes keep images per source.
inline constexpr size_t kMaxGlyphImageSizes = 64;
// A size's cache holds about this many images per sub-pixel position.
inline constexpr int64_t kGlyphImagesPerVariation = 128;

// Sub-pixel positions along the line: 8, 4, 2 or 1 by ascent plus descent.
int glyphVariationCount(const Face& face);

// The pen position quantised to the face's sub-pixel steps along the line
// (toward zero) and to whole pixels across it (downward).
fixedPoint adjustGranularity(fixedPoint origin, Direction direction, int variationCount);

// The cached image for key in face's size, made by create() on a miss; an
// entry without image never ages out.
std::shared_ptr<engine::Image> getOrCreateGlyphImage(const GoTextFace& face, int variationCount,
                                                     const goTextGlyphImageCacheKey& key,
                                                     absl::FunctionRef<std::shared_ptr<engine::Image>()> create);

// The glyph's image for a pen at origin (26.6) and the whole-pixel position
// of its top-left corner.
struct placedGlyphImage {
  std::shared_ptr<engine::Image> image;
  int32_t x = 0, y = 0;
};
placedGlyphImage glyphImage(const GoTextFace& face, int variationCount, const glyph& g, fixedPoint origin);

// The outline rasterised with the box corner at the sub-pixel offset, as an
// engine image; null for no outline or an empty box.
std::shared_ptr<engine::Image> segmentsToImage(std::span<const Segment> segments, fixedPoint offset,
                                               fixedRect bounds);

}  // namespace engine::text
