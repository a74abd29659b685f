#include "engine/text/v2/glyph_image.h"

#include <cmath>
#include <mutex>

#include "engine/image.h"
#include "engine/text/v2/rasterize.h"
#include "engine/text/v2/source_state.h"

namespace engine::text {
namespace {

// 26.6 arithmetic wraps like the fixed-point type it models.
int32_t addFixed(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b)); }
int32_t subFixed(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }

}  // namespace

int glyphVariationCount(const Face& face) {
  const Metrics m = face.Metrics();
  const double s = isHorizontal(face.direction()) ? m.HAscent + m.HDescent : m.VAscent + m.VDescent;
  // Comparisons with NaN are false: a NaN size uses one position.
  if (s < 20) return 8;
  if (s < 40) return 4;
  if (s < 80) return 2;
  return 1;
}

fixedPoint adjustGranularity(fixedPoint origin, Direction direction, int variationCount) {
  const int32_t step = 64 / variationCount;
  if (isHorizontal(direction)) {
    origin.X = origin.X / step * step;
    origin.Y &= ~int32_t{63};
  } else {
    origin.Y = origin.Y / step * step;
    origin.X &= ~int32_t{63};
  }
  return origin;
}

std::shared_ptr<engine::Image> getOrCreateGlyphImage(const GoTextFace& face, int variationCount,
                                                     const goTextGlyphImageCacheKey& key,
                                                     absl::FunctionRef<std::shared_ptr<engine::Image>()> create) {
  GoTextFaceSource::state& s = face.source().internalState();
  std::lock_guard lock(s.glyphImageMu);
  const uint64_t sizeKey = float64CacheBits(face.Size);
  ++s.glyphSizeTick;
  auto it = s.glyphImageCache.find(sizeKey);
  if (it == s.glyphImageCache.end()) {
    if (s.glyphImageCache.size() >= kMaxGlyphImageSizes) {
      // Drop the size requested longest ago.
      auto oldest = s.glyphSizeAccess.begin();
      for (auto a = s.glyphSizeAccess.begin(); a != s.glyphSizeAccess.end(); ++a) {
        if (a->second < oldest->second) oldest = a;
      }
      s.glyphImageCache.erase(oldest->first);
      s.glyphSizeAccess.erase(oldest);
    }
    it = s.glyphImageCache
             .emplace(sizeKey, std::make_unique<glyphImageSizeCache>(kGlyphImagesPerVariation * variationCount))
             .first;
  }
  s.glyphSizeAccess[sizeKey] = s.glyphSizeTick;
  return it->second->getOrCreate(key, [&] {
    std::shared_ptr<engine::Image> img = create();
    return std::pair{img, img != nullptr};
  });
}

placedGlyphImage glyphImage(const GoTextFace& face, int variationCount, const glyph& g, fixedPoint origin) {
  origin = adjustGranularity(origin, face.Direction, variationCount);
  const int32_t x = addFixed(origin.X, g.bounds.Min.X);
  const int32_t y = addFixed(origin.Y, g.bounds.Min.Y);
  const goTextGlyphImageCacheKey key{g.shapingGlyph.GlyphID, x & 63, y & 63, face.ensureVariationsString()};
  std::shared_ptr<engine::Image> img = getOrCreateGlyphImage(face, variationCount, key, [&] {
    return segmentsToImage(g.scaledSegments, {x & 63, y & 63}, g.bounds);
  });
  return {std::move(img), x >> 6, y >> 6};
}

std::shared_ptr<engine::Image> segmentsToImage(std::span<const Segment> segments, fixedPoint offset,
                                               fixedRect bounds) {
  const std::optional<glyphBitmap> b = rasterizeSegments(segments, offset, bounds);
  if (!b) return nullptr;
  std::shared_ptr<engine::Image> img =
      NewImageFromPixelsWithOptions(image::Rect(0, 0, b->width, b->height), b->pixels, nullptr);
  // A glyph is only ever read. Its pixels go to the GPU now rather than with
  // the first draw of its page, so text prepared ahead of play draws without
  // recording anything new.
  img->PrepareAsSource();
  return img;
}

void GoTextFace::appendGlyphsForLine(std::vector<Glyph>& glyphs, std::string_view line, int64_t indexOffset,
                                     double originX, double originY) const {
  fixedPoint origin{truncToInt32(originX * 64), truncToInt32(originY * 64)};
  const std::shared_ptr<const goTextOutputCacheValue> shaped = source().shape(line, *this);
  const int variationCount = glyphVariationCount(*this);
  for (const glyph& g : shaped->glyphs) {
    const shapingGlyph& sg = g.shapingGlyph;
    const fixedPoint pen{addFixed(origin.X, sg.XOffset), subFixed(origin.Y, sg.YOffset)};
    placedGlyphImage placed = glyphImage(*this, variationCount, g, pen);
    Glyph& out = glyphs.emplace_back();
    out.StartIndexInBytes = indexOffset + g.startIndex;
    out.EndIndexInBytes = indexOffset + g.endIndex;
    out.GID = sg.GlyphID;
    out.Image = std::move(placed.image);
    out.X = placed.x;
    out.Y = placed.y;
    out.OriginX = static_cast<double>(origin.X) / 64;
    out.OriginY = static_cast<double>(origin.Y) / 64;
    out.OriginOffsetX = static_cast<double>(sg.XOffset) / 64;
    out.OriginOffsetY = -static_cast<double>(sg.YOffset) / 64;
    origin.X = addFixed(origin.X, sg.XAdvance);
    origin.Y = subFixed(origin.Y, sg.YAdvance);
  }
}

}  // namespace engine::text
