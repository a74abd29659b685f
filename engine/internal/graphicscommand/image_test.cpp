#include "engine/internal/graphicscommand/image.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include "engine/internal/graphicscommand/test_util.h"

namespace engine::graphicscommand {
namespace {

using namespace testing;

const std::array<image::Rectangle, 4> kNoSrcRegions{};

graphics::ManagedBytes Bytes(size_t n, uint8_t v) {
  return graphics::NewManagedBytes(n, [v](std::span<uint8_t> b) { std::fill(b.begin(), b.end(), v); });
}

class ImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetRenderThread(nullptr);
    ASSERT_TRUE(FlushCommands(&driver_, true));
    driver_.ClearLog();
  }
  // Disposals recorded by the test reach this test's driver.
  void TearDown() override { ASSERT_TRUE(FlushCommands(&driver_, true)); }
  recording::Driver driver_;
};

TEST(InternalSizeTest, PowersOfTwoFromSixteen) {
  struct {
    int64_t w, h, iw, ih;
  } cases[] = {{1, 1, 16, 16}, {17, 16, 32, 16}, {1000, 1024, 1024, 1024}, {100, 5, 128, 16}};
  for (const auto& c : cases) {
    auto img = Image::NewImage(c.w, c.h, false, "");
    EXPECT_EQ(img->InternalSize(), std::make_pair(c.iw, c.ih));
    Image::Dispose(std::move(img));
  }
  auto screen = Image::NewImage(1920, 1080, true, "");
  EXPECT_EQ(screen->InternalSize(), std::make_pair(int64_t{1920}, int64_t{1080}));
  Image::Dispose(std::move(screen));
}

TEST(IdentifierTest, ImagesCountUpByOne) {
  auto a = Image::NewImage(4, 4, false, "");
  auto b = Image::NewFloat16Image(4, 4, "float16");
  auto c = Image::NewImage(4, 4, true, "");
  EXPECT_EQ(b->id(), a->id() + 1);
  EXPECT_EQ(c->id(), b->id() + 1);
  Image::Dispose(std::move(a));
  Image::Dispose(std::move(b));
  Image::Dispose(std::move(c));
}

TEST_F(ImageTest, CoveredWritesAreDropped) {
  auto img = Image::NewImage(32, 32, false, "");
  img->WritePixels(Bytes(400, 1), image::Rect(0, 0, 10, 10));
  img->WritePixels(Bytes(1600, 2), image::Rect(0, 0, 20, 20));
  EXPECT_EQ(img->pendingWriteCount(), 1u);
  img->WritePixels(Bytes(400, 3), image::Rect(0, 0, 10, 10));
  EXPECT_EQ(img->pendingWriteCount(), 2u);
  // Written but never used: no command reaches the driver.
  ASSERT_TRUE(FlushCommands(&driver_, true));
  EXPECT_EQ(driver_.Count(CallKind::ImageWritePixels), 0);
  std::vector<uint8_t> out(4 * 20 * 20);
  gd::PixelsArgs args[] = {{out, image::Rect(0, 0, 20, 20)}};
  ASSERT_TRUE(img->ReadPixels(&driver_, args));
  auto writes = driver_.CallsOf(CallKind::ImageWritePixels);
  ASSERT_EQ(writes.size(), 1u);
  EXPECT_EQ(writes[0].arg_count, 2);
  EXPECT_EQ(out[0], 3);            // the newer write wins where they overlap
  EXPECT_EQ(out[4 * 15], 2);
  Image::Dispose(std::move(img));
}

