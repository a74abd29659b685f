#include "internal/ui/text_accessibility.h"

#include <gtest/gtest.h>

namespace lq::ui {
namespace {

TEST(UIScalePercentTest, SnapsToTheNearestOfThreeSteps) {
  struct Case {
    int32_t stored, read;
  };
  for (const Case c : {Case{112, 100}, {113, 125}, {137, 125}, {138, 150}, {-5, 100}, {0, 100}, {200, 150},
                       {400, 150}, {125, 125}}) {
    SetUIScalePercent(c.stored);
    EXPECT_EQ(UIScalePercent(), c.read) << c.stored;
  }
  SetUIScalePercent(100);
}

TEST(UIScalePercentTest, EffectiveSizeScalesOnlyPositiveSizes) {
  SetUIScalePercent(150);
  EXPECT_DOUBLE_EQ(EffectiveTextSize(16), 24);
  EXPECT_DOUBLE_EQ(EffectiveTextSize(-3), -3);
  EXPECT_DOUBLE_EQ(EffectiveTextSize(FixedDisplayTextSize(40)), 40);
  SetUIScalePercent(100);
}

TEST(AccessibleTextColorTest, HighContrastLiftsChannelsAndKeepsAlpha) {
  struct Case {
    Color in, out;
  };
  SetHighContrastText(true);
  for (const Case c : {Case{{0, 0, 0, 255}, {56, 56, 56, 255}}, {{255, 0, 128, 100}, {255, 56, 156, 100}},
                       {{64, 200, 255, 0}, {106, 212, 255, 0}}}) {
    EXPECT_EQ(AccessibleTextColor(c.in), c.out);
  }
  EXPECT_FALSE(TextGlowEnabled());
  SetHighContrastText(false);
  EXPECT_EQ(AccessibleTextColor({0, 0, 0, 255}), (Color{0, 0, 0, 255}));
  EXPECT_TRUE(TextGlowEnabled());
}

}  // namespace
}  // namespace lq::ui
