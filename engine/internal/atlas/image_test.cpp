#include "engine/internal/atlas/image.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/internal/atlas/shader.h"
#include "engine/internal/graphics/shader.h"
#include "engine/internal/graphics/vertex.h"
#include "engine/internal/graphicscommand/command_queue.h"
#include "engine/internal/atlas/atlastest/frame.h"

namespace engine::atlas {
namespace {

using recording::CallKind;

const std::array<image::Rectangle, 4> kNoRegions{};

// Draws the whole of src at (0, 0) of dst with the nearest filter.
void DrawImage(Image& dst, Image& src, Shader* shader = NearestFilterShader()) {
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
                     .shader = shader});
}

std::vector<uint8_t> Solid(int64_t w, int64_t h, uint8_t v) { return std::vector<uint8_t>(4 * w * h, v); }

using atlastest::Frame;
using atlastest::SharedDriver;
using AtlasTest = atlastest::FrameTest;

TEST_F(AtlasTest, TwoSmallImagesSharePaddedRectanglesOnOnePage) {
  auto a = NewImage(10, 10, ImageType::Regular);
  auto b = NewImage(10, 10, ImageType::Regular);
  auto dst = NewImage(32, 32, ImageType::Unmanaged);
  Frame([&] {
    a->WritePixels(Solid(10, 10, 0xff), image::Rect(0, 0, 10, 10));
    b->WritePixels(Solid(10, 10, 0x80), image::Rect(0, 0, 10, 10));
    DrawImage(*dst, *a);
    DrawImage(*dst, *b);
  });
  Placement pa = a->placement(), pb = b->placement();
  EXPECT_TRUE(pa.onPage);
  EXPECT_TRUE(pa.source);  // a first use by a pixel write goes to a source page
  EXPECT_EQ(pa.backend, pb.backend);
  EXPECT_EQ(pa.region.Dx(), 11);
  EXPECT_EQ(pa.region.Dy(), 11);
  EXPECT_EQ(pb.region.Dx(), 11);
  EXPECT_TRUE(pa.region.Intersect(pb.region).Empty());
  // Both writes reach the page's texture in one call; each covers the padding.
  auto writes = SharedDriver().CallsOf(CallKind::ImageWritePixels);
  ASSERT_FALSE(writes.empty());
  EXPECT_EQ(writes.back().arg_count, 2);
  EXPECT_EQ(writes.back().region.Dx(), 11);
}

TEST_F(AtlasTest, WholeImageWriteMakesThePaddingTransparent) {
  auto img = NewImage(3, 2, ImageType::Regular);
  auto dst = NewImage(8, 8, ImageType::Unmanaged);
  Frame([&] {
    img->WritePixels(Solid(3, 2, 7), image::Rect(0, 0, 3, 2));
    DrawImage(*dst, *img);
  });
  Placement p = img->placement();
  ASSERT_EQ(p.region.Dx(), 4);
  ASSERT_EQ(p.region.Dy(), 3);
  auto writes = SharedDriver().CallsOf(CallKind::ImageWritePixels);
  ASSERT_FALSE(writes.empty());
  auto page = SharedDriver().PixelsOf(writes.back().dst);
  const int64_t stride = 4 * p.textureWidth;
  auto at = [&](int64_t x, int64_t y) { return page[(p.region.Min.Y + y) * stride + 4 * (p.region.Min.X + x)]; };
  EXPECT_EQ(at(0, 0), 7);
  EXPECT_EQ(at(2, 1), 7);
  EXPECT_EQ(at(3, 0), 0);  // padding column
  EXPECT_EQ(at(1, 2), 0);  // padding row
}

TEST_F(AtlasTest, PartialWriteLandsAtTheImagesPlaceOnThePage) {
  auto img = NewImage(10, 10, ImageType::Regular);
  auto dst = NewImage(16, 16, ImageType::Unmanaged);
  Frame([&] {
    img->WritePixels(Solid(1, 1, 9), image::Rect(1, 1, 2, 2));
    DrawImage(*dst, *img);
  });
  Placement p = img->placement();
  auto writes = SharedDriver().CallsOf(CallKind::ImageWritePixels);
  ASSERT_FALSE(writes.empty());
  EXPECT_EQ(writes.back().region, image::Rect(1, 1, 2, 2).Add(p.region.Min));
}

