#include "engine/text/v2/shaping.h"

#include <string>
#include <thread>
#include <vector>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include <gtest/gtest.h>

#include "engine/internal/graphicsmem/trim.h"
#include "engine/text/v2/fixture_test.h"
#include "engine/text/v2/freetype.h"
#include "engine/text/v2/source_state.h"

namespace engine::text {
namespace {

using testing::DejaVuFace;

// Advance widths straight from the font's tables, through FreeType.
class FontTables {
 public:
  FontTables() {
    std::lock_guard lock(freetypeMutex());
    const auto bytes = testing::DejaVuSansBytes();
    FT_New_Memory_Face(freetypeLibrary(), bytes.data(), static_cast<FT_Long>(bytes.size()), 0, &face_);
  }
  ~FontTables() {
    std::lock_guard lock(freetypeMutex());
    FT_Done_Face(face_);
  }
  // The unhinted advance in font units.
  long Advance(uint32_t gid) {
    FT_Fixed a = 0;
    FT_Get_Advance(face_, gid, FT_LOAD_NO_SCALE, &a);
    return a;
  }
  // The control box of the glyph's outline in font units.
  FT_BBox Box(uint32_t gid) {
    FT_Load_Glyph(face_, gid, FT_LOAD_NO_SCALE);
    FT_BBox b;
    FT_Outline_Get_CBox(&face_->glyph->outline, &b);
    return b;
  }

