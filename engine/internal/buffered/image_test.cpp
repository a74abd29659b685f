#include "engine/internal/buffered/image.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/internal/atlas/shader.h"
#include "engine/internal/graphics/vertex.h"
#include "engine/internal/atlas/atlastest/frame.h"

namespace engine::buffered {
namespace {

using atlastest::Frame;
using atlastest::SharedDriver;
using recording::CallKind;

void DrawImage(Image& dst, Image& src) {
  std::vector<float> v(48);
  const float w = static_cast<float>(src.width()), h = static_cast<float>(src.height());
  graphics::QuadVerticesFromDstAndSrc(v, 0, 0, w, h, 0, 0, w, h, 1, 1, 1, 1);
  Image* srcs[4] = {&src, nullptr, nullptr, nullptr};
  std::array<image::Rectangle, 4> regions{image::Rect(0, 0, src.width(), src.height())};
  dst.DrawTriangles({.sources = std::to_array(srcs),
                     .vertices = v,
                     .indices = graphics::kQuadIndices,
                     .blend = gd::kBlendSourceOver,
                     .dstRegion = image::Rect(0, 0, dst.width(), dst.height()),
                     .srcRegions = regions,
                     .shader = atlas::NearestFilterShader()});
}

void WriteDot(Image& img, int64_t x, int64_t y, std::array<uint8_t, 4> c) {
  img.WritePixels(c, image::Rect(x, y, x + 1, y + 1));
}

using BufferedTest = atlastest::FrameTest;

TEST_F(BufferedTest, HundredSinglePixelWritesBecomeOneDrawWhenTheImageIsNextUsed) {
  Image img(10, 10, atlas::ImageType::Regular);
  Image dst(16, 16, atlas::ImageType::Unmanaged);
  Frame([&] {
    for (int y = 0; y < 10; ++y) {
      for (int x = 0; x < 10; ++x) WriteDot(img, x, y, {255, 0, 0, 128});
    }
  });
  EXPECT_EQ(img.pendingPixelCount(), 100u);
  EXPECT_EQ(SharedDriver().Count(CallKind::DrawTriangles), 0);
  Frame([&] { DrawImage(dst, img); });
  auto draws = SharedDriver().CallsOf(CallKind::DrawTriangles);
  int dotDraws = 0;
  for (const auto& d : draws) {
    if (d.index_count == 600) {
      ++dotDraws;
      EXPECT_EQ(d.blend, gd::kBlendCopy);
    }
  }
  EXPECT_EQ(dotDraws, 1);
  EXPECT_EQ(img.pendingPixelCount(), 0u);
  // A flushed pixel carries its colour in the vertices over the white texel.
  auto batch = SharedDriver().CallsOf(CallKind::SetVertices).back();
  bool found = false;
  for (int64_t k = 0; k + graphics::kVertexFloatCount <= batch.vertex_float_count; k += graphics::kVertexFloatCount) {
    const float* v = SharedDriver().Vertices().data() + batch.vertex_offset + k;
    if (v[4] == 1.0f && v[5] == 0.0f && v[7] == 128 / 255.0f) found = true;
  }
  EXPECT_TRUE(found);
}

TEST_F(BufferedTest, RepeatedReadsInAFrameReadTheGPUOnce) {
  Image img(8, 8, atlas::ImageType::Regular);
  std::vector<uint8_t> pix(8 * 8 * 4, 3);
  Frame([&] {
    img.WritePixels(pix, image::Rect(0, 0, 8, 8));
    std::vector<uint8_t> out(4);
    for (int i = 0; i < 5; ++i) {
      auto [ok, err] = img.ReadPixels(&SharedDriver(), out, image::Rect(i, i, i + 1, i + 1));
      ASSERT_TRUE(ok);
      EXPECT_EQ(out[0], 3);
    }
  });
  EXPECT_EQ(SharedDriver().Count(CallKind::ImageReadPixels), 1);
  // Drawing into the image makes the next read go to the GPU again.
  Image src(2, 2, atlas::ImageType::Regular);
  Frame([&] {
    DrawImage(img, src);
    std::vector<uint8_t> out(4);
    ASSERT_TRUE(img.ReadPixels(&SharedDriver(), out, image::Rect(0, 0, 1, 1)).first);
  });
  EXPECT_EQ(SharedDriver().Count(CallKind::ImageReadPixels), 2);
}

TEST_F(BufferedTest, PendingPixelIsReadWithoutTheGPU) {
  Image img(4, 4, atlas::ImageType::Regular);
  WriteDot(img, 1, 2, {1, 2, 3, 4});
  WriteDot(img, 1, 2, {5, 6, 7, 8});  // the second colour wins
  std::array<uint8_t, 4> out{};
  auto [ok, err] = img.ReadPixels(&SharedDriver(), out, image::Rect(1, 2, 2, 3));  // outside a frame, still served
  EXPECT_TRUE(ok);
  EXPECT_EQ(out, (std::array<uint8_t, 4>{5, 6, 7, 8}));
  EXPECT_FALSE(img.hasPixelCopy());
  EXPECT_EQ(SharedDriver().Count(CallKind::ImageReadPixels), 0);
}

TEST_F(BufferedTest, TenThousandthPendingPixelFlushesAll) {
  Image img(100, 100, atlas::ImageType::Regular);
  Frame([&] {
    for (int i = 0; i < 9999; ++i) WriteDot(img, i % 100, i / 100, {1, 1, 1, 1});
    EXPECT_EQ(img.pendingPixelCount(), 9999u);
    WriteDot(img, 99, 99, {1, 1, 1, 1});
    EXPECT_EQ(img.pendingPixelCount(), 0u);
  });
  bool found = false;
  for (const auto& d : SharedDriver().CallsOf(CallKind::DrawTriangles)) found = found || d.index_count == 60000;
  EXPECT_TRUE(found);
}

TEST_F(BufferedTest, RectangleWriteDiscardsPendingPixelsInside) {
  Image img(8, 8, atlas::ImageType::Regular);
  WriteDot(img, 1, 1, {9, 9, 9, 9});
  WriteDot(img, 6, 6, {9, 9, 9, 9});
  std::vector<uint8_t> block(4 * 4 * 4, 0);
  img.WritePixels(block, image::Rect(0, 0, 4, 4));
  EXPECT_EQ(img.pendingPixelCount(), 1u);
  img.Deallocate();  // discards the rest without drawing
  EXPECT_EQ(img.pendingPixelCount(), 0u);
  Frame([] {});
  for (const auto& d : SharedDriver().CallsOf(CallKind::DrawTriangles)) EXPECT_NE(d.blend, gd::kBlendCopy);
}

TEST_F(BufferedTest, WritesAfterAReadChangeTheCopyAndUploadItBeforeTheNextUse) {
  Image img(4, 4, atlas::ImageType::Regular);
  Image dst(4, 4, atlas::ImageType::Unmanaged);
  std::vector<uint8_t> out(4);
  std::vector<uint8_t> block(4 * 4 * 4, 1);
  img.WritePixels(block, image::Rect(0, 0, 4, 4));
  Frame([&] {
    ASSERT_TRUE(img.ReadPixels(&SharedDriver(), out, image::Rect(0, 0, 1, 1)).first);
    EXPECT_EQ(out[0], 1);
    WriteDot(img, 2, 2, {7, 7, 7, 7});
    ASSERT_TRUE(img.ReadPixels(&SharedDriver(), out, image::Rect(2, 2, 3, 3)).first);
    EXPECT_EQ(out[0], 7);
    EXPECT_EQ(SharedDriver().Count(CallKind::ImageReadPixels), 1);
    SharedDriver().ClearLog();
    DrawImage(dst, img);
  });
  auto writes = SharedDriver().CallsOf(CallKind::ImageWritePixels);
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_EQ(writes[0].region.Dx(), 5);  // the whole image with its padding
}

TEST(BufferedDeathTest, Preconditions) {
  Image img(3, 2, atlas::ImageType::Regular);
  EXPECT_DEATH(img.WritePixels(std::vector<uint8_t>(23), image::Rect(0, 0, 3, 2)),
               "buffered: len\\(pix\\) was 23 but must be 24");
  EXPECT_DEATH(DrawImage(img, img), "buffered: Image.DrawTriangles: source images must be different from the receiver");
  EXPECT_DEATH(img.GaussianBlur(&img, 1, image::Rect(0, 0, 1, 1), image::Rect(0, 0, 1, 1)),
               "buffered: Image.GaussianBlur: source image must be different from the receiver");
}

}  // namespace
}  // namespace engine::buffered
