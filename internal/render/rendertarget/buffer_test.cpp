// The render target against the real OpenGL driver, inside a frame where
// pixel reads complete at once.
#include "internal/render/rendertarget/buffer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/internal/ui/uitest/uitest.h"

namespace lq::rendertarget {
namespace {

engine::RGBA PixelAt(engine::Image& img, int64_t x, int64_t y) {
  auto [w, h] = img.Size();
  std::vector<uint8_t> px(static_cast<size_t>(4 * w * h));
  img.ReadPixels(px);
  const size_t i = static_cast<size_t>(4 * (y * w + x));
  return {px[i], px[i + 1], px[i + 2], px[i + 3]};
}

using Size = std::pair<int64_t, int64_t>;
const engine::Color kRed{65535, 0, 0, 65535};

TEST(RenderTargetBufferTest, GrowsInPowersOfTwoFromSixteen) {
  Buffer b;
  b.Reserve(1, 1);
  EXPECT_EQ(b.Capacity(), (Size{16, 16}));
  b.Reserve(17, 16);
  EXPECT_EQ(b.Capacity(), (Size{32, 16}));
  EXPECT_EQ(b.Allocations(), 2u);
}

TEST(RenderTargetBufferTest, GrowthKeepsTheOldPixels) {
  Buffer b;
  b.Reserve(100, 50);
  ASSERT_EQ(b.Capacity(), (Size{128, 64}));
  b.Root()->Fill(kRed);
  b.Reserve(60, 200);
  EXPECT_EQ(b.Capacity(), (Size{128, 256}));
  EXPECT_EQ(PixelAt(*b.Root(), 127, 63), (engine::RGBA{255, 0, 0, 255}));
  EXPECT_EQ(PixelAt(*b.Root(), 0, 64), (engine::RGBA{0, 0, 0, 0}));
  EXPECT_EQ(b.Allocations(), 2u);
}

TEST(RenderTargetBufferTest, SmallerOrEmptyRequestsChangeNothing) {
  Buffer b;
  b.Reserve(0, 10);
  EXPECT_EQ(b.Allocations(), 0u);
  b.Reserve(128, 128);
  b.Reserve(64, 64);
  EXPECT_EQ(b.Capacity(), (Size{128, 128}));
  EXPECT_EQ(b.Allocations(), 1u);
}

TEST(RenderTargetBufferTest, ChangingTheFormatReallocatesOnceAndKeepsPixels) {
  Buffer b;
  b.Reserve(32, 32);
  b.Root()->Fill(kRed);
  b.Float16 = true;
  b.Reserve(32, 32);
  b.Reserve(32, 32);
  EXPECT_EQ(b.Allocations(), 2u);
  EXPECT_EQ(PixelAt(*b.Root(), 5, 5), (engine::RGBA{255, 0, 0, 255}));
}

TEST(RenderTargetBufferTest, ViewFollowsTheLogicalSize) {
  Buffer b;
  b.Reserve(64, 64);
  EXPECT_EQ(b.Image(), nullptr);
  engine::Image* v = b.Resize(50, 40);
  ASSERT_NE(v, nullptr);
  EXPECT_EQ(v->Size(), (Size{50, 40}));
  EXPECT_EQ(b.Image(), v);
}

TEST(RenderTargetBufferTest, ShrinkingClearsTheColumnAndRowJustOutside) {
  Buffer b;
  b.Resize(64, 64);
  b.Root()->Fill(kRed);
  b.Resize(50, 40);
  EXPECT_EQ(PixelAt(*b.Root(), 50, 0).A, 0);
  EXPECT_EQ(PixelAt(*b.Root(), 50, 40).A, 0);
  EXPECT_EQ(PixelAt(*b.Root(), 0, 40).A, 0);
  EXPECT_EQ(PixelAt(*b.Root(), 51, 0).A, 255);   // only the one column
  EXPECT_EQ(PixelAt(*b.Root(), 50, 41).A, 255);  // ... down to the row below the view
  EXPECT_EQ(PixelAt(*b.Root(), 49, 39).A, 255);  // the view keeps its pixels
}

TEST(RenderTargetBufferTest, FullSizeResizeClearsNothing) {
  Buffer b;
  b.Resize(32, 32);
  b.Root()->Fill(kRed);
  b.Resize(20, 20);
  b.Root()->Fill(kRed);
  b.Resize(32, 32);
  EXPECT_EQ(PixelAt(*b.Root(), 31, 31).A, 255);
}

TEST(RenderTargetBufferTest, CloseEmptiesButKeepsTheCount) {
  Buffer b;
  b.Resize(20, 20);
  b.Close();
  EXPECT_EQ(b.Capacity(), (Size{0, 0}));
  EXPECT_EQ(b.Image(), nullptr);
  EXPECT_EQ(b.Allocations(), 1u);
}

}  // namespace
}  // namespace lq::rendertarget

int main(int argc, char** argv) {
  engine::uitest::FrameGame game;
  return engine::uitest::RunTestsInFrame(argc, argv, "rendertarget", game);
}