 private:
  FT_Face face_ = nullptr;
};

TEST(ShapeTest, SameTextAndFaceIsServedFromTheCache) {
  const GoTextFace f = DejaVuFace(16);
  const auto a = f.Source->shape("cached", f);
  EXPECT_EQ(f.Source->shape("cached", f), a);
  const GoTextFace g = DejaVuFace(17);
  EXPECT_NE(g.Source->shape("cached", g), a);
}

TEST(ShapeTest, EmptyLineHasNoGlyphs) {
  const GoTextFace f = DejaVuFace(16);
  EXPECT_TRUE(f.Source->shape("", f)->glyphs.empty());
  EXPECT_EQ(f.advance(""), 0);
}

TEST(ShapeTest, AdvancesAreTheFontsScaledToTheSizeIn26_6) {
  FontTables tables;
  for (double size : {9.0, 16.0, 23.5}) {
    const GoTextFace f = DejaVuFace(size);
    const auto v = f.Source->shape("iiMMwwo", f);
    ASSERT_EQ(v->glyphs.size(), 7u);
    int32_t sum = 0;
    for (const glyph& g : v->glyphs) {
      const double exact = static_cast<double>(tables.Advance(g.shapingGlyph.GlyphID)) * size * 64 / 2048;
      EXPECT_NEAR(g.shapingGlyph.XAdvance, exact, 0.5 + 1e-9) << size;
      EXPECT_EQ(g.shapingGlyph.YAdvance, 0);
      sum += g.shapingGlyph.XAdvance;
    }
    ASSERT_EQ(v->outputs.size(), 1u);
    EXPECT_EQ(v->outputs[0].Advance, sum);
    EXPECT_EQ(v->outputs[0].Size, static_cast<int32_t>(size * 64));
    EXPECT_EQ(f.advance("iiMMwwo"), sum / 64.0);
  }
}

TEST(ShapeTest, KerningIsApplied) {
  const GoTextFace f = DejaVuFace(32);
  EXPECT_LT(f.advance("AV"), f.advance("A") + f.advance("V"));
}

TEST(ShapeTest, GlyphRecordsSpanTheirBytes) {
  const GoTextFace f = DejaVuFace(16);
  const std::string text = "a\u00e9 z";  // é is two bytes
  const auto v = f.Source->shape(text, f);
  ASSERT_EQ(v->glyphs.size(), 4u);
  const int64_t ranges[4][2] = {{0, 1}, {1, 3}, {3, 4}, {4, 5}};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(v->glyphs[i].startIndex, ranges[i][0]) << i;
    EXPECT_EQ(v->glyphs[i].endIndex, ranges[i][1]) << i;
  }
  EXPECT_EQ(v->glyphs.back().endIndex, static_cast<int64_t>(text.size()));
}

TEST(ShapeTest, InvalidBytesShapeAsOneReplacementCharacterEach) {
  const GoTextFace f = DejaVuFace(16);
  const auto v = f.Source->shape("a\xff\xfe", f);
  ASSERT_EQ(v->glyphs.size(), 3u);
  EXPECT_EQ(v->glyphs[1].startIndex, 1);
  EXPECT_EQ(v->glyphs[1].endIndex, 2);
  EXPECT_EQ(v->glyphs[2].endIndex, 3);
  EXPECT_EQ(v->glyphs[1].shapingGlyph.GlyphID, v->glyphs[2].shapingGlyph.GlyphID);
}

TEST(ShapeTest, SpaceHasNoOutlineButAdvances) {
  const GoTextFace f = DejaVuFace(16);
  const auto v = f.Source->shape(" ", f);
  ASSERT_EQ(v->glyphs.size(), 1u);
  const glyph& g = v->glyphs[0];
  EXPECT_TRUE(g.scaledSegments.empty());
  EXPECT_EQ(g.bounds.Min.X, 0);
  EXPECT_EQ(g.bounds.Max.Y, 0);
  EXPECT_GT(g.shapingGlyph.XAdvance, 0);
}

TEST(ShapeTest, OutlinesAreInPixelsWithYDown) {
  const GoTextFace f = DejaVuFace(20.48);
  const auto v = f.Source->shape("H", f);
  ASSERT_EQ(v->glyphs.size(), 1u);
  const fixedRect b = v->glyphs[0].bounds;
  const FT_BBox units = FontTables().Box(v->glyphs[0].shapingGlyph.GlyphID);
  // The scale is taken from the size in 26.6: 20.48 px is 1310/64 px.
  const auto s = static_cast<float>((1310 / 64.0) / 2048);
  const auto fixed = [s](long u, float sign) {
    return static_cast<int32_t>(static_cast<double>(static_cast<float>(u) * (sign * s)) * 64);
  };
  EXPECT_EQ(b.Min.X, fixed(units.xMin, 1));
  EXPECT_EQ(b.Max.X, fixed(units.xMax, 1));
  EXPECT_EQ(b.Min.Y, fixed(units.yMax, -1));  // the top, y down
  EXPECT_EQ(b.Max.Y, fixed(units.yMin, -1));
  EXPECT_EQ(b.Max.Y, 0) << "H sits on the baseline";
}

TEST(ShapeTest, RightToLeftRunsComeInReversedOrder) {
  const GoTextFace f = DejaVuFace(16, DirectionHorizontalRTL);
  const std::string text = "ab \u05d0\u05d1";  // ab, space, alef bet
  const auto v = f.Source->shape(text, f);
  // Logical runs: "ab" (left to right), " " and the Hebrew (right to left);
  // a right-to-left line lists them last first.
  ASSERT_EQ(v->outputs.size(), 3u);
  EXPECT_TRUE(v->outputs[0].Direction.rtl);
  EXPECT_FALSE(v->outputs[2].Direction.rtl);
  ASSERT_EQ(v->glyphs.size(), 5u);
  // The Hebrew run first, its glyphs in visual order (bet, then alef).
  EXPECT_EQ(v->glyphs[0].startIndex, 5);
  EXPECT_EQ(v->glyphs[0].endIndex, 7);
  EXPECT_EQ(v->glyphs[1].startIndex, 3);
  EXPECT_EQ(v->glyphs[2].startIndex, 2);  // the space
  EXPECT_EQ(v->glyphs[3].startIndex, 0);  // then "ab"
  EXPECT_EQ(v->glyphs[4].startIndex, 1);
}

TEST(ShapeTest, VerticalTextAdvancesDownward) {
  const GoTextFace f = DejaVuFace(16, DirectionVerticalLTR);
  const auto v = f.Source->shape("\u65e5\u672c", f);  // two Han characters, upright
  ASSERT_EQ(v->outputs.size(), 1u);
  EXPECT_TRUE(v->outputs[0].Direction.vertical);
  EXPECT_FALSE(v->outputs[0].Direction.sideways);
  EXPECT_LT(v->outputs[0].Advance, 0);
  EXPECT_EQ(f.advance("\u65e5\u672c"), -v->outputs[0].Advance / 64.0);
}

TEST(ShapeTest, SidewaysGlyphsAreTurnedAQuarterClockwise) {
  const GoTextFace h = DejaVuFace(20.48);
  const GoTextFace v = DejaVuFace(20.48, DirectionVerticalLTR);
  const auto upright = h.Source->shape("l", h);
  const auto turned = v.Source->shape("l", v);
  ASSERT_TRUE(turned->outputs[0].Direction.sideways);
  const fixedRect a = upright->glyphs[0].bounds, b = turned->glyphs[0].bounds;
  // A tall 'l' becomes a wide one: x takes the old height (up to the
  // right), y the old width (along the line, downward).
  EXPECT_EQ(b.Max.X - b.Min.X, a.Max.Y - a.Min.Y);
  EXPECT_EQ(b.Max.Y - b.Min.Y, a.Max.X - a.Min.X);
  EXPECT_GT(b.Max.X, 0);
  // It advances down the line by its horizontal width.
  EXPECT_EQ(turned->glyphs[0].shapingGlyph.YAdvance, -upright->glyphs[0].shapingGlyph.XAdvance);
  EXPECT_EQ(v.advance("l"), h.advance("l"));
}

TEST(ShapeTest, GlyphDataIsSharedBetweenSizes) {
  const GoTextFace a = DejaVuFace(30), b = DejaVuFace(31);
  a.Source->shape("qxj", a);
  const int64_t entries = a.Source->internalState().glyphDataCache->len();
  b.Source->shape("qxj", b);
  EXPECT_EQ(a.Source->internalState().glyphDataCache->len(), entries);
}

TEST(ShapeTest, LongLinesInTheTransientArenaAreNeverCached) {
  const GoTextFace f = DejaVuFace(16);
  std::string arena(256, 'm');
  RegisterTransientStringArena(arena);
  const std::string_view line = std::string_view(arena).substr(0, 129);
  const int64_t entries = f.Source->internalState().outputCache.len();
  const auto first = f.Source->shape(line, f);
  const auto second = f.Source->shape(line, f);
  EXPECT_NE(first, second);
  EXPECT_EQ(first->glyphs.size(), 129u);
  EXPECT_EQ(f.Source->internalState().outputCache.len(), entries);
  RegisterTransientStringArena({});
}

TEST(ShapeTest, ThreadsShapingOneSourceGetTheSameResults) {
  const GoTextFace f = DejaVuFace(13);
  std::vector<double> want;
  for (int i = 0; i < 200; ++i) want.push_back(f.advance("line " + std::to_string(i)));
  graphicsmem::Trim();  // every thread shapes again, concurrently
  std::vector<std::vector<double>> got(4);
  {
    std::vector<std::jthread> threads;
    for (auto& out : got) {
      threads.emplace_back([&f, &out] {
        const GoTextFace mine = f;  // a face is a plain value per thread
        for (int i = 0; i < 200; ++i) out.push_back(mine.advance("line " + std::to_string(i)));
      });
    }
  }
  for (const auto& out : got) EXPECT_EQ(out, want);
}

TEST(ScaleSegmentsTest, ScalesEveryPointAndFlipsY) {
  const Segment in[] = {{SegmentOpMoveTo, {{{100, 200}, {1, 2}, {3, 4}}}}, {SegmentOpLineTo, {{{-50, 0}}}}};
  const auto out = scaleSegments(in, 32 * 64, 2048);
  ASSERT_EQ(out.size(), 2u);
  const float s = 32.0f / 2048;
  EXPECT_FLOAT_EQ(out[0].Args[0].X, 100 * s);
  EXPECT_FLOAT_EQ(out[0].Args[0].Y, -200 * s);
  EXPECT_FLOAT_EQ(out[0].Args[2].Y, -4 * s) << "unused points are scaled too";
  EXPECT_FLOAT_EQ(out[1].Args[0].X, -50 * s);
}

TEST(SegmentsToBoundsTest, UsesOnlyThePointsEachOperationUses) {
  EXPECT_EQ(segmentsToBounds({}).Max.X, 0);
  const Segment in[] = {
      {SegmentOpMoveTo, {{{1, 1}, {100, 100}, {100, 100}}}},
      {SegmentOpQuadTo, {{{-2.5f, 3}, {2, -1.01f}, {-100, -100}}}},
  };
  const fixedRect b = segmentsToBounds(in);
  EXPECT_EQ(b.Min.X, -160);
  EXPECT_EQ(b.Min.Y, -64);  // -1.01 × 64 = -64.64, toward zero
  EXPECT_EQ(b.Max.X, 128);
  EXPECT_EQ(b.Max.Y, 192);
}

}  // namespace
}  // namespace engine::text
