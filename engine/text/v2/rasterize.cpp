#include "engine/text/v2/rasterize.h"

#include <cmath>
#include <limits>
#include <mutex>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "engine/text/v2/freetype.h"

namespace engine::text {
namespace {

// An FT_Outline under construction: FreeType's y axis points up, so a point
// at y pixels down lands at height − y; contours close by themselves.
class outlineBuilder {
 public:
  outlineBuilder(float biasX, float biasY, int32_t height) : biasX_(biasX), biasY_(biasY), height_(height) {}

  void moveTo(SegmentPoint p) {
    if (!points_.empty()) contours_.push_back(static_cast<short>(points_.size() - 1));
    add(p, FT_CURVE_TAG_ON);
  }
  void add(SegmentPoint p, char tag) {
    // A contour must start on the curve; a segment before any move starts
    // one at its own first point.
    if (points_.empty() && tag != FT_CURVE_TAG_ON) tag = FT_CURVE_TAG_ON;
    points_.push_back({std::lround((p.X + biasX_) * 64.0), std::lround((height_ - (p.Y + biasY_)) * 64.0)});
    tags_.push_back(tag);
  }

  FT_Outline finish() {
    if (!points_.empty()) contours_.push_back(static_cast<short>(points_.size() - 1));
    FT_Outline o{};
    o.n_points = static_cast<short>(points_.size());
    o.n_contours = static_cast<short>(contours_.size());
    o.points = points_.data();
    o.tags = tags_.data();
    o.contours = contours_.data();
    o.flags = FT_OUTLINE_NONE;  // non-zero winding
    return o;
  }
  size_t pointCount() const { return points_.size(); }

 private:
  float biasX_, biasY_;
  int32_t height_;
  std::vector<FT_Vector> points_;
  std::vector<char> tags_;
  std::vector<short> contours_;
};

}  // namespace

std::optional<glyphBitmap> rasterizeSegments(std::span<const Segment> segments, fixedPoint offset,
                                             fixedRect bounds) {
  if (segments.empty()) return std::nullopt;
  const int32_t w = (bounds.Max.X - bounds.Min.X + 63) >> 6;
  const int32_t h = (bounds.Max.Y - bounds.Min.Y + 63) >> 6;
  if (w <= 0 || h <= 0) return std::nullopt;
  const float biasX = static_cast<float>(offset.X - bounds.Min.X) / 64;
  const float biasY = static_cast<float>(offset.Y - bounds.Min.Y) / 64;

  glyphBitmap b;
  b.width = w + 1;
  b.height = h + 1;
  outlineBuilder ob(biasX, biasY, b.height);
  for (const Segment& seg : segments) {
    switch (seg.Op) {
      case SegmentOpMoveTo:
        ob.moveTo(seg.Args[0]);
        break;
      case SegmentOpLineTo:
        ob.add(seg.Args[0], FT_CURVE_TAG_ON);
        break;
      case SegmentOpQuadTo:
        ob.add(seg.Args[0], FT_CURVE_TAG_CONIC);
        ob.add(seg.Args[1], FT_CURVE_TAG_ON);
        break;
      case SegmentOpCubeTo:
        ob.add(seg.Args[0], FT_CURVE_TAG_CUBIC);
        ob.add(seg.Args[1], FT_CURVE_TAG_CUBIC);
        ob.add(seg.Args[2], FT_CURVE_TAG_ON);
        break;
      default:
        break;  // unknown operations are skipped
    }
  }

  std::vector<uint8_t> coverage(static_cast<size_t>(b.width) * static_cast<size_t>(b.height));
  // FreeType counts points in a short; a larger outline stays blank.
  if (ob.pointCount() > 0 && ob.pointCount() <= static_cast<size_t>(std::numeric_limits<short>::max())) {
    FT_Outline outline = ob.finish();
    FT_Bitmap target{};
    target.rows = static_cast<unsigned>(b.height);
    target.width = static_cast<unsigned>(b.width);
    target.pitch = b.width;
    target.buffer = coverage.data();
    target.num_grays = 256;
    target.pixel_mode = FT_PIXEL_MODE_GRAY;
    std::lock_guard lock(freetypeMutex());
    FT_Outline_Get_Bitmap(freetypeLibrary(), &outline, &target);
  }
  b.pixels.resize(coverage.size() * 4);
  for (size_t i = 0; i < coverage.size(); ++i) {
    for (size_t c = 0; c < 4; ++c) b.pixels[4 * i + c] = coverage[i];
  }
  return b;
}

}  // namespace engine::text
