#include "engine/detail/quad.h"

#include <vector>

#include <gtest/gtest.h>

#include "engine/internal/graphics/vertex.h"

namespace engine {
namespace {

constexpr size_t kStride = graphics::kVertexFloatCount;

TEST(QuadTest, CornersOfTheSourcePlacedByTheMatrix) {
  std::vector<float> vs(48);
  // Source (20, 30)-(36, 46), scaled by 2 and moved by (5, 7).
  quadVerticesFromSrcAndMatrix(vs, image::Rect(20, 30, 36, 46), 2, 0, 0, 2, 5, 7, {1, 0.5f, 0, 0.5f});
  const float want[4][4] = {{5, 7, 20, 30}, {37, 7, 36, 30}, {5, 39, 20, 46}, {37, 39, 36, 46}};
  for (size_t i = 0; i < 4; ++i) {
    for (size_t j = 0; j < 4; ++j) EXPECT_EQ(vs[i * kStride + j], want[i][j]) << i << "," << j;
    EXPECT_EQ(vs[i * kStride + 5], 0.5f);
    EXPECT_EQ(vs[i * kStride + 11], 0);
  }
}

TEST(QuadTest, ZeroOptionsGiveTheSourceSize) {
  std::vector<float> vs(48);
  quadVerticesFromSrcAndMatrix(vs, image::Rect(0, 0, 10, 10), 1, 0, 0, 1, 0, 0, {1, 1, 1, 1});
  EXPECT_EQ(vs[kStride * 3 + 0], 10);
  EXPECT_EQ(vs[kStride * 3 + 1], 10);
}

}  // namespace
}  // namespace engine
