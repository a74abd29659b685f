#include "internal/render/shapes/grid/grid.h"

#include <gtest/gtest.h>

namespace lq::grid {
namespace {

TEST(WarpGridTest, ImpulsePushesNearPointsAndSpringsSettle) {
  WarpGrid g(1920, 1080, 60);
  EXPECT_EQ(g.Columns(), 33);
  EXPECT_EQ(g.Rows(), 19);
  EXPECT_FALSE(g.Active());
  g.ApplyImpulse(600, 300, 200, 100);
  EXPECT_TRUE(g.Active());
  g.Update(0.016);
  const SpringPoint& near = g.Points()[5 * 33 + 11];  // (660, 300): pushed right
  EXPECT_GT(near.x, near.restX);
  const SpringPoint& far = g.Points()[0];
  EXPECT_EQ(far.x, far.restX);
  for (int i = 0; i < 1000 && g.Active(); ++i) g.Update(0.016);
  EXPECT_FALSE(g.Active());
  g.ApplyImpulse(600, 300, 200, 100);
  g.Update(0.016);
  g.Reset();
  EXPECT_FALSE(g.Active());
  EXPECT_EQ(g.Points()[5 * 33 + 11].x, 660);
}

}  // namespace
}  // namespace lq::grid
