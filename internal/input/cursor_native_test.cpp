#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "internal/input/cursor_native.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <vector>

namespace lq::input {
namespace {

int alphaAt(const NativeCursor& c, int x, int y) { return c.Image->pix[static_cast<size_t>(4 * (y * 64 + x) + 3)]; }

// The summed alpha of a rectangle of the image, of pixels above a floor.
int64_t inkIn(const NativeCursor& c, int x0, int y0, int x1, int y1, int floor = 0) {
  int64_t sum = 0;
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) sum += alphaAt(c, x, y) > floor ? alphaAt(c, x, y) : 0;
  }
  return sum;
}

TEST(NativeCursorTest, StylesOutsideOneToFiveHaveNone) {
  for (int64_t style : {0, 6, -1}) {
    for (bool selectable : {false, true}) EXPECT_FALSE(PlatformCursorImage(style, selectable).Found) << style;
  }
}

TEST(NativeCursorTest, HotspotsAndTheSharedSelectableImage) {
  struct {
    int64_t style;
    bool selectable;
    int64_t x, y;
  } cases[] = {{1, false, 32, 32}, {2, false, 24, 16}, {3, false, 32, 32}, {4, false, 24, 16},
               {5, false, 32, 32}, {3, true, 32, 32},  {2, true, 32, 32}};
  for (const auto& c : cases) {
    const NativeCursor n = PlatformCursorImage(c.style, c.selectable);
    ASSERT_TRUE(n.Found);
    EXPECT_EQ(n.HotspotX, c.x) << c.style << c.selectable;
    EXPECT_EQ(n.HotspotY, c.y) << c.style << c.selectable;
    EXPECT_EQ(n.Image->width, 64);
    EXPECT_EQ(n.Image->height, 64);
    EXPECT_EQ(n.Image->pix.size(), 64u * 64 * 4);
  }
  EXPECT_EQ(PlatformCursorImage(3, true).Image, PlatformCursorImage(5, true).Image);
  EXPECT_NE(PlatformCursorImage(1, false).Image, PlatformCursorImage(2, false).Image);
}

TEST(NativeCursorTest, TheArrowHangsFromItsTipInsideItsGlow) {
  const NativeCursor arrow = PlatformCursorImage(2, false);
  // The solid body lies right of and below the tip at (24, 16); above and
  // left there is only the faint glow around the tip.
  EXPECT_GT(inkIn(arrow, 24, 16, 64, 64, 150), 20 * inkIn(arrow, 0, 0, 22, 14, 150));
  EXPECT_EQ(inkIn(arrow, 0, 0, 64, 64, 150), inkIn(arrow, 21, 13, 64, 64, 150));
  EXPECT_EQ(inkIn(arrow, 0, 0, 6, 64), 0) << "the glow ends before the left edge";
  EXPECT_GT(alphaAt(arrow, 21, 16), 0) << "glow left of the tip";
  EXPECT_GT(alphaAt(arrow, 24, 13), 0) << "glow above the tip";
  // The reticle is centred: its ring is as far left as right.
  const NativeCursor reticle = PlatformCursorImage(1, false);
  EXPECT_EQ(inkIn(reticle, 0, 0, 32, 64) > 0, inkIn(reticle, 32, 0, 64, 64) > 0);
  EXPECT_NEAR(static_cast<double>(inkIn(reticle, 0, 0, 32, 64)), static_cast<double>(inkIn(reticle, 32, 0, 64, 64)),
              0.05 * static_cast<double>(inkIn(reticle, 0, 0, 64, 64)));
}

TEST(NativeCursorTest, BlendingOnStraightAlpha) {
  struct {
    std::array<uint8_t, 4> before;
    engine::RGBA c;
    std::array<uint8_t, 4> after;
  } cases[] = {
      {{10, 20, 30, 200}, {255, 0, 0, 255}, {255, 0, 0, 255}},  // opaque replaces
      {{0, 0, 0, 0}, {255, 0, 0, 0}, {0, 0, 0, 0}},             // nothing over nothing
      {{0, 0, 0, 0}, {200, 100, 50, 128}, {200, 100, 50, 128}},  // over transparent: the source
      {{0, 0, 255, 255}, {255, 0, 0, 128}, {128, 0, 127, 255}},  // half red over opaque blue
  };
  for (const auto& c : cases) {
    std::array<uint8_t, 4> p = c.before;
    blendNRGBA(p.data(), c.c);
    EXPECT_EQ(p, c.after);
  }
}

TEST(NativeCursorTest, TheSixImagesLookedAt) {
  std::vector<uint8_t> strip(static_cast<size_t>(4 * 6 * 64 * 64), 0);
  for (int i = 0; i < 6; ++i) {
    const NativeCursor n = i < 5 ? PlatformCursorImage(i + 1, false) : PlatformCursorImage(1, true);
    for (int y = 0; y < 64; ++y) {
      std::copy_n(&n.Image->pix[static_cast<size_t>(4 * y * 64)], 4 * 64, &strip[static_cast<size_t>(4 * (y * 384 + i * 64))]);
    }
  }
  const auto path = std::filesystem::temp_directory_path() / "native_cursors.png";
  EXPECT_TRUE(stbi_write_png(path.c_str(), 384, 64, 4, strip.data(), 4 * 384));
}

}  // namespace
}  // namespace lq::input