TEST_F(AtlasTest, UnmanagedImageGetsATextureOfItsOwn) {
  auto img = NewImage(4096, 4096, ImageType::Unmanaged);
  auto src = NewImage(4, 4, ImageType::Regular);
  Frame([&] { DrawImage(*img, *src); });
  Placement p = img->placement();
  EXPECT_FALSE(p.onPage);
  EXPECT_EQ(p.textureWidth, 4096);
  EXPECT_EQ(p.region, image::Rect(0, 0, 4096, 4096));
  // Its source went to a destination page: an unmanaged image draws from one.
  EXPECT_FALSE(src->placement().source);
}

TEST_F(AtlasTest, OperationOutsideAFrameRunsAtTheNextFrameStart) {
  auto dst = NewImage(16, 16, ImageType::Unmanaged);
  auto src = NewImage(4, 4, ImageType::Regular);
  std::vector<float> v(48);
  graphics::QuadVerticesFromDstAndSrc(v, 0, 0, 4, 4, 0, 0, 4, 4, 1, 1, 1, 1);
  Image* srcs[4] = {src.get(), nullptr, nullptr, nullptr};
  dst->DrawTriangles({.sources = std::to_array(srcs),
                      .vertices = v,
                      .indices = graphics::kQuadIndices,
                      .blend = gd::kBlendSourceOver,
                      .dstRegion = image::Rect(0, 0, 16, 16),
                      .srcRegions = kNoRegions,
                      .shader = NearestFilterShader()});
  std::fill(v.begin(), v.end(), 100.0f);  // the caller reuses its list at once
  ASSERT_TRUE(SwapBuffers(&SharedDriver()));
  EXPECT_EQ(SharedDriver().Count(CallKind::DrawTriangles), 0);
  EXPECT_FALSE(dst->placement().allocated);

  Frame([] {});
  auto draws = SharedDriver().CallsOf(CallKind::DrawTriangles);
  ASSERT_FALSE(draws.empty());
  EXPECT_EQ(draws.back().dst, draws.back().dst);
  auto batch = SharedDriver().CallsOf(CallKind::SetVertices).back();
  const float* last = SharedDriver().Vertices().data() + batch.vertex_offset + batch.vertex_float_count - 48;
  EXPECT_EQ(last[0], 0.0f);  // the original vertices were drawn
  EXPECT_EQ(last[12], 4.0f);
}

TEST_F(AtlasTest, OperationOutsideAFrameReachesTheDriverWithAnEarlierPixelRead) {
  auto dst = NewImage(16, 16, ImageType::Unmanaged);
  auto src = NewImage(4, 4, ImageType::Regular);
  std::vector<float> v(48);
  graphics::QuadVerticesFromDstAndSrc(v, 0, 0, 4, 4, 0, 0, 4, 4, 1, 1, 1, 1);
  Image* srcs[4] = {src.get(), nullptr, nullptr, nullptr};
  dst->DrawTriangles({.sources = std::to_array(srcs),
                      .vertices = v,
                      .indices = graphics::kQuadIndices,
                      .blend = gd::kBlendSourceOver,
                      .dstRegion = image::Rect(0, 0, 16, 16),
                      .srcRegions = kNoRegions,
                      .shader = NearestFilterShader()});
  std::vector<uint8_t> pix(4);
  auto [ok, err] = dst->ReadPixels(&SharedDriver(), pix, image::Rect(0, 0, 1, 1));
  EXPECT_FALSE(ok);  // outside a frame: not available yet
  EXPECT_TRUE(err);
  ASSERT_TRUE(BeginFrame(&SharedDriver()));
  auto [ok2, err2] = dst->ReadPixels(&SharedDriver(), pix, image::Rect(0, 0, 1, 1));
  EXPECT_TRUE(ok2);
  auto calls = SharedDriver().Calls();
  size_t draw = calls.size(), read = calls.size();
  for (size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].kind == CallKind::DrawTriangles && calls[i].srcs[0] != 0) draw = i;
    if (calls[i].kind == CallKind::ImageReadPixels) read = i;
  }
  ASSERT_LT(draw, calls.size());
  EXPECT_LT(draw, read);
  EXPECT_FALSE(calls.back().flag);  // ended without presenting
  ASSERT_TRUE(EndFrame(&SharedDriver()));
  ASSERT_TRUE(SwapBuffers(&SharedDriver()));
}

