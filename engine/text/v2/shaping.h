// Shaped text: the runs HarfBuzz makes of one line and one drawing record per
// glyph (its outline scaled to pixels, its box, its byte range), kept by the
// font source's shaped-output cache.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "engine/text/v2/cache.h"
#include "engine/text/v2/view_key.h"

namespace engine::text {

enum SegmentOp : uint8_t { SegmentOpMoveTo = 0, SegmentOpLineTo = 1, SegmentOpQuadTo = 2, SegmentOpCubeTo = 3 };

struct SegmentPoint {
  float X = 0, Y = 0;
};

// A move or line uses the first point, a quadratic curve the first two
// (control, end), a cubic curve all three (two controls, end).
struct Segment {
  SegmentOp Op = SegmentOpMoveTo;
  std::array<SegmentPoint, 3> Args{};
};

// v truncated toward zero to a signed 32-bit integer; NaN gives 0 and values
// out of range the nearest limit.
int32_t truncToInt32(double v);

// Number of points an operation uses; unknown operations count as one.
int segmentPointCount(SegmentOp op);

struct fixedPoint {
  int32_t X = 0, Y = 0;
};

// A box in 26.6 fixed point (1/64 pixel).
struct fixedRect {
  fixedPoint Min, Max;
};

// One shaped glyph. Advances and offsets are 26.6 with the y axis up, so a
// vertical run advances with negative YAdvance.
struct shapingGlyph {
  int32_t XAdvance = 0, YAdvance = 0;
  int32_t XOffset = 0, YOffset = 0;
  int32_t ClusterIndex = 0;  // first character of the glyph's cluster
  int32_t RuneCount = 0;     // characters the cluster covers
  uint32_t GlyphID = 0;
};

// A run's direction as shaped: vertical runs go top to bottom; a sideways
// run in vertical text is shaped horizontally and turned a quarter clockwise.
struct runDirection {
  bool vertical = false;
  bool rtl = false;
  bool sideways = false;
};

struct shapedRun {
  int32_t Advance = 0;  // along the run's direction, 26.6
  int32_t Size = 0;     // the size it was shaped at, 26.6
  std::vector<shapingGlyph> Glyphs;
  runDirection Direction;
};

struct glyph {
  text::shapingGlyph shapingGlyph;
  int64_t startIndex = 0, endIndex = 0;  // byte range of the glyph's cluster
  std::vector<Segment> scaledSegments;   // pixels, y axis down
  fixedRect bounds;
};

struct goTextOutputCacheValue {
  std::vector<shapedRun> outputs;
  std::vector<glyph> glyphs;  // of all runs, in run order
};

// Glyph outlines in font units, shared by every face of a source with the
// same variations.
struct glyphDataCacheKey {
  uint32_t gid = 0;
  std::string_view variations;
  bool sideways = false;

  auto tie() const { return std::tuple(gid, variations, sideways); }
};

struct storedGlyphDataCacheKey {
  explicit storedGlyphDataCacheKey(const glyphDataCacheKey& k) : gid(k.gid), variations(k.variations), sideways(k.sideways) {}
  glyphDataCacheKey view() const { return {gid, variations, sideways}; }

  uint32_t gid;
  std::string variations;
  bool sideways;
};

// Null when the font has no outline for the glyph.
using glyphData = std::shared_ptr<const std::vector<Segment>>;
using glyphDataCache = cache<storedGlyphDataCacheKey, glyphData, viewKeyHash, viewKeyEq>;

// The outline in pixels: every point (x, y) of every segment becomes
// (x × s, −y × s), s = (size26 / 64) / unitsPerEm as a 32-bit float.
std::vector<Segment> scaleSegments(std::span<const Segment> segments, int32_t size26, double unitsPerEm);
// The box of the points the segments use, each edge ×64 truncated toward
// zero; zero for no segments.
fixedRect segmentsToBounds(std::span<const Segment> segments);
// Turns an outline a quarter clockwise in place, for sideways glyphs of
// vertical text: (x, y) becomes (y, −x).
void rotateSideways(std::vector<Segment>& segments);

}  // namespace engine::text
