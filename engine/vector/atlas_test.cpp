#include "engine/vector/atlas.h"

#include <gtest/gtest.h>

namespace engine::vector {
namespace {

TEST(VectorAtlas, PageSidesGrowByPowersOfOneAndAHalf) {
  const std::pair<std::int64_t, std::int64_t> cases[] = {
      {0, 16}, {15, 16}, {16, 18}, {17, 18}, {18, 26}, {26, 39}, {100, 130}, {1000, 1478}, {3327, 4988},
  };
  for (auto [size, side] : cases) EXPECT_EQ(roundUpAtlasSize(size), side) << size;
}

TEST(VectorAtlas, ThePageLimitIsTheLargerOf4093AndTheDestination) {
  EXPECT_EQ(atlasPageLimit(image::Rect(0, 0, 1920, 1080)), 4093);
  EXPECT_EQ(atlasPageLimit(image::Rect(0, 0, 5000, 1080)), 5000);
}

}  // namespace
}  // namespace engine::vector