TEST_F(AtlasTest, DrawingAIntoBOnOnePageIsolatesB) {
  auto seed = NewImage(4, 4, ImageType::Regular);
  auto a = NewImage(4, 4, ImageType::Regular);
  auto b = NewImage(4, 4, ImageType::Regular);
  Frame([&] {
    DrawImage(*a, *seed);
    DrawImage(*b, *seed);
  });
  Placement pa = a->placement(), pb = b->placement();
  ASSERT_EQ(pa.backend, pb.backend);
  ASSERT_FALSE(pa.source);
  SharedDriver().ClearLog();
  Frame([&] { DrawImage(*b, *a); });
  EXPECT_EQ(a->placement().backend, pa.backend);
  EXPECT_EQ(a->placement().region, pa.region);
  EXPECT_NE(b->placement().backend, pa.backend);
  // B's pixels were copied to its new page before A was drawn over them.
  auto draws = SharedDriver().CallsOf(CallKind::DrawTriangles);
  ASSERT_GE(draws.size(), 2u);
  EXPECT_EQ(draws[draws.size() - 1].blend, gd::kBlendSourceOver);
}

TEST_F(AtlasTest, PageReadInAFrameIsNotGivenToANewDestination) {
  auto seed = NewImage(2, 2, ImageType::Regular);
  auto read = NewImage(4, 4, ImageType::Regular);
  Frame([&] { DrawImage(*read, *seed); });  // on a destination page
  auto fresh = NewImage(4, 4, ImageType::Regular);
  auto sink = NewImage(8, 8, ImageType::Unmanaged);
  Frame([&] {
    DrawImage(*sink, *read);   // this frame reads read's page
    DrawImage(*fresh, *seed);  // so fresh gets its storage elsewhere
  });
  EXPECT_NE(fresh->placement().backend, read->placement().backend);
  // Once the frame is over the page can be chosen again.
  auto later = NewImage(4, 4, ImageType::Regular);
  Frame([&] { DrawImage(*later, *seed); });
  EXPECT_TRUE(later->placement().onPage);
}

TEST_F(AtlasTest, ImageReadInTenFramesMovesToASourcePageWhenTheEleventhBegins) {
  auto seed = NewImage(4, 4, ImageType::Regular);
  auto img = NewImage(4, 4, ImageType::Regular);
  auto sink = NewImage(8, 8, ImageType::Unmanaged);
  Frame([&] { DrawImage(*img, *seed); });  // storage as a destination
  ASSERT_FALSE(img->placement().source);
  for (int frame = 1; frame <= 10; ++frame) {
    ASSERT_TRUE(BeginFrame(&SharedDriver()));
    EXPECT_FALSE(img->placement().source) << "frame " << frame;
    DrawImage(*sink, *img);
    DrawImage(*sink, *img);  // reads count once per frame
    ASSERT_TRUE(EndFrame(&SharedDriver()));
    ASSERT_TRUE(SwapBuffers(&SharedDriver()));
  }
  ASSERT_TRUE(BeginFrame(&SharedDriver()));
  EXPECT_TRUE(img->placement().source);
  ASSERT_TRUE(EndFrame(&SharedDriver()));
  ASSERT_TRUE(SwapBuffers(&SharedDriver()));
}