TEST_F(ImageTest, WriteBuffersReturnToThePoolAfterTheFrame) {
  graphics::TrimManagedBytesPool();
  auto dst = Image::NewImage(8, 8, false, "");
  auto src = Image::NewImage(8, 8, false, "");
  auto shader = NewTestShader("vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) { return color; }\n");
  src->WritePixels(Bytes(4, 1), image::Rect(0, 0, 1, 1));
  src->WritePixels(Bytes(4, 1), image::Rect(1, 0, 2, 1));
  src->WritePixels(Bytes(4, 1), image::Rect(2, 0, 3, 1));
  Image* srcs[4] = {src.get(), nullptr, nullptr, nullptr};
  auto v = Quad(0, 0, 8, 8);
  dst->DrawTriangles({.sources = std::to_array(srcs),
                      .vertices = v,
                      .indices = graphics::kQuadIndices,
                      .blend = gd::kBlendCopy,
                      .dstRegion = image::Rect(0, 0, 8, 8),
                      .srcRegions = kNoSrcRegions,
                      .shader = shader.get()});
  std::vector<uint8_t> out(4);
  gd::PixelsArgs args[] = {{out, image::Rect(0, 0, 1, 1)}};
  ASSERT_TRUE(dst->ReadPixels(&driver_, args));  // not the end of a frame: buffers still held
  EXPECT_EQ(graphics::ManagedBytesPoolSize(), 0u);
  // The queue that ran the write releases them when it next ends a frame.
  ASSERT_TRUE(FlushCommands(&driver_, true));
  ASSERT_TRUE(FlushCommands(&driver_, true));
  EXPECT_GE(graphics::ManagedBytesPoolSize(), 3u);
  // The source's writes were recorded before the draw that reads them.
  auto calls = driver_.Calls();
  size_t write = 0, draw = 0;
  for (size_t i = 0; i < calls.size(); ++i) {
    if (calls[i].kind == CallKind::ImageWritePixels) write = i;
    if (calls[i].kind == CallKind::DrawTriangles) draw = i;
  }
  EXPECT_LT(write, draw);
  Image::Dispose(std::move(dst));
  Image::Dispose(std::move(src));
  Shader::Dispose(std::move(shader));
}

TEST_F(ImageTest, DisposingDropsPendingWrites) {
  auto img = Image::NewImage(8, 8, false, "");
  ASSERT_TRUE(FlushCommands(&driver_, true));
  img->WritePixels(Bytes(4, 1), image::Rect(0, 0, 1, 1));
  Image::Dispose(std::move(img));
  ASSERT_TRUE(FlushCommands(&driver_, true));
  EXPECT_EQ(driver_.Count(CallKind::ImageWritePixels), 0);
  EXPECT_EQ(driver_.Count(CallKind::ImageDispose), 1);
}

TEST_F(ImageTest, HalfFloatImageFallsBackToAnOrdinaryImage) {
  auto img = Image::NewFloat16Image(8, 8, "float16");
  ASSERT_TRUE(FlushCommands(&driver_, true));
  EXPECT_EQ(driver_.Count(CallKind::NewImage), 1);
  Image::Dispose(std::move(img));
  recording::DriverWithExtras extras;
  auto f16 = Image::NewFloat16Image(8, 8, "float16");
  ASSERT_TRUE(FlushCommands(&extras, true));
  EXPECT_EQ(extras.Count(CallKind::NewFloat16Image), 1);
  Image::Dispose(std::move(f16));
  ASSERT_TRUE(FlushCommands(&extras, true));
}

