#include "engine/internal/mipmap/mipmap.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "base/testing/alloc_counter.h"
#include "engine/internal/atlas/shader.h"
#include "engine/internal/graphics/vertex.h"
#include "engine/internal/graphicscommand/command_queue.h"
#include "engine/internal/shaderir/preserved_uniforms.h"
#include "engine/internal/atlas/atlastest/frame.h"

namespace engine::mipmap {
namespace {

using atlastest::Frame;
using atlastest::SharedDriver;
using recording::CallKind;

// Room for images too large to have levels.
const bool kLargeImages = (atlastest::SharedDriver().max_image_size = 16384, true);

// Draws src scaled by `scale` at the origin of dst with the linear filter;
// returns the vertices as the atlas left them.
std::vector<float> DrawScaled(Mipmap& dst, Mipmap& src, float scale, bool skip = false) {
  std::vector<float> v(48);
  const float w = static_cast<float>(src.width()), h = static_cast<float>(src.height());
  graphics::QuadVerticesFromDstAndSrc(v, 0, 0, w * scale, h * scale, 0, 0, w, h, 1, 1, 1, 1);
  Mipmap* srcs[4] = {&src, nullptr, nullptr, nullptr};
  std::array<image::Rectangle, 4> regions{image::Rect(0, 0, src.width(), src.height())};
  dst.DrawTriangles({.sources = std::to_array(srcs),
                     .vertices = v,
                     .indices = graphics::kQuadIndices,
                     .blend = gd::kBlendSourceOver,
                     .dstRegion = image::Rect(0, 0, dst.width(), dst.height()),
                     .srcRegions = regions,
                     .shader = atlas::LinearFilterShader(),
                     .skipMipmap = skip});
  return v;
}

std::vector<uint8_t> Checker(int64_t size) {
  std::vector<uint8_t> pix(static_cast<size_t>(4 * size * size));
  for (int64_t y = 0; y < size; ++y) {
    for (int64_t x = 0; x < size; ++x) {
      const uint8_t c = ((x / 8 + y / 8) % 2) ? 255 : 0;
      uint8_t* p = &pix[static_cast<size_t>(4 * (y * size + x))];
      p[0] = p[1] = p[2] = c;
      p[3] = 255;
    }
  }
  return pix;
}

struct LevelCase {
  float dst, src;
  int level;
};

TEST(MipmapLevelTest, LevelFollowsTheScale) {
  const LevelCase cases[] = {
      {64, 256, 1}, {32, 256, 2}, {128, 256, 0}, {100, 256, 1}, {256, 256, 0}, {0.256f, 256, 6},
      {2.0f / 16, 2, 1},  // a 2-pixel side stops at level 1
      {0, 256, 0},        // a zero-length destination side
      {64, 0, 0},         // a zero-length source side
  };
  for (const auto& c : cases) {
    EXPECT_EQ(mipmapLevelFromDistance(0, 0, c.dst, 0, 0, 0, c.src, 0), c.level) << c.dst << " from " << c.src;
  }
}

TEST(MipmapLevelTest, SizeForLevelHalves) {
  EXPECT_EQ(sizeForLevel(256, 1), 128);
  EXPECT_EQ(sizeForLevel(5, 2), 1);
  EXPECT_EQ(sizeForLevel(1, 1), 0);
  EXPECT_EQ(sizeForLevel(8193, 1), 4096);
}

using MipmapTest = atlastest::FrameTest;

TEST_F(MipmapTest, MinifiedCheckerSamplesTheMatchingLevel) {
  Mipmap checker(256, 256, atlas::ImageType::Regular);
  Mipmap dst(256, 256, atlas::ImageType::Unmanaged);
  checker.WritePixels(Checker(256), image::Rect(0, 0, 256, 256));
  struct {
    float scale;
    int level;
    float srcRight;
  } cases[] = {{0.25f, 1, 128}, {0.125f, 2, 64}, {0.5f, 0, 256}};
  for (const auto& c : cases) {
    Frame([&] {
      auto v = DrawScaled(dst, checker, c.scale);
      float offset = 0;
      if (c.level > 0) {
        ASSERT_NE(checker.builtLevel(c.level), nullptr) << c.scale;
        offset = static_cast<float>(checker.builtLevel(c.level)->atlasImage().placement().region.Min.X);
      } else {
        offset = static_cast<float>(checker.base().atlasImage().placement().region.Min.X);
      }
      EXPECT_EQ(v[12 + 2], c.srcRight + offset) << c.scale;
    });
  }
  EXPECT_EQ(checker.builtLevel(3), nullptr);
}

TEST_F(MipmapTest, LevelsAreRedrawnIntoTheSameImagesAfterAWrite) {
  Mipmap src(64, 64, atlas::ImageType::Regular);
  Mipmap dst(64, 64, atlas::ImageType::Unmanaged);
  src.WritePixels(Checker(64), image::Rect(0, 0, 64, 64));
  Frame([&] { DrawScaled(dst, src, 0.25f); });
  buffered::Image* level1 = src.builtLevel(1);
  ASSERT_NE(level1, nullptr);
  src.WritePixels(Checker(64), image::Rect(0, 0, 64, 64));
  SharedDriver().ClearLog();
  Frame([&] { DrawScaled(dst, src, 0.25f); });
  EXPECT_EQ(src.builtLevel(1), level1);
  int linearCopies = 0;
  for (const auto& d : SharedDriver().CallsOf(CallKind::DrawTriangles)) linearCopies += d.blend == gd::kBlendCopy;
  EXPECT_GE(linearCopies, 1);  // level 1 was drawn again from the new content
}

TEST_F(MipmapTest, SkipFlagDrawsFromTheBaseImage) {
  Mipmap src(64, 64, atlas::ImageType::Regular);
  Mipmap dst(64, 64, atlas::ImageType::Unmanaged);
  Frame([&] { DrawScaled(dst, src, 0.01f, true); });
  EXPECT_EQ(src.builtLevel(1), nullptr);
}

TEST_F(MipmapTest, HugeImagesNeverGetLevels) {
  Mipmap src(9000, 2, atlas::ImageType::Unmanaged);
  Mipmap dst(64, 64, atlas::ImageType::Unmanaged);
  std::vector<float> v(48);
  graphics::QuadVerticesFromDstAndSrc(v, 0, 0, 9, 9, 0, 0, 9000, 9000, 1, 1, 1, 1);
  Mipmap* srcs[4] = {&src, nullptr, nullptr, nullptr};
  std::array<image::Rectangle, 4> regions{};
  Frame([&] {
    dst.DrawTriangles({.sources = std::to_array(srcs),
                       .vertices = v,
                       .indices = graphics::kQuadIndices,
                       .blend = gd::kBlendSourceOver,
                       .dstRegion = image::Rect(0, 0, 64, 64),
                       .srcRegions = regions,
                       .shader = atlas::LinearFilterShader()});
  });
  EXPECT_EQ(src.builtLevel(1), nullptr);
  EXPECT_EQ(v[12 + 2], 9000.0f);  // coordinates unchanged
}

TEST_F(MipmapTest, ReservedFrameOfSpriteDrawsAllocatesNothing) {
  Mipmap sprite(32, 32, atlas::ImageType::Regular);
  Mipmap target(512, 512, atlas::ImageType::Unmanaged);
  sprite.WritePixels(Checker(32), image::Rect(0, 0, 32, 32));
  graphicscommand::ReserveBuffers(4 * 2000, 6 * 2000, 64, shaderir::kPreservedUniformDwordCount * 2000);
  SharedDriver().keep_data = false;
  SharedDriver().ReserveLog(4096, 0);
  std::vector<float> v(48);
  Mipmap* srcs[4] = {&sprite, nullptr, nullptr, nullptr};
  const std::array<image::Rectangle, 4> regions{image::Rect(0, 0, 32, 32)};
  auto frame = [&] {
    Frame([&] {
      for (int i = 0; i < 2000; ++i) {
        const float x = static_cast<float>(i % 480);
        graphics::QuadVerticesFromDstAndSrc(v, x, 0, x + 32, 32, 0, 0, 32, 32, 1, 1, 1, 1);
        target.DrawTriangles({.sources = std::to_array(srcs),
                              .vertices = v,
                              .indices = graphics::kQuadIndices,
                              .blend = gd::kBlendSourceOver,
                              .dstRegion = image::Rect(0, 0, 512, 512),
                              .srcRegions = regions,
                              .shader = atlas::NearestFilterShader(),
                              .skipMipmap = true});
      }
    });
  };
  frame();
  frame();  // both pooled queues have grown their lists
  base::testing::AllocationProbe probe;
  frame();
  frame();
  EXPECT_EQ(probe.Count(), 0u);
  SharedDriver().keep_data = true;
}

TEST(MipmapDeathTest, ScreenImagesHaveNoLevels) {
  Mipmap screen(64, 64, atlas::ImageType::Screen);
  Mipmap dst(64, 64, atlas::ImageType::Unmanaged);
  std::vector<float> v(48);
  graphics::QuadVerticesFromDstAndSrc(v, 0, 0, 8, 8, 0, 0, 64, 64, 1, 1, 1, 1);
  Mipmap* srcs[4] = {&screen, nullptr, nullptr, nullptr};
  std::array<image::Rectangle, 4> regions{};
  // A screen source is never minified through levels; the command layer then
  // refuses it as a source.
  EXPECT_DEATH(
      {
        (void)atlas::BeginFrame(&SharedDriver());
        dst.DrawTriangles({.sources = std::to_array(srcs),
                           .vertices = v,
                           .indices = graphics::kQuadIndices,
                           .blend = gd::kBlendSourceOver,
                           .dstRegion = image::Rect(0, 0, 64, 64),
                           .srcRegions = regions,
                           .shader = atlas::LinearFilterShader()});
      },
      "graphicscommand: the screen image cannot be the rendering source");
}

}  // namespace
}  // namespace engine::mipmap
