#include "internal/ui/toast.h"

#include <gtest/gtest.h>

#include "internal/ui/text_accessibility.h"

namespace lq::ui {
namespace {

TEST(ToastTest, SlidesInFadesOutAndStacks) {
  struct Case {
    double timer;
    int slot;
    bool reducedMotion;
    double x, y, alpha;
  };
  for (const Case c : {Case{0.2, 0, false, 1920 - 340 + 42.5, 20, 0.875}, {0, 0, false, 1920, 20, 0},
                       {0.2, 1, true, 1580, 98, 0.875}, {1, 2, false, 1580, 176, 1},
                       {3.65, 0, false, 1580, 20, 0.875}}) {
    SetReducedMotion(c.reducedMotion);
    const auto p = placeToast(c.timer, c.slot, 1920);
    EXPECT_DOUBLE_EQ(p.x, c.x) << c.timer;
    EXPECT_DOUBLE_EQ(p.y, c.y) << c.timer;
    EXPECT_DOUBLE_EQ(p.alpha, c.alpha) << c.timer;
  }
  SetReducedMotion(false);
}

TEST(ToastTest, EveryPendingToastAgesAndLeavesAtItsLifetime) {
  ToastDisplay d;
  for (int i = 0; i < 4; ++i) d.Push("ACHIEVEMENT", "First blood", "");
  for (int tick = 0; tick < 60; ++tick) d.Update(1.0 / 60);
  d.Push("LATE", "Fifth", "desc");
  ASSERT_EQ(d.items().size(), 5u);
  for (int tick = 0; tick < 175; ++tick) d.Update(1.0 / 60);
  ASSERT_EQ(d.items().size(), 1u);  // the four early ones went together
  EXPECT_EQ(d.items()[0].title, "LATE");
  EXPECT_NEAR(d.items()[0].timer, 175.0 / 60, 1e-9);
  d.Reset();
  EXPECT_TRUE(d.items().empty());
}

}  // namespace
}  // namespace lq::ui