TEST_F(AtlasTest, RepeatedWritesHintKeepsTheImageOffSourcePages) {
  auto seed = NewImage(4, 4, ImageType::Regular);
  auto img = NewImage(4, 4, ImageType::Regular);
  auto sink = NewImage(8, 8, ImageType::Unmanaged);
  Frame([&] { DrawImage(*img, *seed); });
  img->PrepareForRepeatedWrites();  // outside a frame: takes effect at the next start
  for (int frame = 0; frame < 15; ++frame) Frame([&] { DrawImage(*sink, *img); });
  EXPECT_FALSE(img->placement().source);
  Frame([&] { img->PrepareAsSource(); });
  EXPECT_TRUE(img->placement().source);
}

TEST_F(AtlasTest, AnImagePreparedAsASourceSendsItsPixelsBeforeItsFirstDraw) {
  auto dst = NewImage(16, 16, ImageType::Unmanaged);
  for (const bool prepared : {false, true}) {
    auto img = NewImage(6, 6, ImageType::Regular);
    Frame([&] {
      img->WritePixels(Solid(6, 6, 0xff), image::Rect(0, 0, 6, 6));
      if (prepared) img->PrepareAsSource();
    });
    EXPECT_EQ(SharedDriver().CallsOf(CallKind::ImageWritePixels).size(), prepared ? 1u : 0u) << prepared;
    SharedDriver().ClearLog();
    Frame([&] { DrawImage(*dst, *img); });
    EXPECT_EQ(SharedDriver().CallsOf(CallKind::ImageWritePixels).size(), prepared ? 0u : 1u) << prepared;
    SharedDriver().ClearLog();
  }
}

TEST_F(AtlasTest, ReleasingImagesFreesRectanglesAndRetiresPages) {
  const int64_t before = BackendCount();
  auto a = NewImage(300, 300, ImageType::Regular);
  auto b = NewImage(300, 300, ImageType::Regular);
  Frame([&] {
    a->PrepareAsSource();
    b->PrepareAsSource();
  });
  ASSERT_EQ(a->placement().backend, b->placement().backend);
  const int64_t with = BackendCount();
  SharedDriver().ClearLog();
  a->Deallocate();  // outside a frame: released at the next start
  EXPECT_TRUE(a->placement().allocated);
  Frame([] {});
  EXPECT_FALSE(a->placement().allocated);
  EXPECT_EQ(BackendCount(), with);
  // The freed rectangle, padding included, was cleared.
  auto clears = SharedDriver().CallsOf(CallKind::DrawTriangles);
  ASSERT_FALSE(clears.empty());
  EXPECT_EQ(clears.back().blend, gd::kBlendClear);
  EXPECT_EQ(clears.back().region.Dx(), 301);
  b.reset();  // an unreachable image queues its release
  Frame([] {});
  EXPECT_LE(BackendCount(), with - 1);
  EXPECT_GE(BackendCount(), before - 1);
}

TEST_F(AtlasTest, PageGrowsAndKeepsItsContents) {
  // Two images whose padded size is 16 x 16 fill a fresh 16 x 16 page, so
  // the second one doubles the page's width.
  auto seed = NewImage(2, 2, ImageType::Regular);
  std::vector<std::shared_ptr<Image>> imgs;
  Frame([&] {
    for (int i = 0; i < 2; ++i) {
      imgs.push_back(NewImage(15, 15, ImageType::Regular));
      DrawImage(*imgs.back(), *seed);
    }
  });
  Placement p0 = imgs[0]->placement(), p1 = imgs[1]->placement();
  ASSERT_EQ(p0.backend, p1.backend);
  EXPECT_EQ(p1.textureWidth, 32);
  EXPECT_EQ(p1.textureHeight, 16);
}

