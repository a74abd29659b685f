#include "internal/ui/text_wrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "internal/ui/prepared_text.h"
#include "internal/ui/text_draw.h"
#include "internal/ui/text_fit.h"
#include "internal/ui/text_measure.h"
#include "internal/ui/tooltip.h"
#include "internal/ui/tronfont.h"

namespace lq::ui {
namespace {

std::vector<std::string> linesOf(const wrappedTextLayout& l) { return {l.lines.begin(), l.lines.end()}; }

TEST(WrapTest, LinesBreakAtWordsAndNewlines) {
  const double a = MeasureText("A", 18).first;  // every printable character has this advance
  struct Case {
    std::string text;
    double width;
    std::vector<std::string> lines;
  };
  for (const Case& c : std::vector<Case>{
           {"AA  BB", 5 * a, {"AA  BB"}},  // two spaces fit like one and stay
           {"AA  BB", 4 * a, {"AA", "BB"}},
           {"A\nB", 100 * a, {"A", "B"}},
           {"A\n\nB", 100 * a, {"A", "", "B"}},
           {"A\n", 100 * a, {"A", ""}},
           {"\nA", 100 * a, {"A"}},
           {"\n", 100 * a, {""}},
           {"ABCDEFGH IJ", 3 * a, {"ABCDEFGH", "IJ"}},
           {"A B", 0, {"A", "B"}},
       }) {
    std::vector<std::string_view> list;
    const auto l = measureWrappedTextLayoutInto(list, c.text, c.width, 18);
    EXPECT_EQ(linesOf(l), c.lines) << c.text;
    EXPECT_DOUBLE_EQ(l.totalHeight, l.lineHeight * static_cast<double>(c.lines.size()));
  }
}

TEST(WrapTest, CachedLayoutsOutliveTheirCacheAndKeyOnTheScale) {
  const auto first = getWrappedTextLayout("cached paragraph text", 60, 16);
  EXPECT_EQ(getWrappedTextLayout("cached paragraph text", 60, 16).lines.data(), first.lines.data());
  SetUIScalePercent(150);
  EXPECT_NE(getWrappedTextLayout("cached paragraph text", 60, 16).lines.data(), first.lines.data());
  SetUIScalePercent(100);
  for (int i = 0; i < 300; ++i) getWrappedTextLayout("filler " + std::to_string(i), 60, 16);
  // The cache was emptied; the record a reader holds is still whole.
  EXPECT_EQ(linesOf(first), linesOf(measureWrappedTextLayout("cached paragraph text", 60, 16)));
}

TEST(WrapTest, MaxLinesDrawsTwoOfFive) {
  const std::string text = "A\nB\nC\nD\nE";
  EXPECT_DOUBLE_EQ(DrawUITextWrappedMaxLines(nullptr, text, 0, 0, 500, 18, {255, 255, 255, 255}, 2),
                   2 * TextHeight(18));
}

TEST(WrapTest, ParagraphPreparationPreparesEveryWordPrefix) {
  BeginEncounterTextPreparation();
  const std::string text = "\xc3\x89 \xc3\x9c \xc3\x96";  // É Ü Ö: not plain ASCII, so cached as prepared text
  PrewarmUIParagraph(text, 1000, 18);
  for (const char* line : {"\xc3\x89", "\xc3\x89 \xc3\x9c", "\xc3\x89 \xc3\x9c \xc3\x96"}) {
    EXPECT_NE(uiPreparedText().Lookup(line, getFontFace(18)), nullptr) << line;
  }
  EXPECT_EQ(uiPreparedText().Len(), 3u);  // measuring and drawing share the face at layout scale 1
  BeginEncounterTextPreparation();
  EXPECT_EQ(uiPreparedText().Lookup(text, getFontFace(18)), nullptr);
}

TEST(FitTest, TruncationAndFitting) {
  const double a = MeasureText("A", 18).first;
  EXPECT_EQ(TruncateUIText("ABCDEF", 10 * a, 18), "ABCDEF");
  EXPECT_EQ(TruncateUIText("ABCDEF", 5 * a, 18), "ABC..");
  EXPECT_EQ(TruncateUIText("ABCDEF", 2.5 * a, 18), "..");
  EXPECT_DOUBLE_EQ(FitUIFontSize("", 10, 18, 8), 18);
  EXPECT_DOUBLE_EQ(FitUIFontSize("ABC", 10, 16, 20), 20);
  EXPECT_DOUBLE_EQ(FitWrappedUIFontSize("", 10, 10, 16, 8), 16);
  EXPECT_DOUBLE_EQ(FitWrappedUIFontSize("ABCDEFGHIJKLMNOP QRSTUVWXYZ", 10, 5, 16, 8), 8);
  EXPECT_DOUBLE_EQ(FitWrappedUIFontSize("ABC", 10, 5, 16, 20), 16);
  EXPECT_DOUBLE_EQ(fitUITextSize("ABC", 3, 3, 18), 18);
}

TEST(TooltipTest, OneBodyLineAtTheDefaultsIs34High) {
  TooltipContent c;
  c.Body = "one line";
  const auto r = MeasureTooltipWithin(500, 500, 0, 0, 1920, 1080, c);
  ASSERT_DOUBLE_EQ(MeasureUITextWrapped("one line", 240, 17), TextHeight(17));
  // The body line is 1.2 × 17 high; the box is at least 18 + 16.
  EXPECT_DOUBLE_EQ(r.H, std::max(34.0, 16 + TextHeight(17)));
  EXPECT_DOUBLE_EQ(r.W, 260);
  EXPECT_DOUBLE_EQ(r.Y, 500 - r.H - 10);
  const auto below = MeasureTooltipWithin(500, 30, 0, 0, 1920, 1080, c);
  EXPECT_DOUBLE_EQ(below.Y, 40);
  const auto right = MeasureTooltipWithin(1920, 500, 0, 0, 1920, 1080, c);
  EXPECT_DOUBLE_EQ(right.X + right.W, 1910);
}

}  // namespace
}  // namespace lq::ui
