#include "internal/ui/numeric_text.h"

#include <gtest/gtest.h>

namespace lq::ui {
namespace {

TEST(NumericUITextTest, PhasePeriodIsTheSmallestWholeCycle) {
  struct Case {
    double advance;
    int period;
  };
  for (const Case c : {Case{10, 1}, {10.5, 2}, {10.25, 4}, {10.8, 64}, {10.125, 8}, {0, 1}}) {
    EXPECT_EQ(numericUIPhasePeriod(c.advance), c.period) << c.advance;
  }
}

TEST(NumericUITextTest, OnlyNonEmptyPrintableAsciiTakesTheCachedPath) {
  EXPECT_TRUE(isCachedUIText("Score: 0123"));
  EXPECT_TRUE(isCachedUIText("   "));
  EXPECT_FALSE(isCachedUIText(""));
  EXPECT_FALSE(isCachedUIText("Score\n"));
  EXPECT_FALSE(isCachedUIText("caf\xc3\xa9"));
}

}  // namespace
}  // namespace lq::ui
