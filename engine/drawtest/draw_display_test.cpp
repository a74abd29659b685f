// The engine's drawing surface against the OpenGL driver under a real run
// loop. The tests run inside the first drawn frame of the game thread, where
// pixel reads complete at once; the run ends when they are done.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <gtest/gtest.h>

#include "base/testing/alloc_counter.h"
#include "engine/image.h"
#include "engine/internal/ui/uitest/uitest.h"

namespace engine {
namespace {

using Pixels = std::vector<uint8_t>;

Pixels Read(Image& img) {
  auto [w, h] = img.Size();
  Pixels px(static_cast<size_t>(4 * w * h));
  img.ReadPixels(px);
  return px;
}

RGBA At(const Pixels& px, int64_t width, int64_t x, int64_t y) {
  const size_t i = static_cast<size_t>(4 * (y * width + x));
  return {px[i], px[i + 1], px[i + 2], px[i + 3]};
}

// Writes the image enlarged eight times, to be looked at.
void WritePNG(const std::string& name, Image& img) {
  auto [sw, sh] = img.Size();
  auto big = NewImage(8 * sw, 8 * sh);
  DrawImageOptions o;
  o.GeoM.Scale(8, 8);
  big->DrawImage(&img, &o);
  const int64_t w = 8 * sw, h = 8 * sh;
  const Pixels px = Read(*big);
  stbi_write_png((uitest::PictureFolder() / name).c_str(), static_cast<int>(w), static_cast<int>(h), 4, px.data(),
                 static_cast<int>(4 * w));
}

constexpr Color kRed = {65535, 0, 0, 65535};
constexpr Color kWhite = {65535, 65535, 65535, 65535};
constexpr RGBA kRed8 = {255, 0, 0, 255};
constexpr RGBA kClear8 = {0, 0, 0, 0};

// Pixels in [lo, hi) on both axes are red, all others transparent.
void ExpectRedSquare(const Pixels& px, int64_t size, int64_t lo, int64_t hi) {
  for (int64_t y = 0; y < size; ++y) {
    for (int64_t x = 0; x < size; ++x) {
      const bool inside = x >= lo && x < hi && y >= lo && y < hi;
      ASSERT_EQ(At(px, size, x, y), inside ? kRed8 : kClear8) << x << "," << y;
    }
  }
}

TEST(DrawDisplayTest, GeometryOrderPlacesTheQuadExactly) {
  auto src = NewImage(4, 4);
  src->Fill(kRed);
  auto dst = NewImage(40, 40);

  DrawImageOptions scaleThenTranslate;
  scaleThenTranslate.GeoM.Scale(2, 2);
  scaleThenTranslate.GeoM.Translate(10, 10);
  dst->DrawImage(src.get(), &scaleThenTranslate);
  WritePNG("engine_scale_translate.png", *dst);
  ExpectRedSquare(Read(*dst), 40, 10, 18);

  dst->Clear();
  DrawImageOptions translateThenScale;
  translateThenScale.GeoM.Translate(10, 10);
  translateThenScale.GeoM.Scale(2, 2);
  dst->DrawImage(src.get(), &translateThenScale);
  ExpectRedSquare(Read(*dst), 40, 20, 28);
}

Vertex V(float x, float y, float r, float g, float b, float a) { return {x, y, 1, 1, r, g, b, a}; }

TEST(DrawDisplayTest, StraightVertexColourIsPremultiplied) {
  auto white = NewImage(3, 3);
  white->Fill(kWhite);
  auto dst = NewImage(16, 16);
  const std::vector<Vertex> v = {V(0, 0, 1, 0, 0, 0.6f), V(16, 0, 1, 0, 0, 0.6f), V(0, 16, 1, 0, 0, 0.6f),
                                 V(16, 16, 1, 0, 0, 0.6f)};
  const std::vector<uint32_t> idx = {0, 1, 2, 1, 2, 3};
  dst->DrawTriangles(v, idx, white.get(), nullptr);
  EXPECT_EQ(dst->At(8, 8), (RGBA{153, 0, 0, 153}));
}

TEST(DrawDisplayTest, RawUniformColourReadsBackExactly) {
  auto shader = NewShader("uniform vec4 Color;\nvec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) { return Color; }\n");
  ASSERT_TRUE(shader) << shader.error().Text();
  ASSERT_EQ((*shader)->UniformDwordCount(), 4);
  auto dst = NewImage(16, 16);
  const float color[4] = {17 / 255.f, 34 / 255.f, 201 / 255.f, 1};
  DrawRectShaderRawOptions o;
  o.RawUniforms = color;
  o.DwordCount = 4;
  dst->DrawRectShaderRaw(16, 16, shader->get(), &o);
  const Pixels px = Read(*dst);
  for (int64_t y = 0; y < 16; ++y) {
    for (int64_t x = 0; x < 16; ++x) ASSERT_EQ(At(px, 16, x, y), (RGBA{17, 34, 201, 255})) << x << "," << y;
  }
}

TEST(DrawDisplayTest, FillRulesOnOverlappingTriangles) {
  auto white = NewImage(3, 3);
  white->Fill(kWhite);
  // Two triangles wound the same way; they overlap around (15, 5).
  const std::vector<Vertex> v = {V(0, 0, 1, 0, 0, 1),  V(20, 0, 1, 0, 0, 1),  V(0, 20, 1, 0, 0, 1),
                                 V(10, 0, 1, 0, 0, 1), V(30, 0, 1, 0, 0, 1), V(10, 20, 1, 0, 0, 1)};
  const std::vector<uint32_t> idx = {0, 1, 2, 3, 4, 5};
  struct Case {
    FillRule rule;
    RGBA overlap;
    const char* png;
  };
  for (const Case& c : {Case{FillRuleNonZero, kRed8, "engine_fill_nonzero.png"},
                        Case{FillRuleEvenOdd, kClear8, "engine_fill_evenodd.png"}}) {
    auto dst = NewImage(32, 32);
    DrawTrianglesOptions o;
    o.FillRule = c.rule;
    dst->DrawTriangles(v, idx, white.get(), &o);
    WritePNG(c.png, *dst);
    EXPECT_EQ(dst->At(3, 3), kRed8) << c.png;     // first triangle only
    EXPECT_EQ(dst->At(25, 2), kRed8) << c.png;    // second triangle only
    EXPECT_EQ(dst->At(13, 3), c.overlap) << c.png;  // both
    EXPECT_EQ(dst->At(28, 28), kClear8) << c.png;   // neither
  }
}

TEST(DrawDisplayTest, SubImagesTouchOnlyTheirRectangle) {
  auto img = NewImageWithOptions(image::Rect(10, 20, 110, 70), nullptr);
  EXPECT_EQ(img->Size(), (std::pair<int64_t, int64_t>{100, 50}));
  img->SubImage(image::Rect(60, 20, 110, 70))->Fill(kRed);
  EXPECT_EQ(img->At(59, 40), kClear8);
  EXPECT_EQ(img->At(60, 40), kRed8);
  EXPECT_EQ(img->At(109, 69), kRed8);
  EXPECT_EQ(img->At(110, 69), kClear8);  // outside the bounds
}

TEST(DrawDisplayTest, SetAndRGBA64At) {
  auto img = NewImage(4, 4);
  img->Set(1, 2, {65535, 32895, 257, 65535});
  EXPECT_EQ(img->At(1, 2), (RGBA{255, 128, 1, 255}));
  EXPECT_EQ(img->RGBA64At(1, 2), (Color{65535, 32896, 257, 65535}));
}

TEST(DrawDisplayTest, SubImageSourceUsesItsRectangle) {
  auto atlasImg = NewImage(64, 64);
  atlasImg->SubImage(image::Rect(20, 30, 36, 46))->Fill(kRed);
  auto dst = NewImage(32, 32);
  dst->DrawImage(atlasImg->SubImage(image::Rect(20, 30, 36, 46)).get(), nullptr);
  ExpectRedSquare(Read(*dst), 32, 0, 16);
}

TEST(DrawDisplayTest, ColourMatrixScaleFoldsOrSelectsTheMatrixShader) {
  auto grey = NewImage(4, 4);
  grey->Fill({32896, 32896, 32896, 65535});  // (128, 128, 128, 255)
  auto dst = NewImage(4, 4);
  DrawImageOptions fold;
  fold.ColorM.Scale(0.5, 0.5, 0.5, 0.8);
  dst->DrawImage(grey.get(), &fold);
  // Straight 128 halved, then premultiplied by 0.8: 51; alpha 204.
  const RGBA folded = dst->At(1, 1);
  EXPECT_NEAR(folded.R, 51, 1);
  EXPECT_EQ(folded.A, 204);

  dst->Clear();
  DrawImageOptions matrix;
  matrix.ColorM.Scale(1.2, 1, 1, 1);
  dst->DrawImage(grey.get(), &matrix);
  const RGBA m = dst->At(1, 1);
  EXPECT_NEAR(m.R, 154, 1);  // 128 × 1.2 on the straight colour
  EXPECT_EQ(m.G, 128);
  EXPECT_EQ(m.A, 255);
}

TEST(DrawDisplayTest, FillReplacesWithoutBlending) {
  auto img = NewImage(8, 8);
  img->Fill(kRed);
  img->Fill({0, 0, 32896, 32896});
  EXPECT_EQ(img->At(3, 3), (RGBA{0, 0, 128, 128}));
  img->Clear();
  EXPECT_EQ(img->At(3, 3), kClear8);
}

TEST(DrawDisplayTest, BlurWithSigmaZeroCopiesExactly) {
  auto src = NewImage(8, 8);
  src->Fill({0, 16448, 0, 16448});  // (0, 64, 0, 64)
  auto dst = NewImage(8, 8);
  dst->Fill(kRed);
  dst->ApplyGaussianBlur(src.get(), 0);
  EXPECT_EQ(dst->At(5, 5), (RGBA{0, 64, 0, 64}));
}

TEST(DrawDisplayTest, AntiAliasedEdgesAreBlendedAndOutsideIsKept) {
  auto white = NewImage(3, 3);
  white->Fill(kWhite);
  auto dst = NewImage(32, 32);
  dst->SubImage(image::Rect(0, 24, 32, 32))->Fill({0, 0, 65535, 65535});
  const std::vector<Vertex> v = {V(0, 0, 1, 0, 0, 1), V(20, 0, 1, 0, 0, 1), V(0, 20, 1, 0, 0, 1)};
  const std::vector<uint32_t> idx = {0, 1, 2};
  DrawTrianglesOptions o;
  o.AntiAlias = true;
  dst->DrawTriangles(v, idx, white.get(), &o);
  WritePNG("engine_antialias.png", *dst);
  EXPECT_EQ(dst->At(2, 2), kRed8);
  EXPECT_EQ(dst->At(30, 30), (RGBA{0, 0, 255, 255}));
  int partial = 0;
  for (int x = 0; x < 20; ++x) {
    const RGBA p = dst->At(x, 19 - x);
    partial += p.A > 0 && p.A < 255;
  }
  EXPECT_GT(partial, 10);
}

TEST(DrawDisplayTest, ImageFromImageKeepsOrMovesTheRectangle) {
  auto picture = NewImageWithOptions(image::Rect(5, 5, 15, 25), nullptr);
  picture->Set(5, 5, kRed);
  auto moved = NewImageFromImageWithOptions(picture.get(), nullptr);
  EXPECT_EQ(moved->Bounds(), image::Rect(0, 0, 10, 20));
  EXPECT_EQ(moved->At(0, 0), kRed8);
  NewImageFromImageOptions keep;
  keep.PreserveBounds = true;
  auto kept = NewImageFromImageWithOptions(picture.get(), &keep);
  EXPECT_EQ(kept->Bounds(), image::Rect(5, 5, 15, 25));
  EXPECT_EQ(kept->At(5, 5), kRed8);
  EXPECT_EQ(kept->At(6, 5), kClear8);
}

TEST(DrawDisplayTest, ViewsDrawWithoutAllocating) {
  auto white = NewImage(3, 3);
  white->Fill(kWhite);
  auto target = NewImage(64, 64);
  auto shader = NewShader("uniform vec4 Color;\nvec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) { return Color; }\n");
  ASSERT_TRUE(shader);
  ImageView view;
  view.ReserveDrawTriangles(4, 6);
  // Coordinates are the root's: the view covers (16, 16)-(48, 48).
  const std::vector<Vertex> v = {V(16, 16, 1, 0, 0, 1), V(24, 16, 1, 0, 0, 1), V(16, 24, 1, 0, 0, 1),
                                 V(24, 24, 1, 0, 0, 1)};
  const std::vector<uint32_t> idx = {0, 1, 2, 1, 2, 3};
  const float color[4] = {0, 1, 0, 1};
  DrawRectShaderRawOptions raw;
  raw.GeoM.Translate(16, 16);
  raw.RawUniforms = color;
  raw.DwordCount = 4;
  auto frame = [&] {
    Image* sub = target->SubImageInto(&view, image::Rect(16, 16, 48, 48));
    sub->DrawTriangles32(v, idx, white.get(), nullptr);
    sub->DrawRectShaderRaw(4, 4, shader->get(), &raw);
  };
  // Warm every pooled command queue up: a read flushes the current one.
  for (int i = 0; i < 6; ++i) {
    frame();
    (void)target->At(0, 0);
  }
  Image* sub = target->SubImageInto(&view, image::Rect(16, 16, 48, 48));
  base::testing::AllocationProbe probe;
  sub->DrawTriangles32(v, idx, white.get(), nullptr);
  EXPECT_EQ(probe.Count(), 0u);
  sub->DrawRectShaderRaw(4, 4, shader->get(), &raw);
  EXPECT_EQ(probe.Count(), 0u);
  frame();
  EXPECT_EQ(probe.Count(), 0u);
  EXPECT_EQ(target->At(16, 16), (RGBA{0, 255, 0, 255}));
  EXPECT_EQ(target->At(21, 21), kRed8);
  view.Reset();
}

TEST(DrawDisplayTest, UsageCallbacksRunOnceAndNotNested) {
  auto img = NewImage(8, 8);
  const int64_t first = addUsageCallback(img.get(), [](Image*) {});
  const int64_t second = addUsageCallback(img->SubImage(image::Rect(0, 0, 4, 4)).get(), [](Image*) {});
  EXPECT_EQ(second, first + 1);
  removeUsageCallback(img.get(), second);
  removeUsageCallback(img.get(), 999999);  // unknown ids are ignored
  int runs = 0;
  addUsageCallback(img.get(), [&runs](Image* root) {
    ++runs;
    root->Fill(kRed);  // drawing into the image does not run the callbacks again
  });
  img->Fill({0, 0, 65535, 65535});
  EXPECT_EQ(runs, 1);
}

TEST(DrawDisplayTest, RegisteringAUsageCallbackAgainAllocatesNothing) {
  auto img = NewImage(8, 8);
  img->removeUsageCallback(img->addUsageCallback([](Image*) {}));
  base::testing::AllocationProbe probe;
  for (int i = 0; i < 10; ++i) img->removeUsageCallback(img->addUsageCallback([](Image*) {}));
  EXPECT_EQ(probe.Count(), 0u);
}

TEST(DrawDisplayTest, DisposedImagesIgnoreDrawsAndDeallocatedOnesWork) {
  auto img = NewImage(8, 8);
  auto sub = img->SubImage(image::Rect(0, 0, 4, 4));
  img->Deallocate();
  EXPECT_EQ(img->Size(), (std::pair<int64_t, int64_t>{8, 8}));
  img->Fill(kRed);
  EXPECT_EQ(img->At(1, 1), kRed8);
  img->Dispose();
  img->Fill(kRed);  // nothing happens
  EXPECT_EQ(img->SubImage(image::Rect(0, 0, 2, 2)), nullptr);
  EXPECT_EQ(img->At(1, 1), kClear8);
}

TEST(DrawDisplayTest, ZeroDeterminantDrawsNothingButRunsCallbacks) {
  auto src = NewImage(4, 4);
  src->Fill(kRed);
  auto dst = NewImage(8, 8);
  int srcRuns = 0, dstRuns = 0;
  addUsageCallback(src.get(), [&](Image*) { ++srcRuns; });
  addUsageCallback(dst.get(), [&](Image*) { ++dstRuns; });
  DrawImageOptions o;
  o.GeoM.Scale(0, 1);
  dst->DrawImage(src.get(), &o);
  EXPECT_EQ(srcRuns, 1);
  EXPECT_EQ(dstRuns, 1);
  EXPECT_EQ(dst->At(0, 0), kClear8);
}

// Shaders that print what they receive as colours.
constexpr const char* kRegionShader =
    "vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) { return vec4(imageSrc0Size() / 255.0, 0.0, 1.0); }\n";
constexpr const char* kCustomShader =
    "vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color, vec4 custom) { return custom; }\n";
constexpr const char* kColorShader = "vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) { return color; }\n";

TEST(DrawDisplayTest, RectShaderWithoutSourceHasARegionInPixelUnitsOnly) {
  auto pixels = NewShader(std::string("//esl:unit pixels\n") + kRegionShader);
  auto texels = NewShader(kRegionShader);
  ASSERT_TRUE(pixels && texels);
  auto dst = NewImage(64, 32);
  DrawRectShaderOptions o;
  o.Blend = BlendCopy;
  dst->DrawRectShader(64, 32, pixels->get(), &o);
  EXPECT_EQ(dst->At(10, 10), (RGBA{64, 32, 0, 255}));
  dst->DrawRectShader(64, 32, texels->get(), &o);
  EXPECT_EQ(dst->At(10, 10), (RGBA{0, 0, 0, 255}));
}

TEST(DrawDisplayTest, ShaderTrianglesReceiveCustomValuesAndStraightColours) {
  auto custom = NewShader(kCustomShader);
  auto color = NewShader(kColorShader);
  ASSERT_TRUE(custom && color);
  auto dst = NewImage(8, 8);
  std::vector<Vertex> v(4);
  const float corners[4][2] = {{0, 0}, {8, 0}, {0, 8}, {8, 8}};
  for (size_t i = 0; i < 4; ++i) {
    v[i] = {corners[i][0], corners[i][1], 0, 0, 1, 0.5f, 0, 0.5f, 1 / 255.f, 2 / 255.f, 3 / 255.f, 4 / 255.f};
  }
  const std::vector<uint32_t> idx = {0, 1, 2, 1, 2, 3};
  DrawTrianglesShaderOptions o;
  o.Blend = BlendCopy;
  dst->DrawTrianglesShader(v, idx, custom->get(), &o);
  EXPECT_EQ(dst->At(4, 4), (RGBA{1, 2, 3, 4}));
  dst->DrawTrianglesShader(v, idx, color->get(), &o);
  EXPECT_EQ(dst->At(4, 4), (RGBA{255, 128, 0, 128}));
}

TEST(DrawDisplayDeathTest, MisuseIsFatal) {
  auto img = NewImage(8, 8);
  auto white = NewImage(3, 3);
  const std::vector<Vertex> v(3);
  EXPECT_DEATH(NewImage(0, 10), "engine: width at NewImage must be positive but 0");
  EXPECT_DEATH(NewImage(-5, 10), "engine: width at NewImage must be positive but -5");
  EXPECT_DEATH(NewImageWithOptions(image::Rectangle{{5, 5}, {5, 9}}, nullptr),
               "engine: width at NewImage must be positive but 0");
  const std::vector<uint32_t> five = {0, 1, 2, 2, 1};
  EXPECT_DEATH(img->DrawTriangles(v, five, white.get(), nullptr), "engine: len\\(indices\\) % 3 must be 0");
  const std::vector<uint32_t> outOfRange = {0, 1, 3};
  EXPECT_DEATH(img->DrawTriangles(v, outOfRange, white.get(), nullptr),
               "engine: indices\\[2\\] must be less than len\\(vertices\\) \\(3\\) but was 3");
  auto other = NewImage(8, 8);
  EXPECT_DEATH(img->ApplyGaussianBlur(other.get(), 2), "engine: ApplyGaussianBlur requires MPS blur support");
  EXPECT_DEATH(img->ApplyGaussianBlur(img.get(), 2),
               "engine: ApplyGaussianBlur source image must be different from the receiver");
  std::vector<uint8_t> px(4 * 3 * 2 - 1);
  auto small = NewImage(3, 2);
  EXPECT_DEATH(small->ReadPixels(px), "engine: len\\(pixels\\) must be 24 but 23 at ReadPixels");
  Image zero;
  EXPECT_DEATH(zero.Fill(kRed), "engine: illegal use of non-zero Image copied by value");
  auto shader = NewShader("vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) { return color; }\n");
  ASSERT_TRUE(shader);
  DrawRectShaderOptions ro;
  auto big = NewImage(64, 64);
  ro.Images[0] = big.get();
  EXPECT_DEATH(img->DrawRectShader(64, 32, shader->get(), &ro),
               "engine: all the source images must be the same size with the rectangle");
  auto disposed = NewImage(4, 4);
  disposed->Dispose();
  EXPECT_DEATH(img->DrawImage(disposed.get(), nullptr), "engine: the given image to DrawImage must not be disposed");
  EXPECT_DEATH((void)disposed->Size(), "engine: the image is already disposed");
}

}  // namespace
}  // namespace engine

int main(int argc, char** argv) {
  engine::uitest::FrameGame game;
  return engine::uitest::RunTestsInFrame(argc, argv, "engine_drawtest", game);
}