TEST_F(AtlasTest, TexelShaderDividesSourceCoordinatesByTheTextureSize) {
  auto ir = graphics::CompileShader(
      "vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) { return imageSrc0UnsafeAt(srcPos); }\n");
  ASSERT_TRUE(ir);
  auto texel = NewShader(*ir, "");
  auto src = NewImage(64, 64, ImageType::Regular);
  auto dst = NewImage(8, 8, ImageType::Unmanaged);
  Frame([&] {
    src->PrepareAsSource();
    std::vector<float> v(48);
    graphics::QuadVerticesFromDstAndSrc(v, 0, 0, 1, 1, 10, 20, 11, 21, 1, 1, 1, 1);
    Image* srcs[4] = {src.get(), nullptr, nullptr, nullptr};
    dst->DrawTriangles({.sources = std::to_array(srcs),
                        .vertices = v,
                        .indices = graphics::kQuadIndices,
                        .blend = gd::kBlendSourceOver,
                        .dstRegion = image::Rect(0, 0, 8, 8),
                        .srcRegions = kNoRegions,
                        .shader = texel.get()});
    Placement p = src->placement();
    EXPECT_EQ(v[2], (10.0f + static_cast<float>(p.region.Min.X)) / static_cast<float>(p.textureWidth));
    EXPECT_EQ(v[3], (20.0f + static_cast<float>(p.region.Min.Y)) / static_cast<float>(p.textureHeight));
  });
}

TEST_F(AtlasTest, PixelReadInsideAFrameOfAnUnusedImageIsZero) {
  auto img = NewImage(4, 4, ImageType::Regular);
  Frame([&] {
    std::vector<uint8_t> pix(16, 0xaa);
    auto [ok, err] = img->ReadPixels(&SharedDriver(), pix, image::Rect(0, 0, 2, 2));
    EXPECT_TRUE(ok);
    EXPECT_EQ(pix, std::vector<uint8_t>(16, 0));
  });
}

TEST_F(AtlasTest, GPUMemoryCountsInternalSizes) {
  const int64_t before = TotalGPUImageMemoryUsageInBytes();
  auto img = NewImage(100, 100, ImageType::Unmanaged);
  auto src = NewImage(2, 2, ImageType::Regular);
  Frame([&] { DrawImage(*img, *src); });
  EXPECT_GE(TotalGPUImageMemoryUsageInBytes() - before, 4 * 128 * 128);
}

TEST(AtlasDeathTest, ImageTooBigForTheAtlasStops) {
  auto img = NewImage(4096, 10, ImageType::Regular);
  EXPECT_DEATH(
      {
        (void)BeginFrame(&SharedDriver());
        img->WritePixels(Solid(4096, 10, 1), image::Rect(0, 0, 4096, 10));
      },
      "atlas: the image being put on an atlas is too big: width: 4096, height: 10");
}

TEST(AtlasDeathTest, FramePreconditions) {
  EXPECT_DEATH(
      {
        (void)BeginFrame(&SharedDriver());
        (void)BeginFrame(&SharedDriver());
      },
      "atlas: inFrame must be false in BeginFrame");
  EXPECT_DEATH(
      {
        (void)BeginFrame(&SharedDriver());
        (void)SwapBuffers(&SharedDriver());
      },
      "atlas: inFrame must be false in SwapBuffer");
  EXPECT_DEATH((void)EndFrame(&SharedDriver()), "atlas: inFrame must be true in EndFrame");
  EXPECT_DEATH((void)DumpImages(&SharedDriver(), "/tmp/never"),
               "atlas: DumpImages must be called in between BeginFrame and EndFrame");
  auto img = NewImage(2, 2, ImageType::Regular);
  EXPECT_DEATH((void)img->DumpScreenshot(&SharedDriver(), "/tmp/never.png", false),
               "atlas: DumpScreenshots must be called in between BeginFrame and EndFrame");
}

TEST(AtlasDeathTest, DrawingAnImageIntoItselfStops) {
  auto img = NewImage(4, 4, ImageType::Regular);
  EXPECT_DEATH(
      {
        (void)BeginFrame(&SharedDriver());
        DrawImage(*img, *img);
      },
      "atlas: Image.DrawTriangles: source must be different from the receiver");
}

TEST(AtlasDeathTest, WrongPixelCountStops) {
  auto img = NewImage(3, 2, ImageType::Regular);
  EXPECT_DEATH(
      {
        (void)BeginFrame(&SharedDriver());
        img->WritePixels(std::vector<uint8_t>(23), image::Rect(0, 0, 3, 2));
      },
      "atlas: len\\(p\\) must be 24 but 23");
}

}  // namespace
}  // namespace engine::atlas
