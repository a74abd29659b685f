#include <gtest/gtest.h>

#include "internal/render/shapes/tables.h"

namespace lq::shapes {
namespace {

TEST(TablesTest, QuadIndexListSharesTheDiagonal) {
  const auto& q = tables().quadIndices;
  EXPECT_EQ((std::array<uint32_t, 6>{q[0], q[1], q[2], q[3], q[4], q[5]}),
            (std::array<uint32_t, 6>{0, 1, 2, 1, 3, 2}));
  EXPECT_EQ((std::array<uint32_t, 6>{q[1530], q[1531], q[1532], q[1533], q[1534], q[1535]}),
            (std::array<uint32_t, 6>{1020, 1021, 1022, 1021, 1023, 1022}));
}

TEST(TablesTest, UpgradeRingLevelsOneToThreeOnly) {
  for (int64_t level : {0, 4, -1}) EXPECT_FALSE(UpgradeRingFor(level)) << level;
  ASSERT_TRUE(UpgradeRingFor(2));
  EXPECT_EQ(UpgradeRingFor(2)->numSegments, 2.0f);
  EXPECT_EQ(UpgradeRingFor(3)->rotationSpeed, 0.5f);
}

TEST(TablesTest, ScratchListsHaveTheirFixedSizes) {
  Tables& t = tables();
  EXPECT_EQ(t.polygon.vertices.size(), 65u);
  EXPECT_EQ(t.polygon.indices.size(), 192u);
  EXPECT_EQ(t.star.vertices.size(), 33u);
  EXPECT_EQ(t.lens.indices.size(), 75u);
  EXPECT_EQ(t.crescent.vertices.size(), 18u);
}

}  // namespace
}  // namespace lq::shapes
