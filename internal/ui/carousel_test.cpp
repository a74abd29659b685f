#include "internal/ui/carousel.h"

#include <gtest/gtest.h>

namespace lq::ui {
namespace {

TEST(CarouselTest, RestingSlotsOfFiveItems) {
  auto c = NewCarousel(5);
  const auto slots = c.ComputeSlots(960, 540, 300, 400, 0.5, 40);
  ASSERT_EQ(slots.size(), 5u);
  const double want[5][5] = {{280, 340, 300, 400, 0}, {620, 440, 150, 200, 0.6}, {810, 340, 300, 400, 1},
                             {1150, 440, 150, 200, 0.6}, {1490, 340, 300, 400, 0}};
  const int items[5] = {3, 4, 0, 1, 2};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_DOUBLE_EQ(slots[i].X, want[i][0]);
    EXPECT_DOUBLE_EQ(slots[i].Y, want[i][1]);
    EXPECT_DOUBLE_EQ(slots[i].W, want[i][2]);
    EXPECT_DOUBLE_EQ(slots[i].Alpha, want[i][4]);
    EXPECT_EQ(slots[i].ItemIndex, items[i]);
    EXPECT_DOUBLE_EQ(slots[i].Scale, i == 2 ? 1 : 0.5);
  }
}

TEST(CarouselTest, SlidesHalfwayAndWraps) {
  auto c = NewCarousel(5);
  c.SelectedIndex = 4;
  c.Navigate(1);
  EXPECT_EQ(c.SelectedIndex, 0);
  c.Navigate(1);  // ignored mid-slide
  EXPECT_EQ(c.SelectedIndex, 0);
  c.Update(0.1);
  EXPECT_DOUBLE_EQ(c.Anim, 0.5);
  const auto slots = c.ComputeSlots(960, 540, 300, 400, 0.5, 40);
  EXPECT_DOUBLE_EQ(slots[2].X, 852.5);
  EXPECT_DOUBLE_EQ(slots[2].W, 281.25);
  EXPECT_DOUBLE_EQ(slots[2].Alpha, 0.95);
  EXPECT_TRUE(slots[2].IsCenter);
  EXPECT_DOUBLE_EQ(slots[2].Scale, 0.9375);
  EXPECT_DOUBLE_EQ(slots[1].X, 643.75);
  c.Update(0.15);
  EXPECT_DOUBLE_EQ(c.Anim, 0);
  c.JumpTo(4);
  EXPECT_DOUBLE_EQ(c.Anim, -1);
}

TEST(CarouselTest, SmallRingsGiveThreeSlots) {
  auto two = NewCarousel(2);
  const auto slots = two.ComputeSlots(0, 0, 10, 10, 0.5, 1);
  ASSERT_EQ(slots.size(), 3u);
  EXPECT_EQ(slots[0].ItemIndex, slots[2].ItemIndex);
  EXPECT_TRUE(NewCarousel(0).ComputeSlots(0, 0, 10, 10, 0.5, 1).empty());
}

}  // namespace
}  // namespace lq::ui
