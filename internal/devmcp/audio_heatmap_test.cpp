#include "internal/devmcp/audio_heatmap.h"

#include <gtest/gtest.h>
#include <stb/stb_image.h>

#include <array>

namespace lq::devmcp {
namespace {

TEST(HeatColour, StopsAndBlendsBetweenThem) {
  struct Case {
    double intensity;
    OpaqueColour want;
  };
  const Case cases[] = {
      {0, {0, 0, 0}},           {0.125, {10, 20, 80}}, {0.25, {20, 40, 160}}, {0.5, {0, 200, 220}},
      {0.875, {252, 237, 157}}, {1, {255, 255, 255}},  {-3, {0, 0, 0}},       {7, {255, 255, 255}},
  };
  for (const auto& c : cases) EXPECT_EQ(heatColour(c.intensity), c.want) << c.intensity;
}

TEST(FillRect, SkipsWhatLiesOutside) {
  RGBImage image{4, 3, std::vector<std::uint8_t>(4 * 3 * 3)};
  fillRect(image, -2, 2, 2, 9, {9, 8, 7});
  for (std::int64_t y = 0; y < 3; ++y) {
    for (std::int64_t x = 0; x < 4; ++x) {
      bool inside = y == 2 && x < 2;
      EXPECT_EQ(image.rgb[(y * 4 + x) * 3], inside ? 9 : 0) << x << "," << y;
    }
  }
}

struct Decoded {
  int w = 0, h = 0;
  std::vector<std::uint8_t> rgb;
  std::array<int, 3> at(int x, int y) const {
    const std::uint8_t* p = rgb.data() + (y * w + x) * 3;
    return {p[0], p[1], p[2]};
  }
};

Decoded Decode(const EncodedPNG& png) {
  Decoded d;
  int channels = 0;
  unsigned char* px =
      stbi_load_from_memory(png.bytes.data(), static_cast<int>(png.bytes.size()), &d.w, &d.h, &channels, 3);
  EXPECT_EQ(channels, 3);  // truecolour, no alpha
  d.rgb.assign(px, px + d.w * d.h * 3);
  stbi_image_free(px);
  return d;
}

TEST(AudioHeatmap, LaysOutBinsStripsBeatsAndLegend) {
  constexpr int kCols = 80;
  std::vector<float> bins(kCols * 32, 0.0f);
  std::vector<float> strips(kCols * 4, 0.0f);
  bins[0 * 32 + 0] = 0.0625f;  // column 0, lowest bin -> intensity 0.25
  bins[1 * 32 + 31] = 0.25f;   // column 1, top bin -> intensity 0.5
  strips[0 * 4 + 0] = 1.0f;    // full bass bar
  strips[1 * 4 + 0] = 0.06f;   // no bar, baseline stays
  strips[2 * 4 + 1] = 2.0f;    // mid clamps to a full bar
  strips[3 * 4 + 3] = 0.5f;    // exactly 0.5 is no beat
  strips[4 * 4 + 3] = 0.51f;

  auto png = renderAudioHeatmapPNG(bins, strips, kCols);
  ASSERT_TRUE(png.has_value()) << png.error().Text();
  EXPECT_EQ(png->width, kCols);
  EXPECT_EQ(png->height, 200);
  Decoded d = Decode(*png);
  using C = std::array<int, 3>;
  const C background{8, 10, 16}, baseline{40, 44, 56}, bass{255, 120, 40}, mid{80, 230, 100}, white{255, 255, 255};

  for (int y = 124; y < 128; ++y) EXPECT_EQ(d.at(0, y), (C{20, 40, 160}));
  EXPECT_EQ(d.at(0, 123), (C{0, 0, 0}));
  for (int y = 0; y < 4; ++y) EXPECT_EQ(d.at(1, y), (C{0, 200, 220}));
  EXPECT_EQ(d.at(0, 128), background);

  for (int y = 130; y <= 145; ++y) EXPECT_EQ(d.at(0, y), bass) << y;
  EXPECT_EQ(d.at(0, 129), background);
  EXPECT_EQ(d.at(1, 145), baseline);
  EXPECT_EQ(d.at(1, 144), background);
  for (int y = 146; y <= 161; ++y) EXPECT_EQ(d.at(2, y), mid) << y;

  EXPECT_EQ(d.at(3, 182), background);
  for (int y = 180; y <= 185; ++y) EXPECT_EQ(d.at(4, y), white) << y;
  EXPECT_EQ(d.at(4, 186), background);

  EXPECT_EQ(d.at(4, 188), bass);
  EXPECT_EQ(d.at(15, 195), bass);
  EXPECT_EQ(d.at(16, 190), background);
  EXPECT_EQ(d.at(22, 190), mid);
  EXPECT_EQ(d.at(58, 190), white);
  EXPECT_EQ(d.at(70, 190), background);
  EXPECT_EQ(d.at(10, 196), background);
}

TEST(AudioHeatmap, NarrowImagesClipTheLegend) {
  using C = std::array<int, 3>;
  const C background{8, 10, 16}, bass{255, 120, 40}, white{255, 255, 255};
  auto render = [](int cols) {
    std::vector<float> bins(static_cast<std::size_t>(cols) * 32, 0.0f),
        strips(static_cast<std::size_t>(cols) * 4, 0.0f);
    auto png = renderAudioHeatmapPNG(bins, strips, cols);
    EXPECT_TRUE(png.has_value());
    return Decode(*png);
  };
  Decoded one = render(1);
  EXPECT_EQ(one.w, 1);
  EXPECT_EQ(one.h, 200);
  for (int y = 186; y < 200; ++y) EXPECT_EQ(one.at(0, y), background) << "no swatch reaches x 0, row " << y;
  EXPECT_EQ(render(10).at(9, 190), bass);
  // The beat swatch keeps its first two columns.
  Decoded sixty = render(60);
  EXPECT_EQ(sixty.at(57, 190), background);
  EXPECT_EQ(sixty.at(58, 190), white);
  EXPECT_EQ(sixty.at(59, 195), white);
}

TEST(AudioHeatmap, RefusesShortHistories) {
  std::vector<float> bins(3 * 32, 0.0f), strips(3 * 4, 0.0f);
  struct Case {
    std::size_t binValues, stripValues;
    std::int64_t columns;
  };
  const Case cases[] = {{96, 12, 0}, {96, 12, -1}, {95, 12, 3}, {96, 11, 3}};
  for (const auto& c : cases) {
    auto png =
        renderAudioHeatmapPNG(std::span(bins).first(c.binValues), std::span(strips).first(c.stripValues), c.columns);
    ASSERT_FALSE(png.has_value());
    EXPECT_EQ(png.error().Text(), fmt::format("devmcp: audio history too short to render ({} cols)", c.columns));
  }
}

}  // namespace
}  // namespace lq::devmcp
