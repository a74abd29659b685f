#include "internal/devmcp/image.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

namespace lq::devmcp {
namespace {

std::vector<std::uint8_t> Solid(std::int64_t w, std::int64_t h, std::uint8_t alpha = 255) {
  std::vector<std::uint8_t> px(static_cast<std::size_t>(w * h * 4));
  for (std::int64_t i = 0; i < w * h; ++i) {
    px[i * 4] = static_cast<std::uint8_t>(i % 251);
    px[i * 4 + 1] = 7;
    px[i * 4 + 2] = 200;
    px[i * 4 + 3] = alpha;
  }
  return px;
}

TEST(Crop, RegionsInFractions) {
  auto frame = Solid(1920, 1080);
  struct Case {
    double x, y, w, h;
    std::int64_t width, height;
    std::string_view error;
  };
  const Case cases[] = {
      {0.5, 0.5, 0, 0, 960, 540, ""},
      {0.9, 0, 0.5, 0, 192, 1080, ""},
      {0, 0, 1e300, 1e300, 1920, 1080, ""},
      {1.0, 0, 0, 0, 0, 0, "devmcp: region must use 0-1 fractions (got x=1.000 y=0.000 w=0.000 h=0.000)"},
      {0.999, 0, 0, 0, 0, 0, "devmcp: crop region too small (1x1080 px)"},
      {0, -0.1, 0, 0, 0, 0, "devmcp: region must use 0-1 fractions (got x=0.000 y=-0.100 w=0.000 h=0.000)"},
  };
  for (const auto& c : cases) {
    auto r = cropRGBA(frame, 1920, 1080, c.x, c.y, c.w, c.h);
    if (!c.error.empty()) {
      ASSERT_FALSE(r.has_value());
      EXPECT_EQ(r.error().Text(), c.error);
      continue;
    }
    ASSERT_TRUE(r.has_value()) << r.error().Text();
    EXPECT_EQ(r->width, c.width);
    EXPECT_EQ(r->height, c.height);
  }
  // The 0.9 crop starts at pixel 1728 of row 0.
  auto r = cropRGBA(frame, 1920, 1080, 0.9, 0, 0.5, 0);
  EXPECT_EQ(r->pixels[0], frame[1728 * 4]);
}

TEST(Encode, ShrinksByWholeFactorsToTheCap) {
  struct Case {
    std::int64_t w, h, cap, ow, oh;
  };
  const Case cases[] = {
      {1920, 1080, 1600, 960, 540}, {1920, 1080, 1920, 1920, 1080}, {1920, 1080, 800, 640, 360}, {1921, 1080, 1600, 960, 540}};
  for (const auto& c : cases) {
    auto frame = Solid(c.w, c.h, 10);
    auto png = encodeFramePNG(frame, c.w, c.h, c.cap);
    ASSERT_TRUE(png.has_value());
    EXPECT_EQ(png->width, c.ow);
    EXPECT_EQ(png->height, c.oh);
    int w = 0, h = 0, channels = 0;
    stbi_uc* decoded = stbi_load_from_memory(png->bytes.data(), static_cast<int>(png->bytes.size()), &w, &h, &channels, 0);
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(channels, 3) << "an opaque image carries no alpha channel";
    EXPECT_EQ(w, c.ow);
    stbi_image_free(decoded);
  }
}

TEST(Encode, AveragesEachBlockAndRefusesShortBuffers) {
  std::vector<std::uint8_t> px = {10, 0, 0, 0, 20, 0, 0, 0, 30, 0, 0, 0, 41, 0, 0, 0};  // 2x2
  auto png = encodeFramePNG(px, 2, 2, 1);
  ASSERT_TRUE(png.has_value());
  int w = 0, h = 0, channels = 0;
  stbi_uc* decoded = stbi_load_from_memory(png->bytes.data(), static_cast<int>(png->bytes.size()), &w, &h, &channels, 3);
  ASSERT_NE(decoded, nullptr);
  EXPECT_EQ(decoded[0], 25);  // (10+20+30+41)/4, truncated
  stbi_image_free(decoded);

  auto frame = Solid(4, 4);
  frame.pop_back();
  auto bad = encodeFramePNG(frame, 4, 4, 320);
  ASSERT_FALSE(bad.has_value());
  EXPECT_EQ(bad.error().Text(), "devmcp: bad frame buffer (4x4, 63 bytes)");
}

// A frame whose short edge is below the shrink factor has no whole block
// across it: nothing to encode.
TEST(Encode, AnEdgeShorterThanTheFactorHasNoImage) {
  auto thin = Solid(1, 4000);
  auto png = encodeFramePNG(thin, 1, 4000, 320);
  ASSERT_FALSE(png.has_value());
  EXPECT_EQ(png.error().Text(), "devmcp: png encode: image has no pixels (0x307)");
}

}  // namespace
}  // namespace lq::devmcp
