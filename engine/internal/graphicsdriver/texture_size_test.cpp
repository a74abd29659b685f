#include "engine/internal/graphicsdriver/texture_size.h"

#include <gtest/gtest.h>

#include <utility>

namespace engine::graphicsdriver {
namespace {

TEST(InternalImageSizeTest, PowersOfTwoFromSixteen) {
  const std::pair<int64_t, int64_t> cases[] = {{1, 16},      {15, 16},     {16, 16},    {17, 32},
                                               {300, 512},   {1000, 1024}, {1024, 1024}, {1025, 2048},
                                               {16384, 16384}};
  for (auto [in, want] : cases) EXPECT_EQ(InternalImageSize(in), want) << in;
}

TEST(InternalImageSizeDeathTest, ZeroIsFatal) {
  EXPECT_DEATH(InternalImageSize(0), "graphics: x must be positive");
}

}  // namespace
}  // namespace engine::graphicsdriver
