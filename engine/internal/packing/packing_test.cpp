#include "engine/internal/packing/packing.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine::packing {
namespace {

TEST(PageTest, PlacesWithoutOverlapAndFreesBack) {
  Page page(64, 64, 64);
  std::vector<Node*> nodes;
  for (int i = 0; i < 16; ++i) {
    Node* n = page.Alloc(16, 16);
    ASSERT_NE(n, nullptr) << i;
    for (Node* m : nodes) EXPECT_TRUE(n->Region().Intersect(m->Region()).Empty());
    nodes.push_back(n);
  }
  EXPECT_EQ(page.Alloc(1, 1), nullptr);  // full, and at its maximum
  for (Node* n : nodes) page.Free(n);
  EXPECT_TRUE(page.IsEmpty());
  EXPECT_NE(page.Alloc(64, 64), nullptr);  // freed space merged back whole
}

TEST(PageTest, GrowsByDoublingTheWidthFirst) {
  Page page(16, 16, 64);
  ASSERT_NE(page.Alloc(16, 16), nullptr);
  Node* second = page.Alloc(16, 16);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(page.Width(), 32);
  EXPECT_EQ(page.Height(), 16);
  EXPECT_EQ(second->Region(), image::Rect(16, 0, 32, 16));
  ASSERT_NE(page.Alloc(32, 16), nullptr);
  EXPECT_EQ(page.Height(), 32);
}

TEST(PageTest, AllocatedRegionBoundsTheUsedRectangles) {
  Page page(64, 64, 64);
  EXPECT_TRUE(page.AllocatedRegion().Empty());
  Node* a = page.Alloc(10, 10);
  Node* b = page.Alloc(20, 5);
  image::Rectangle r = page.AllocatedRegion();
  EXPECT_TRUE(a->Region().In(r));
  EXPECT_TRUE(b->Region().In(r));
  page.Free(a);
  EXPECT_EQ(page.AllocatedRegion(), b->Region());
  EXPECT_FALSE(page.IsEmpty());
}

TEST(PageTest, RefusesWhatCanNeverFit) {
  Page page(16, 16, 1024);
  EXPECT_EQ(page.Alloc(1025, 1), nullptr);
  EXPECT_EQ(page.Alloc(0, 4), nullptr);
  EXPECT_NE(page.Alloc(1024, 1024), nullptr);
  EXPECT_EQ(page.Width(), 1024);
}

}  // namespace
}  // namespace engine::packing
