#include "internal/ui/aria_text.h"

#include <gtest/gtest.h>

#include <memory>

#include "internal/ui/text_measure.h"

namespace lq::ui {
namespace {

TEST(ARIATextTest, NineLinesPageIntoThreeWithTheLabelRow) {
  auto state = std::make_unique<ARIATextViewportState>();
  const std::string text = "ONE\nTWO\nTHREE\nFOUR\nFIVE\nSIX\nSEVEN\nEIGHT\nNINE";
  ARIATextStyle style;
  style.ShowPageIndicator = true;
  ASSERT_DOUBLE_EQ(TextHeight(18), 21.6);
  auto m = MeasureARIATextViewport(text, 400, 120, state.get(), ARIATextPagedMode, style);
  EXPECT_EQ(m.PageCount, 3);
  EXPECT_EQ(ariaPageIndicatorLabel(m.Page + 1, m.PageCount), "PAGE 1/3");
  EXPECT_TRUE(AdvanceARIATextPage(text, 400, 120, state.get(), style));
  EXPECT_TRUE(AdvanceARIATextPage(text, 400, 120, state.get(), style));
  EXPECT_FALSE(AdvanceARIATextPage(text, 400, 120, state.get(), style));
  m = MeasureARIATextViewport(text, 400, 120, state.get(), ARIATextPagedMode, style);
  EXPECT_EQ(ariaPageIndicatorLabel(m.Page + 1, m.PageCount), "PAGE 3/3");
  style.ShowPageIndicator = false;
  EXPECT_EQ(MeasureARIATextViewport(text, 400, 120, nullptr, ARIATextPagedMode, style).PageCount, 2);
}

TEST(ARIATextTest, ScrollClampsAndTheWrapIsCachedByScale) {
  auto state = std::make_unique<ARIATextViewportState>();
  const std::string text = "A\nB\nC\nD\nE\nF\nG\nH";
  ARIATextStyle style;
  state->ScrollOffset = 10;
  ScrollARIATextViewport(text, 400, 100, state.get(), -42, style);
  EXPECT_DOUBLE_EQ(state->ScrollOffset, 0);
  ScrollARIATextViewport(text, 400, 100, state.get(), 1000, style);
  EXPECT_DOUBLE_EQ(state->ScrollOffset, 8 * 21.6 - 100);
  const auto* lines = state->layout.lines.data();
  MeasureARIATextViewport(text, 400.1, 100, state.get(), ARIATextScrollMode, style);
  EXPECT_EQ(state->layout.lines.data(), lines);  // the same half pixel: cached
  SetUIScalePercent(125);
  MeasureARIATextViewport(text, 400, 100, state.get(), ARIATextScrollMode, style);
  EXPECT_EQ(state->layoutScale, 125);
  SetUIScalePercent(100);
  state->Page = 7;
  MeasureARIATextViewport(text, 400, 30, state.get(), ARIATextPagedMode, style);
  EXPECT_EQ(state->Page, 7);  // 8 pages of one line: 7 is the last
}

}  // namespace
}  // namespace lq::ui
