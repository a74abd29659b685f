// A text sample rendered from the glyph bitmaps on the CPU, at several sizes
// and sub-pixel pen positions, written as PNG files to look at
// ($LQ_TEST_PNG_DIR, else the temporary folder). Composing it re-derives
// every glyph's placement from its shaped record and checks it against the
// laid-out glyph.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/text/v2/fixture_test.h"
#include "engine/text/v2/glyph_image.h"
#include "engine/text/v2/rasterize.h"

namespace engine::text {
namespace {

using testing::DejaVuFace;

class Canvas {
 public:
  Canvas(int w, int h) : w_(w), h_(h), rgb_(static_cast<size_t>(3 * w * h), 28) {}

  // Blends white by coverage over the canvas.
  void Blend(const glyphBitmap& b, int x0, int y0) {
    for (int y = 0; y < b.height; ++y) {
      for (int x = 0; x < b.width; ++x) {
        const int cx = x0 + x, cy = y0 + y;
        if (cx < 0 || cy < 0 || cx >= w_ || cy >= h_) continue;
        const int a = b.pixels[static_cast<size_t>(4 * (y * b.width + x) + 3)];
        for (int c = 0; c < 3; ++c) {
          uint8_t& p = rgb_[static_cast<size_t>(3 * (cy * w_ + cx) + c)];
          p = static_cast<uint8_t>(a + p * (255 - a) / 255);
        }
      }
    }
  }

  std::filesystem::path Write(const std::string& name, int zoom, int cropW, int cropH) const {
    const int w = cropW * zoom, h = cropH * zoom;
    std::vector<uint8_t> out(static_cast<size_t>(3 * w * h));
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        for (int c = 0; c < 3; ++c) {
          out[static_cast<size_t>(3 * (y * w + x) + c)] = rgb_[static_cast<size_t>(3 * ((y / zoom) * w_ + x / zoom) + c)];
        }
      }
    }
    const char* dir = std::getenv("LQ_TEST_PNG_DIR");
    const std::filesystem::path path =
        std::filesystem::path(dir != nullptr ? dir : std::filesystem::temp_directory_path().c_str()) / name;
    stbi_write_png(path.c_str(), w, h, 3, out.data(), 3 * w);
    return path;
  }

  int width() const { return w_; }
  int height() const { return h_; }

 private:
  int w_, h_;
  std::vector<uint8_t> rgb_;
};

// Draws one line with its pen starting at (x, baseline) and returns the
// bitmaps of its first glyph, for comparing positions.
glyphBitmap DrawLine(Canvas& canvas, const GoTextFace& face, std::string_view text, double x, double baseline) {
  std::vector<Glyph> glyphs;
  face.appendGlyphsForLine(glyphs, text, 0, x, baseline);
  const auto shaped = face.Source->shape(text, face);
  EXPECT_EQ(glyphs.size(), shaped->glyphs.size());
  const int n = glyphVariationCount(face);
  glyphBitmap first;
  for (size_t i = 0; i < glyphs.size(); ++i) {
    const glyph& rec = shaped->glyphs[i];
    const Glyph& g = glyphs[i];
    const fixedPoint pen{static_cast<int32_t>(std::lround((g.OriginX + g.OriginOffsetX) * 64)),
                         static_cast<int32_t>(std::lround((g.OriginY + g.OriginOffsetY) * 64))};
    const fixedPoint q = adjustGranularity(pen, face.Direction, n);
    const fixedPoint corner{q.X + rec.bounds.Min.X, q.Y + rec.bounds.Min.Y};
    const auto bitmap = rasterizeSegments(rec.scaledSegments, {corner.X & 63, corner.Y & 63}, rec.bounds);
    EXPECT_EQ(bitmap.has_value(), g.Image != nullptr) << text << " glyph " << i;
    if (!bitmap) continue;
    EXPECT_EQ(g.X, corner.X >> 6) << text << " glyph " << i;
    EXPECT_EQ(g.Y, corner.Y >> 6) << text << " glyph " << i;
    canvas.Blend(*bitmap, static_cast<int>(g.X), static_cast<int>(g.Y));
    if (i == 0) first = *bitmap;
  }
  return first;
}

TEST(GlyphSampleTest, SeveralSizesAtQuarterPixelPenPositions) {
  Canvas canvas(1000, 640);
  const std::string_view text = "Lanternquill: wave 12, 1,250 gold (AVA fi)";
  const double phases[] = {0, 0.25, 0.5, 0.75};
  double baseline = 4;
  std::vector<glyphBitmap> smallest;
  for (double size : {9.0, 11.0, 14.0, 18.0, 24.0, 36.0}) {
    const GoTextFace face = DejaVuFace(size);
    const Metrics m = face.Metrics();
    for (double phase : phases) {
      baseline += std::ceil(m.HAscent + m.HDescent) + 2;
      glyphBitmap first = DrawLine(canvas, face, text, 8 + phase, std::floor(baseline - m.HDescent));
      if (size == 9.0) smallest.push_back(std::move(first));
    }
    baseline += 6;
  }
  ASSERT_LT(baseline, canvas.height());
  // At 9 px there are 8 positions a pixel: each quarter pixel has its own
  // rasterisation of the first glyph.
  ASSERT_EQ(smallest.size(), 4u);
  for (size_t i = 1; i < smallest.size(); ++i) EXPECT_NE(smallest[i].pixels, smallest[0].pixels) << i;

  const auto full = canvas.Write("text_sample.png", 1, canvas.width(), canvas.height());
  const auto zoom = canvas.Write("text_sample_zoom.png", 6, 130, 70);
  std::cout << "text sample: " << full.string() << " and " << zoom.string() << "\n";
}

}  // namespace
}  // namespace engine::text