TEST_F(ImageTest, DescriptionsNameTheirParts) {
  auto dst = Image::NewImage(8, 8, false, "");
  auto src = Image::NewImage(8, 8, false, "float16");
  auto shader = NewTestShader("vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) { return color; }\n");
  NewImageCommand newImage(dst.get(), 8, 8, false, true, "float16");
  EXPECT_EQ(newImage.String(), fmt::format("new-image: result: {}, width: 8, height: 8, screen: false, "
                                           "float16: true, attribute: float16",
                                           dst->id()));
  DrawTrianglesCommand draw;
  draw.dst = dst.get();
  draw.srcs = {src.get(), nullptr, nullptr, nullptr};
  draw.region_count = 2;
  draw.index_count = 9;
  draw.blend = {gd::BlendFactorOneMinusDestinationAlpha, gd::BlendFactorOneMinusDestinationAlpha,
                gd::BlendFactorOne, gd::BlendFactorOne};
  draw.shader = shader.get();
  EXPECT_EQ(draw.String(),
            fmt::format("draw-triangles: dst: {} <- src: [{} (float16), (nil), (nil), (nil)], num of dst regions: 2, "
                        "num of indices: 9, blend: {{src-rgb: 9, src-alpha: 9, dst-rgb: 1, dst-alpha: 1, op-rgb: 0, "
                        "op-alpha: 0}}, shader: {}",
                        dst->id(), src->id(), shader->id()));
  EXPECT_EQ(BlendString(gd::kBlendSourceOver), "(source-over)");
  EXPECT_EQ(BlendString(gd::kBlendCopy), "(copy)");
  MPSBlurCommand blur;
  blur.src = src.get();
  blur.dst = dst.get();
  blur.sigma = 1.5f;
  EXPECT_EQ(blur.String(), fmt::format("mps-blur: src: {}, dst: {}, sigma: 1.50", src->id(), dst->id()));
  ASSERT_TRUE(FlushCommands(&driver_, true));
  Image::Dispose(std::move(dst));
  Image::Dispose(std::move(src));
  Shader::Dispose(std::move(shader));
}

TEST_F(ImageTest, BlurWithoutTheCapabilityFailsTheFlush) {
  auto dst = Image::NewImage(8, 8, false, "");
  auto src = Image::NewImage(8, 8, false, "");
  ASSERT_TRUE(FlushCommands(&driver_, true));
  driver_.mps_blur_available = false;
  dst->GaussianBlur(src.get(), 2, image::Rect(0, 0, 8, 8), image::Rect(0, 0, 8, 8));
  auto r = FlushCommands(&driver_, true);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().Text(), "graphicscommand: MPS blur is not supported");
  driver_.mps_blur_available = true;
  Image::Dispose(std::move(dst));
  Image::Dispose(std::move(src));
  ASSERT_TRUE(FlushCommands(&driver_, true));
}

TEST_F(ImageTest, PrecompiledShaderReportsItsCompilation) {
  auto ir = graphics::CompileShader("vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) { return color; }\n");
  ASSERT_TRUE(ir);
  auto clear = Shader::NewShaderForPrecompile(*ir, "clear", true);
  auto other = Shader::NewShaderForPrecompile(*ir, "other", true);
  EXPECT_TRUE(clear->compilation()->IncludeClear);
  EXPECT_FALSE(other->compilation()->IncludeClear);
  EXPECT_FALSE(clear->Precompile().first);
  driver_.fail_new_shader = base::Error("bad program");
  auto r = FlushCommands(&driver_, true);  // synchronous: completes the handles
  driver_.fail_new_shader.reset();
  EXPECT_FALSE(r);
  auto [done, err] = clear->Precompile();
  EXPECT_TRUE(done);
  ASSERT_FALSE(err);
  EXPECT_EQ(err.error().Text(), "bad program");
  auto plain = Shader::NewShaderForPrecompile(*ir, "", false);
  EXPECT_TRUE(plain->Precompile().first);
  Shader::Dispose(std::move(clear));
  Shader::Dispose(std::move(other));
  Shader::Dispose(std::move(plain));
  ASSERT_TRUE(FlushCommands(&driver_, true));
}

TEST_F(ImageTest, AsynchronousCompilerCompletesTheHandleLater) {
  recording::DriverWithExtras extras;
  auto ir = graphics::CompileShader("vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) { return color; }\n");
  ASSERT_TRUE(ir);
  auto s = Shader::NewShaderForPrecompile(*ir, "", true);
  ASSERT_TRUE(FlushCommands(&extras, true));
  EXPECT_FALSE(s->Precompile().first);
  extras.CompletePendingCompilations();
  auto [done, err] = s->Precompile();
  EXPECT_TRUE(done);
  EXPECT_TRUE(err);
  Shader::Dispose(std::move(s));
  ASSERT_TRUE(FlushCommands(&extras, true));
}

