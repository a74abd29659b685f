#include "engine/text/v2/layout.h"

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/text/v2/fixture_test.h"
#include "engine/text/v2/shaping.h"

namespace engine::text {
namespace {

using testing::DejaVuFace;

// A face whose lines advance by a fixed amount per byte (or as listed), with
// ascent 8 and descent 2 on both axes.
class FakeFace final : public Face {
 public:
  explicit FakeFace(Direction d, std::map<std::string, double> advances = {})
      : direction_(d), advances_(std::move(advances)) {}
  text::Metrics Metrics() const override {
    text::Metrics m;
    m.HAscent = m.VAscent = 8;
    m.HDescent = m.VDescent = 2;
    return m;
  }
  double advance(std::string_view line) const override {
    auto it = advances_.find(std::string(line));
    return it != advances_.end() ? it->second : 10.0 * static_cast<double>(line.size());
  }
  void appendGlyphsForLine(std::vector<Glyph>&, std::string_view, int64_t, double, double) const override {}
  Direction direction() const override { return direction_; }

 private:
  Direction direction_;
  std::map<std::string, double> advances_;
};

struct Line {
  std::string text;
  int64_t offset;
  double x, y;
  bool operator==(const Line&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Line& l) {
  return os << "{\"" << l.text << "\", " << l.offset << ", " << l.x << ", " << l.y << "}";
}

std::vector<Line> Lines(std::string_view text, const Face& face, const TextLayoutOptions* o) {
  std::vector<Line> out;
  forEachLine(text, face, o, [&](std::string_view line, int64_t offset, double x, double y) {
    out.push_back({std::string(line), offset, x, y});
  });
  return out;
}

TEST(ForEachLineTest, SplitsAtHardBreaksAndPlacesLines) {
  struct Case {
    const char* name;
    std::string_view text;
    TextLayoutOptions options;
    std::vector<Line> lines;
  };
  const FakeFace ltr(DirectionHorizontalLTR);
  const Case cases[] = {
      {"empty", "", {}, {}},
      {"two lines", "A\nB", {20}, {{"A", 0, 0, 8}, {"B", 2, 0, 28}}},
      {"one trailing break", "A\n", {20}, {{"A", 0, 0, 8}}},
      {"two trailing breaks", "A\n\n", {20}, {{"A", 0, 0, 8}, {"", 2, 0, 28}}},
      {"a lone break", "\n", {20}, {{"", 0, 0, 8}}},
      {"CR LF", "A\r\nB", {20}, {{"A", 0, 0, 8}, {"B", 3, 0, 28}}},
      {"offset of the second line", "AB\nC", {20}, {{"AB", 0, 0, 8}, {"C", 3, 0, 28}}},
      {"three-byte break", "A\u2028B", {20}, {{"A", 0, 0, 8}, {"B", 4, 0, 28}}},
      {"center inline", "AB\nC", {20, AlignmentCenter}, {{"AB", 0, -10, 8}, {"C", 3, -5, 28}}},
      {"end inline", "AB\nC", {20, AlignmentEnd}, {{"AB", 0, -20, 8}, {"C", 3, -10, 28}}},
      // The block is 20 + 8 + 2 high; centred, it moves up by half of it.
      {"center block", "A\nB", {20, AlignmentStart, AlignmentCenter}, {{"A", 0, 0, -7}, {"B", 2, 0, 13}}},
      {"end block", "A\nB", {20, AlignmentStart, AlignmentEnd}, {{"A", 0, 0, -22}, {"B", 2, 0, -2}}},
      {"unknown alignment is start", "AB", {20, Alignment(7), Alignment(-1)}, {{"AB", 0, 0, 8}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Lines(c.text, ltr, &c.options), c.lines) << c.name;
}

TEST(ForEachLineTest, MissingOptionsAreAllZero) {
  EXPECT_EQ(Lines("A\nB", FakeFace(DirectionHorizontalLTR), nullptr),
            (std::vector<Line>{{"A", 0, 0, 8}, {"B", 2, 0, 8}}));
}

TEST(ForEachLineTest, RightToLeftStartAlignsLinesToTheRight) {
  const FakeFace rtl(DirectionHorizontalRTL);
  const TextLayoutOptions start{20};
  EXPECT_EQ(Lines("AB\nC", rtl, &start), (std::vector<Line>{{"AB", 0, -20, 8}, {"C", 3, -10, 28}}));
  const TextLayoutOptions end{20, AlignmentEnd};
  EXPECT_EQ(Lines("AB\nC", rtl, &end), (std::vector<Line>{{"AB", 0, 0, 8}, {"C", 3, 0, 28}}));
}

TEST(ForEachLineTest, VerticalLinesAdvanceAcrossTheBlock) {
  const TextLayoutOptions o{30};
  // Left to right: the first line's pen sits its descent in from the left.
  EXPECT_EQ(Lines("AB\nC", FakeFace(DirectionVerticalLTR), &o),
            (std::vector<Line>{{"AB", 0, 2, 0}, {"C", 3, 32, 0}}));
  // Right to left: start is the right edge; lines go leftward from 0, the
  // first pen its ascent in from it.
  EXPECT_EQ(Lines("AB\nC", FakeFace(DirectionVerticalRTL), &o),
            (std::vector<Line>{{"AB", 0, -8, 0}, {"C", 3, -38, 0}}));
  const TextLayoutOptions blockEnd{30, AlignmentStart, AlignmentEnd};  // the block's left edge at 0
  EXPECT_EQ(Lines("AB\nC", FakeFace(DirectionVerticalRTL), &blockEnd),
            (std::vector<Line>{{"AB", 0, 32, 0}, {"C", 3, 2, 0}}));
  const TextLayoutOptions centred{30, AlignmentCenter, AlignmentCenter};
  EXPECT_EQ(Lines("AB\nC", FakeFace(DirectionVerticalLTR), &centred),
            (std::vector<Line>{{"AB", 0, -18, -10}, {"C", 3, 12, -5}}));
}

TEST(CalcAlignsTest, MapsInlineAndBlockToTheAxes) {
  struct Case {
    Direction d;
    Alignment in, block, h, v;
  };
  const Case cases[] = {
      {DirectionHorizontalLTR, AlignmentEnd, AlignmentCenter, AlignmentEnd, AlignmentCenter},
      {DirectionHorizontalRTL, AlignmentStart, AlignmentEnd, AlignmentEnd, AlignmentEnd},
      {DirectionHorizontalRTL, AlignmentCenter, AlignmentStart, AlignmentCenter, AlignmentStart},
      {DirectionHorizontalRTL, AlignmentEnd, AlignmentStart, AlignmentStart, AlignmentStart},
      {DirectionHorizontalRTL, Alignment(9), AlignmentStart, AlignmentStart, AlignmentStart},
      {DirectionVerticalLTR, AlignmentEnd, AlignmentCenter, AlignmentCenter, AlignmentEnd},
      {DirectionVerticalRTL, AlignmentCenter, AlignmentStart, AlignmentEnd, AlignmentCenter},
      {DirectionVerticalLTR, Alignment(3), Alignment(-2), AlignmentStart, AlignmentStart},
      {Direction(9), AlignmentEnd, AlignmentEnd, AlignmentStart, AlignmentStart},
  };
  for (const Case& c : cases) {
    const auto [h, v] = calcAligns(c.d, c.in, c.block);
    EXPECT_EQ(h, c.h) << c.d << " " << c.in << " " << c.block;
    EXPECT_EQ(v, c.v) << c.d << " " << c.in << " " << c.block;
  }
}

TEST(MeasureTest, BlockSizeFromTheLongestLineAndTheStrides) {
  const FakeFace ltr(DirectionHorizontalLTR), ttb(DirectionVerticalLTR);
  EXPECT_EQ(Measure("", ltr, 20), (std::pair<double, double>{0, 0}));
  EXPECT_EQ(Measure("\n", ltr, 20), (std::pair<double, double>{0, 10}));
  EXPECT_EQ(Measure("A\nBCD\n", ltr, 20), (std::pair<double, double>{30, 30}));
  EXPECT_EQ(Measure("A\n\n", ltr, 20), (std::pair<double, double>{10, 30}));
  EXPECT_EQ(Measure("A\nBCD", ttb, 25), (std::pair<double, double>{35, 30}));
}

TEST(MeasureTest, ANaNAdvanceMakesTheWidthNaN) {
  const FakeFace f(DirectionHorizontalLTR, {{"bad", std::numeric_limits<double>::quiet_NaN()}});
  EXPECT_TRUE(std::isnan(Measure("bad\nlonger line", f, 20).first));
  EXPECT_TRUE(std::isnan(Measure("longer line\nbad", f, 20).first));
}

TEST(MeasureTest, TwoLinesMeasureOneStrideMoreThanAscentPlusDescent) {
  for (double size : {12.0, 16.0, 27.5}) {
    const GoTextFace f = DejaVuFace(size);
    const Metrics m = f.Metrics();
    const auto [w, h] = Measure("a\nb", f, 1.25 * size);
    EXPECT_DOUBLE_EQ(h, 1.25 * size + m.HAscent + m.HDescent) << size;
    EXPECT_EQ(w, std::max(f.advance("a"), f.advance("b"))) << size;
    EXPECT_DOUBLE_EQ(Measure("a", f, 1.25 * size).second, m.HAscent + m.HDescent) << size;
  }
}

TEST(MeasureTest, WidthEqualsTheShapedAdvances) {
  for (double size : {9.0, 14.0, 21.3, 48.0}) {
    const GoTextFace f = DejaVuFace(size);
    for (std::string_view text : {"Lanternquill", "AVATAR Wave 12", "fi fl ffi", "naïve café", "0.125 px"}) {
      int64_t sum = 0;
      for (const glyph& g : f.Source->shape(text, f)->glyphs) sum += g.shapingGlyph.XAdvance;
      EXPECT_NEAR(Measure(text, f, 0).first, static_cast<double>(sum) / 64, 1.0 / 64) << text << " " << size;
      // Laid out, the last glyph's pen plus its advance ends at the width.
      std::vector<Glyph> glyphs;
      AppendGlyphs(glyphs, text, f, nullptr);
      const auto shaped = f.Source->shape(text, f);
      EXPECT_NEAR(glyphs.back().OriginX + shaped->glyphs.back().shapingGlyph.XAdvance / 64.0,
                  Measure(text, f, 0).first, 1.0 / 64)
          << text << " " << size;
    }
  }
}

TEST(AppendGlyphsTest, GlyphsCarryTheirLineOffsetsAndOrigins) {
  const GoTextFace f = DejaVuFace(16);
  const TextLayoutOptions o{20};
  std::vector<Glyph> glyphs;
  AppendGlyphs(glyphs, "AB\r\nC", f, &o);
  ASSERT_EQ(glyphs.size(), 3u);
  const Metrics m = f.Metrics();
  EXPECT_EQ(glyphs[0].StartIndexInBytes, 0);
  EXPECT_EQ(glyphs[1].StartIndexInBytes, 1);
  EXPECT_EQ(glyphs[2].StartIndexInBytes, 4);  // C, after the two-byte break
  EXPECT_EQ(glyphs[2].EndIndexInBytes, 5);
  // Pens are kept in 26.6.
  EXPECT_EQ(glyphs[0].OriginX, 0);
  EXPECT_EQ(glyphs[0].OriginY, std::trunc(m.HAscent * 64) / 64);
  EXPECT_EQ(glyphs[2].OriginY, std::trunc((m.HAscent + 20) * 64) / 64);
  EXPECT_EQ(glyphs[1].OriginX, f.advance("A") + (f.advance("AB") - f.advance("A") - f.advance("B")));
}

TEST(AppendGlyphsTest, AppendsToWhatIsThere) {
  const GoTextFace f = DejaVuFace(16);
  std::vector<Glyph> glyphs(2);
  AppendGlyphs(glyphs, "xy", f, nullptr);
  EXPECT_EQ(glyphs.size(), 4u);
  AppendGlyphs(glyphs, "", f, nullptr);
  EXPECT_EQ(glyphs.size(), 4u);
}

TEST(AdvanceTest, TakesTheTextAsOneLine) {
  const GoTextFace f = DejaVuFace(16);
  EXPECT_EQ(Advance("a b", f), f.advance("a b"));
  EXPECT_GT(Advance("ab\ncd", f), Measure("ab\ncd", f, 0).first);
}

}  // namespace
}  // namespace engine::text
