#include "engine/text/v2/glyph_image.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/testing/alloc_counter.h"
#include "engine/image.h"
#include "engine/text/v2/fixture_test.h"
#include "engine/text/v2/layout.h"
#include "engine/text/v2/rasterize.h"
#include "engine/text/v2/source_state.h"

namespace engine::text {
namespace {

using testing::DejaVuFace;

// A face with fixed metrics, for the sub-pixel position count.
class MetricsFace final : public Face {
 public:
  MetricsFace(double extent, Direction d) : direction_(d) {
    m_.HAscent = m_.VAscent = extent * 0.75;
    m_.HDescent = m_.VDescent = extent * 0.25;
  }
  text::Metrics Metrics() const override { return m_; }
  double advance(std::string_view) const override { return 0; }
  void appendGlyphsForLine(std::vector<Glyph>&, std::string_view, int64_t, double, double) const override {}
  Direction direction() const override { return direction_; }

 private:
  text::Metrics m_;
  Direction direction_;
};

// A fresh source, so that its caches start empty.
GoTextFace FreshFace(double size) {
  GoTextFace f;
  f.Source = *NewGoTextFaceSource(testing::DejaVuSansBytes());
  f.Size = size;
  return f;
}

TEST(GlyphVariationCountTest, SmallerFacesUseMorePositions) {
  struct Case {
    double extent;
    int count;
  };
  const Case cases[] = {{15, 8}, {19.99, 8}, {20, 4}, {39.99, 4}, {40, 2}, {79.99, 2}, {80, 1}, {200, 1},
                        {std::numeric_limits<double>::quiet_NaN(), 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(glyphVariationCount(MetricsFace(c.extent, DirectionHorizontalLTR)), c.count) << c.extent;
    EXPECT_EQ(glyphVariationCount(MetricsFace(c.extent, DirectionVerticalRTL)), c.count) << c.extent;
  }
  // Vertical faces go by their vertical metrics: DejaVu Sans has none.
  EXPECT_EQ(glyphVariationCount(DejaVuFace(200, DirectionVerticalLTR)), 8);
  EXPECT_EQ(glyphVariationCount(DejaVuFace(200)), 1);
}

TEST(AdjustGranularityTest, QuantisesAlongTheLineTowardZeroAndAcrossItDownward) {
  struct Case {
    fixedPoint in;
    int count;
    Direction d;
    fixedPoint out;
  };
  const Case cases[] = {
      {{3, 0}, 8, DirectionHorizontalLTR, {0, 0}},     {{6, 0}, 8, DirectionHorizontalLTR, {0, 0}},
      {{8, 0}, 8, DirectionHorizontalLTR, {8, 0}},     {{-6, 0}, 8, DirectionHorizontalLTR, {0, 0}},
      {{-9, 0}, 8, DirectionHorizontalLTR, {-8, 0}},   {{47, 70}, 4, DirectionHorizontalRTL, {32, 64}},
      {{63, -1}, 1, DirectionHorizontalLTR, {0, -64}}, {{70, 47}, 4, DirectionVerticalLTR, {64, 32}},
      {{-1, -6}, 8, DirectionVerticalRTL, {-64, 0}},
  };
  for (const Case& c : cases) {
    const fixedPoint p = adjustGranularity(c.in, c.d, c.count);
    EXPECT_EQ(p.X, c.out.X) << c.in.X << "," << c.in.Y;
    EXPECT_EQ(p.Y, c.out.Y) << c.in.X << "," << c.in.Y;
  }
}

// A closed rectangle outline in pixels.
std::vector<Segment> Rect(float x0, float y0, float x1, float y1) {
  return {{SegmentOpMoveTo, {{{x0, y0}}}},
          {SegmentOpLineTo, {{{x1, y0}}}},
          {SegmentOpLineTo, {{{x1, y1}}}},
          {SegmentOpLineTo, {{{x0, y1}}}}};
}

uint8_t Coverage(const glyphBitmap& b, int x, int y) { return b.pixels[4 * (y * b.width + x) + 3]; }

double TotalCoverage(const glyphBitmap& b) {
  double sum = 0;
  for (int y = 0; y < b.height; ++y) {
    for (int x = 0; x < b.width; ++x) sum += Coverage(b, x, y) / 255.0;
  }
  return sum;
}

TEST(RasterizeSegmentsTest, NothingForNoOutlineOrAnEmptyBox) {
  EXPECT_FALSE(rasterizeSegments({}, {}, {{0, 0}, {64, 64}}));
  const auto line = Rect(0, 0, 4, 0);
  EXPECT_FALSE(rasterizeSegments(line, {}, segmentsToBounds(line)));
}

TEST(RasterizeSegmentsTest, TheBitmapIsOnePixelLargerThanTheRoundedUpBox) {
  const auto r = Rect(0, 0, 10.2f, 3);
  const auto b = rasterizeSegments(r, {}, segmentsToBounds(r));
  ASSERT_TRUE(b);
  EXPECT_EQ(b->width, 12);
  EXPECT_EQ(b->height, 4);
  EXPECT_EQ(b->pixels.size(), 4u * 12 * 4);
}

TEST(RasterizeSegmentsTest, CoverageIsPremultipliedWhite) {
  const auto r = Rect(1, 1, 5, 5);  // the box corner (1, 1) lands on the offset
  const auto b = rasterizeSegments(r, {}, segmentsToBounds(r));
  ASSERT_TRUE(b);
  ASSERT_EQ(b->width, 5);
  for (int y = 0; y < 5; ++y) {
    for (int x = 0; x < 5; ++x) {
      const uint8_t want = x < 4 && y < 4 ? 255 : 0;
      for (int c = 0; c < 4; ++c) ASSERT_EQ(b->pixels[4 * (y * 5 + x) + c], want) << x << "," << y;
    }
  }
}

TEST(RasterizeSegmentsTest, TheSubPixelOffsetShiftsCoverage) {
  const auto r = Rect(0, 0, 4, 4);
  const auto b = rasterizeSegments(r, {32, 16}, segmentsToBounds(r));
  ASSERT_TRUE(b);
  EXPECT_NEAR(Coverage(*b, 0, 2), 128, 1);  // half of the first column
  EXPECT_EQ(Coverage(*b, 2, 2), 255);
  EXPECT_NEAR(Coverage(*b, 4, 2), 128, 1);  // and half of one more
  EXPECT_NEAR(Coverage(*b, 2, 0), 191, 1);  // three quarters of the first row
  EXPECT_NEAR(Coverage(*b, 2, 4), 64, 1);
  EXPECT_NEAR(TotalCoverage(*b), 16, 0.1);
}

TEST(RasterizeSegmentsTest, CurvesAreFilledWithAntiAliasedCoverage) {
  // A circle of radius 5 from four cubic quarter arcs.
  const float r = 5, k = 0.5523f * r, c = 6;
  const std::vector<Segment> circle = {
      {SegmentOpMoveTo, {{{c + r, c}}}},
      {SegmentOpCubeTo, {{{c + r, c + k}, {c + k, c + r}, {c, c + r}}}},
      {SegmentOpCubeTo, {{{c - k, c + r}, {c - r, c + k}, {c - r, c}}}},
      {SegmentOpCubeTo, {{{c - r, c - k}, {c - k, c - r}, {c, c - r}}}},
      {SegmentOpCubeTo, {{{c + k, c - r}, {c + r, c - k}, {c + r, c}}}},
  };
  const auto b = rasterizeSegments(circle, {}, segmentsToBounds(circle));
  ASSERT_TRUE(b);
  // FreeType flattens curves into chords a small fraction of a pixel
  // inside them; four straight chords alone would cover only 50.
  EXPECT_NEAR(TotalCoverage(*b), std::numbers::pi * r * r, 2.5);
  EXPECT_EQ(Coverage(*b, 5, 5), 255);
  EXPECT_EQ(Coverage(*b, 0, 0), 0);
  int partial = 0;
  for (int x = 0; x < b->width; ++x) partial += Coverage(*b, x, 1) > 0 && Coverage(*b, x, 1) < 255;
  EXPECT_GT(partial, 0) << "edges are anti-aliased";

  // A quadratic bump over a line: the area under y = 4t(1-t)·h.
  const std::vector<Segment> bump = {{SegmentOpMoveTo, {{{0, 4}}}},
                                     {SegmentOpQuadTo, {{{4, -4}, {8, 4}}}}};
  const auto q = rasterizeSegments(bump, {}, segmentsToBounds(bump));
  ASSERT_TRUE(q);
  EXPECT_NEAR(TotalCoverage(*q), 2.0 / 3 * 8 * 4, 0.5);  // the chord alone: 16
}

TEST(RasterizeSegmentsTest, OverlappingContoursFillByNonZeroWinding) {
  std::vector<Segment> two = Rect(0, 0, 4, 4);
  const auto second = Rect(2, 0, 6, 4);
  two.insert(two.end(), second.begin(), second.end());
  const auto b = rasterizeSegments(two, {}, segmentsToBounds(two));
  ASSERT_TRUE(b);
  EXPECT_EQ(Coverage(*b, 3, 2), 255);
  EXPECT_NEAR(TotalCoverage(*b), 24, 0.1);
}

// The glyph record of one character.
const glyph& Record(const GoTextFace& f, std::string_view ch) {
  static std::vector<std::shared_ptr<const goTextOutputCacheValue>> kept;
  kept.push_back(f.Source->shape(ch, f));
  return kept.back()->glyphs.at(0);
}

TEST(GlyphImageTest, PenPositionsWithinOneStepShareAnImage) {
  const GoTextFace f = FreshFace(12);  // ascent plus descent 14 px: 8 positions
  ASSERT_EQ(glyphVariationCount(f), 8);
  const glyph& g = Record(f, "l");
  const auto at = [&](int32_t x) { return glyphImage(f, 8, g, {x, 0}).image; };
  const auto zero = at(0);
  ASSERT_NE(zero, nullptr);
  EXPECT_EQ(at(3), zero);   // 0.05 px
  EXPECT_EQ(at(6), zero);   // 0.1 px
  EXPECT_EQ(at(-6), zero);  // toward zero, not down to -8/64
  EXPECT_NE(at(8), zero);   // 0.125 px: the next position
  EXPECT_EQ(at(64), zero) << "a whole pixel further uses the same image";
  EXPECT_EQ(glyphImage(f, 8, g, {64, 0}).x, glyphImage(f, 8, g, {0, 0}).x + 1);
}

TEST(GlyphImageTest, ImagesArePlacedAtTheBoxCornerRoundedDown) {
  const GoTextFace f = FreshFace(12);
  const glyph& g = Record(f, "H");
  const placedGlyphImage p = glyphImage(f, 8, g, {100, 40 * 64 + 50});
  // x: pen 96 (quantised) plus the box's left edge; y: the pen's whole pixel
  // plus the box's top.
  EXPECT_EQ(p.x, (96 + g.bounds.Min.X) >> 6);
  EXPECT_EQ(p.y, (40 * 64 + g.bounds.Min.Y) >> 6);
  ASSERT_NE(p.image, nullptr);
  const auto [w, h] = p.image->Size();
  EXPECT_EQ(w, ((g.bounds.Max.X - g.bounds.Min.X + 63) >> 6) + 1);
  EXPECT_EQ(h, ((g.bounds.Max.Y - g.bounds.Min.Y + 63) >> 6) + 1);
}

TEST(GlyphImageTest, ASpaceHasNoImageButMovesThePen) {
  std::vector<Glyph> glyphs;
  const GoTextFace f = DejaVuFace(16);
  AppendGlyphs(glyphs, "a b", f, nullptr);
  ASSERT_EQ(glyphs.size(), 3u);
  EXPECT_NE(glyphs[0].Image, nullptr);
  EXPECT_EQ(glyphs[1].Image, nullptr);
  EXPECT_NE(glyphs[2].Image, nullptr);
  EXPECT_EQ(glyphs[2].OriginX - glyphs[1].OriginX, f.advance(" "));
}

TEST(GlyphImageTest, SizesRequestedLongestAgoAreDroppedPastSixtyFour) {
  GoTextFace f = FreshFace(10);
  GoTextFaceSource::state& s = f.Source->internalState();
  const auto imageAt = [&](double size) {
    f.Size = size;
    return glyphImage(f, glyphVariationCount(f), Record(f, "x"), {0, 0}).image;
  };
  const auto first = imageAt(10);
  for (int i = 1; i < 64; ++i) imageAt(10 + i);
  EXPECT_EQ(s.glyphImageCache.size(), 64u);
  EXPECT_EQ(imageAt(10), first) << "64 sizes all stay";
  imageAt(74);  // the 65th size drops the one requested longest ago: 11
  EXPECT_EQ(s.glyphImageCache.size(), 64u);
  EXPECT_FALSE(s.glyphImageCache.contains(float64CacheBits(11)));
  EXPECT_EQ(imageAt(10), first);
  const auto again = imageAt(11);
  EXPECT_NE(again, nullptr);
  EXPECT_FALSE(s.glyphImageCache.contains(float64CacheBits(12))) << "11 came back in place of 12";
}

TEST(GlyphImageTest, SignedZerosAndNaNsShareASizeCache) {
  GoTextFace f = FreshFace(0);
  GoTextFaceSource::state& s = f.Source->internalState();
  const glyph g;  // no outline: sizes that draw nothing still get a cache
  const auto request = [&](double size) {
    f.Size = size;
    glyphImage(f, 8, g, {0, 0});
    return s.glyphImageCache.size();
  };
  EXPECT_EQ(request(0.0), 1u);
  EXPECT_EQ(request(-0.0), 1u);
  EXPECT_EQ(request(std::numeric_limits<double>::quiet_NaN()), 2u);
  EXPECT_EQ(request(-std::numeric_limits<double>::quiet_NaN()), 2u);
}

TEST(GlyphImageTest, ALabelDrawnEveryFrameIsRasterisedOnce) {
  const GoTextFace f = FreshFace(18);
  const TextLayoutOptions o{24, AlignmentCenter, AlignmentStart};
  std::vector<Glyph> first;
  AppendGlyphs(first, "Score: 12,480\nWave 7", f, &o);
  GoTextFaceSource::state& s = f.Source->internalState();
  const int64_t images = s.glyphImageCache.begin()->second->len();
  std::vector<Glyph> frame;
  frame.reserve(first.size());
  for (int i = 0; i < 100; ++i) {
    frame.clear();
    AppendGlyphs(frame, "Score: 12,480\nWave 7", f, &o);
    ASSERT_EQ(frame.size(), first.size());
    for (size_t k = 0; k < frame.size(); ++k) ASSERT_EQ(frame[k].Image, first[k].Image) << "frame " << i;
  }
  EXPECT_EQ(s.glyphImageCache.size(), 1u);
  EXPECT_EQ(s.glyphImageCache.begin()->second->len(), images);
}

TEST(GlyphImageTest, DrawingACachedLabelAllocatesNothing) {
  const GoTextFace f = DejaVuFace(16);
  const TextLayoutOptions o{20, AlignmentEnd, AlignmentCenter};
  std::vector<Glyph> glyphs;
  AppendGlyphs(glyphs, "Gold 1,250\nLives 20", f, &o);
  glyphs.clear();
  base::testing::AllocationProbe probe;
  AppendGlyphs(glyphs, "Gold 1,250\nLives 20", f, &o);
  EXPECT_EQ(probe.Count(), 0u);
  EXPECT_EQ(glyphs.size(), 18u);
}

// Characters from the Latin, Greek and Cyrillic blocks: enough glyphs to
// push every cache past twice its soft limit.
std::vector<std::string> ManyCharacters() {
  std::vector<std::string> out;
  for (auto [lo, hi] : {std::pair{0x100, 0x24F}, {0x250, 0x2AF}, {0x391, 0x3C9}, {0x400, 0x52F}, {0x1E00, 0x1EFF},
                        {0x1F00, 0x1F15}, {0x1F18, 0x1F1D}, {0x1F20, 0x1F45}, {0x1F48, 0x1F4D}, {0x1F50, 0x1F57},
                        {0x1F60, 0x1F7D}, {0x1F80, 0x1FB4}}) {
    for (int cp = lo; cp <= hi; ++cp) {
      std::string s;
      if (cp < 0x800) {
        s = {static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F))};
      } else {
        s = {static_cast<char>(0xE0 | (cp >> 12)), static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
             static_cast<char>(0x80 | (cp & 0x3F))};
      }
      out.push_back(s);
    }
  }
  return out;
}

TEST(GlyphImageTest, CachesStayWithinTheirBoundsUnderTenThousandStrings) {
  const GoTextFace f = FreshFace(14);
  GoTextFaceSource::state& s = f.Source->internalState();
  const std::vector<std::string> chars = ManyCharacters();
  ASSERT_GT(chars.size(), 1100u);
  const int64_t imageLimit = 2 * kGlyphImagesPerVariation * glyphVariationCount(f);
  int64_t maxOutputs = 0, maxData = 0, maxImages = 0;
  std::vector<Glyph> glyphs;
  for (size_t i = 0; i < 10000; ++i) {
    const std::string text = "n" + std::to_string(i) + chars[i % chars.size()] + chars[(i * 7 + 3) % chars.size()];
    glyphs.clear();
    AppendGlyphs(glyphs, text, f, nullptr);
    maxOutputs = std::max(maxOutputs, s.outputCache.len());
    maxData = std::max(maxData, s.glyphDataCache->len());
    maxImages = std::max(maxImages, s.glyphImageCache.begin()->second->len());
  }
  EXPECT_LE(maxOutputs, 2 * GoTextFaceSource::state::kOutputCacheSoftLimit);
  EXPECT_LE(maxData, 2 * GoTextFaceSource::state::kGlyphDataCacheSoftLimit);
  EXPECT_LE(maxImages, imageLimit);
  // Each cache was pushed to its cap, so the bound was what held it.
  EXPECT_GT(maxOutputs, GoTextFaceSource::state::kOutputCacheSoftLimit);
  EXPECT_GT(maxData, GoTextFaceSource::state::kGlyphDataCacheSoftLimit);
  EXPECT_GT(maxImages, imageLimit / 2);
}

}  // namespace
}  // namespace engine::text