class DumpTest : public ImageTest {
 protected:
  void SetUp() override {
    ImageTest::SetUp();
    dir_ = std::filesystem::temp_directory_path() / fmt::format("lq_dump_{}", ::getpid());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    ImageTest::TearDown();
    std::filesystem::remove_all(dir_);
  }
  std::filesystem::path dir_;
};

TEST_F(DumpTest, FreeNameSearchRunsOnThePattern) {
  auto img = Image::NewImage(2, 2, false, "");
  ASSERT_TRUE(FlushCommands(&driver_, true));
  const std::string pattern = (dir_ / "dump_*.png").string();
  auto name = img->Dump(&driver_, pattern, false, image::Rect(0, 0, 2, 2));
  ASSERT_TRUE(name) << name.error().Text();
  EXPECT_EQ(*name, (dir_ / fmt::format("dump_{}.png", img->id())).string());
  EXPECT_TRUE(std::filesystem::exists(*name));
  Image::Dispose(std::move(img));
}

TEST_F(DumpTest, BlackBackgroundMakesTransparentPixelsOpaque) {
  auto img = Image::NewImage(2, 1, false, "");
  img->WritePixels(Bytes(8, 0), image::Rect(0, 0, 2, 1));
  for (bool blackbg : {false, true}) {
    const std::string path = (dir_ / fmt::format("bg{}.png", blackbg)).string();
    ASSERT_TRUE(img->Dump(&driver_, path, blackbg, image::Rect(0, 0, 2, 1)));
    int w = 0, h = 0, n = 0;
    unsigned char* pix = stbi_load(path.c_str(), &w, &h, &n, 4);
    ASSERT_NE(pix, nullptr);
    EXPECT_EQ(w, 2);
    EXPECT_EQ(pix[3], blackbg ? 255 : 0);
    EXPECT_EQ(pix[0], 0);
    stbi_image_free(pix);
  }
  Image::Dispose(std::move(img));
}

TEST_F(DumpTest, TakenNamesGetANumber) {
  std::FILE* f = std::fopen((dir_ / "shot.png").c_str(), "w");
  std::fclose(f);
  f = std::fopen((dir_ / "shot_1.png").c_str(), "w");
  std::fclose(f);
  auto name = availableFilename((dir_ / "shot.png").string());
  ASSERT_TRUE(name);
  EXPECT_EQ(*name, (dir_ / "shot_2.png").string());
  auto plain = availableFilename((dir_ / "a.b" / "noext").string());
  ASSERT_TRUE(plain);
}

TEST_F(DumpTest, ScreenIsNotDumped) {
  auto screen = Image::NewImage(4, 4, true, "");
  auto a = Image::NewImage(2, 2, false, "");
  ASSERT_TRUE(FlushCommands(&driver_, true));
  auto r = screen->Dump(&driver_, (dir_ / "s.png").string(), false, image::Rect(0, 0, 4, 4));
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().Text(), "graphicscommand: a screen image cannot be dumped");
  Image* images[] = {screen.get(), a.get()};
  auto folder = DumpImages(images, &driver_, (dir_ / "all").string());
  ASSERT_TRUE(folder);
  EXPECT_TRUE(std::filesystem::exists(dir_ / "all" / fmt::format("{}.png", a->id())));
  EXPECT_FALSE(std::filesystem::exists(dir_ / "all" / fmt::format("{}.png", screen->id())));
  auto again = DumpImages(images, &driver_, (dir_ / "all").string());
  ASSERT_TRUE(again);
  EXPECT_EQ(*again, (dir_ / "all_1").string());
  Image::Dispose(std::move(screen));
  Image::Dispose(std::move(a));
}

}  // namespace
}  // namespace engine::graphicscommand
