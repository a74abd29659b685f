#include "engine/internal/atlas/shader.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/internal/atlas/image.h"
#include "engine/internal/graphics/shader.h"
#include "engine/internal/graphics/vertex.h"
#include "engine/internal/atlas/atlastest/frame.h"

namespace engine::atlas {
namespace {

using recording::CallKind;

std::shared_ptr<Shader> Compile() {
  auto ir = graphics::CompileShader("vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) { return color; }\n");
  if (!ir) std::abort();
  return NewShader(*ir, "fill");
}

void Fill(Image& dst, Shader& shader) {
  std::vector<float> v(48);
  graphics::QuadVerticesFromDstAndSrc(v, 0, 0, 4, 4, 0, 0, 0, 0, 1, 1, 1, 1);
  Image* srcs[4] = {};
  const std::array<image::Rectangle, 4> regions{};
  dst.DrawTriangles({.sources = std::to_array(srcs),
                     .vertices = v,
                     .indices = graphics::kQuadIndices,
                     .blend = gd::kBlendSourceOver,
                     .dstRegion = image::Rect(0, 0, 4, 4),
                     .srcRegions = regions,
                     .shader = &shader});
}

using atlastest::Frame;
using atlastest::SharedDriver;
using AtlasShaderTest = atlastest::FrameTest;

TEST_F(AtlasShaderTest, PrecompilePollsWithoutWaiting) {
  auto shader = Compile();
  auto [ready, err] = shader->Precompile();
  EXPECT_FALSE(ready);
  Frame([] {});  // the creation runs: the driver starts compiling in the background
  EXPECT_EQ(SharedDriver().Count(CallKind::NewShaderAsync), 1);
  EXPECT_FALSE(shader->Precompile().first);
  SharedDriver().CompletePendingCompilations();
  auto [ready2, err2] = shader->Precompile();
  EXPECT_TRUE(ready2);
  EXPECT_TRUE(err2);
}

TEST_F(AtlasShaderTest, ShaderUsedForDrawingIsReadyAtOnce) {
  auto shader = Compile();
  auto dst = NewImage(4, 4, ImageType::Unmanaged);
  Frame([&] { Fill(*dst, *shader); });
  EXPECT_TRUE(shader->Precompile().first);
}

TEST_F(AtlasShaderTest, DeallocateFollowsTheFrameRule) {
  auto shader = Compile();
  auto dst = NewImage(4, 4, ImageType::Unmanaged);
  Frame([&] { Fill(*dst, *shader); });
  const int64_t made = SharedDriver().Count(CallKind::NewShader);
  shader->Deallocate();  // outside a frame: nothing until the next start
  EXPECT_TRUE(shader->hasInternalShader());
  Frame([&] {
    EXPECT_FALSE(shader->hasInternalShader());
    Fill(*dst, *shader);  // a later draw makes a new one
  });
  EXPECT_EQ(SharedDriver().Count(CallKind::ShaderDispose), 1);
  EXPECT_EQ(SharedDriver().Count(CallKind::NewShader), made + 1);
  Frame([&] {
    shader->Deallocate();  // inside a frame: at once
    EXPECT_FALSE(shader->hasInternalShader());
  });
  EXPECT_EQ(SharedDriver().Count(CallKind::ShaderDispose), 2);
}

TEST_F(AtlasShaderTest, UnusedShaderQueuesNothing) {
  auto shader = Compile();
  shader->Deallocate();
  Frame([] {});
  shader.reset();
  Frame([] {});
  EXPECT_EQ(SharedDriver().Count(CallKind::ShaderDispose), 0);
  EXPECT_EQ(SharedDriver().Count(CallKind::NewShader), 0);
}

TEST_F(AtlasShaderTest, UnreachableShaderReleasesItsDriverShader) {
  auto shader = Compile();
  auto dst = NewImage(4, 4, ImageType::Unmanaged);
  Frame([&] {
    Fill(*dst, *shader);
    shader.reset();  // the release is queued, even inside a frame
  });
  EXPECT_EQ(SharedDriver().Count(CallKind::ShaderDispose), 0);
  Frame([] {});
  EXPECT_EQ(SharedDriver().Count(CallKind::ShaderDispose), 1);
}

TEST(AtlasStartTest, StartupShadersAreReady) { EXPECT_TRUE(StartupShadersReady()); }

// These run in a fresh process: the first frame of a process is special.
class AtlasFirstFrameDeathTest : public ::testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
  void TearDown() override { GTEST_FLAG_SET(death_test_style, "fast"); }
};

TEST_F(AtlasFirstFrameDeathTest, FailedInitialisationIsNotRetried) {
  auto scenario = [] {
    recording::Driver d;
    d.fail_initialize = base::Error("no GPU");
    auto first = BeginFrame(&d);
    if (first || first.error().Text() != "no GPU") std::exit(1);
    (void)EndFrame(&d);
    if (!BeginFrame(&d)) std::exit(2);
    if (d.Count(CallKind::Initialize) != 1) std::exit(3);
    std::exit(0);
  };
  EXPECT_EXIT(scenario(), ::testing::ExitedWithCode(0), "");
}

TEST_F(AtlasFirstFrameDeathTest, PageLimitIsThePowerOfTwoBelowTheDriverMaximum) {
  auto scenario = [] {
    recording::Driver d;
    d.max_image_size = 10000;
    (void)BeginFrame(&d);
    // 8191 fits 8192 with its padding; a wider image does not.
    auto fits = NewImage(8191, 1, ImageType::Regular);
    fits->PrepareAsSource();
    if (fits->placement().textureWidth != 8192) std::exit(1);
    auto wide = NewImage(8192, 1, ImageType::Regular);
    wide->WritePixels(std::vector<uint8_t>(4 * 8192), image::Rect(0, 0, 8192, 1));
    std::exit(0);
  };
  EXPECT_EXIT(scenario(), ::testing::KilledBySignal(SIGABRT),
              "atlas: the image being put on an atlas is too big: width: 8192, height: 1");
}

}  // namespace
}  // namespace engine::atlas
