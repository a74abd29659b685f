// Glyph images through the engine under a real run loop: a label laid out
// and drawn every frame for 100 frames (ticks advancing) keeps its images,
// and the drawn pixels equal the CPU rasterisation. The checks run inside the
// frame after those 100, where pixel reads complete at once; the run ends
// when they are done.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "base/fatal.h"
#include "engine/image.h"
#include "engine/internal/ui/ui.h"
#include "engine/internal/ui/uitest/uitest.h"
#include "engine/text/v2/glyph_image.h"
#include "engine/text/v2/layout.h"
#include "engine/text/v2/rasterize.h"
#include "engine/text/v2/source_state.h"

namespace engine::text {
namespace {

constexpr int kFrames = 100;
constexpr std::string_view kLabel = "Wave 7 of 40\nGold: 1,250";
constexpr int kCanvasWidth = 160, kCanvasHeight = 48;

std::shared_ptr<GoTextFaceSource> LoadDejaVuSans() {
  static std::vector<uint8_t> bytes = [] {
    std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }();
  auto s = NewGoTextFaceSource(bytes);
  if (!s) base::Fatal(s.error().Text());
  return *s;
}

// What the frames saw.
struct Frames {
  GoTextFace face;
  TextLayoutOptions options{18, AlignmentStart, AlignmentStart};
  std::vector<Glyph> first;  // the first frame's glyphs
  int drawn = 0;
  int sameImages = 0;  // frames whose glyphs used the first frame's images
  int64_t firstTick = 0, lastTick = 0;
  int64_t imagesAfterFirst = 0, imagesAfterLast = 0;
  std::unique_ptr<Image> canvas;
};

Frames& frames() {
  static Frames f;
  return f;
}

int64_t CachedImages(const GoTextFace& face) {
  int64_t n = 0;
  for (const auto& [size, c] : face.Source->internalState().glyphImageCache) n += c->len();
  return n;
}

// Lays the label out and draws it at (4, 4) on the canvas.
void DrawLabel(Frames& f) {
  std::vector<Glyph> glyphs;
  AppendGlyphs(glyphs, kLabel, f.face, &f.options);
  f.canvas->Clear();
  for (const Glyph& g : glyphs) {
    if (g.Image == nullptr) continue;
    DrawImageOptions o;
    o.GeoM.Translate(g.X + 4, g.Y + 4);
    f.canvas->DrawImage(g.Image.get(), &o);
  }
  if (f.drawn == 0) {
    f.first = glyphs;
    f.imagesAfterFirst = CachedImages(f.face);
  }
  bool same = glyphs.size() == f.first.size();
  for (size_t i = 0; same && i < glyphs.size(); ++i) same = glyphs[i].Image == f.first[i].Image;
  f.sameImages += same;
  f.imagesAfterLast = CachedImages(f.face);
  ++f.drawn;
}

std::vector<uint8_t> Read(Image& img) {
  auto [w, h] = img.Size();
  std::vector<uint8_t> px(static_cast<size_t>(4 * w * h));
  img.ReadPixels(px);
  return px;
}

TEST(GlyphDisplayTest, ALabelDrawnForAHundredFramesIsRasterisedOnce) {
  const Frames& f = frames();
  ASSERT_EQ(f.drawn, kFrames);
  EXPECT_GE(f.lastTick - f.firstTick, kFrames - 1) << "ticks advanced between the frames";
  EXPECT_EQ(f.sameImages, kFrames);
  EXPECT_EQ(f.imagesAfterLast, f.imagesAfterFirst);
}

TEST(GlyphDisplayTest, DrawnGlyphsMatchTheirCoverage) {
  Frames& f = frames();
  const std::vector<uint8_t> canvas = Read(*f.canvas);
  const auto shaped = [&](size_t line) {
    return f.face.Source->shape(line == 0 ? kLabel.substr(0, 12) : kLabel.substr(13), f.face);
  };
  // Expected: every glyph's CPU bitmap at its laid-out place.
  std::vector<uint8_t> want(canvas.size(), 0);
  const int n = glyphVariationCount(f.face);
  size_t line = 0, inLine = 0;
  for (const Glyph& g : f.first) {
    if (inLine == shaped(line)->glyphs.size()) ++line, inLine = 0;
    const glyph& rec = shaped(line)->glyphs[inLine++];
    if (g.Image == nullptr) continue;
    const fixedPoint pen{static_cast<int32_t>(std::lround((g.OriginX + g.OriginOffsetX) * 64)),
                         static_cast<int32_t>(std::lround((g.OriginY + g.OriginOffsetY) * 64))};
    const fixedPoint q = adjustGranularity(pen, f.face.Direction, n);
    const fixedPoint corner{q.X + rec.bounds.Min.X, q.Y + rec.bounds.Min.Y};
    const auto b = rasterizeSegments(rec.scaledSegments, {corner.X & 63, corner.Y & 63}, rec.bounds);
    ASSERT_TRUE(b);
    EXPECT_EQ(Read(*g.Image), b->pixels) << "glyph " << g.GID;
    for (int y = 0; y < b->height; ++y) {
      for (int x = 0; x < b->width; ++x) {
        const int cx = static_cast<int>(g.X) + 4 + x, cy = static_cast<int>(g.Y) + 4 + y;
        if (cx < 0 || cy < 0 || cx >= kCanvasWidth || cy >= kCanvasHeight) continue;
        for (int c = 0; c < 4; ++c) {
          uint8_t& d = want[static_cast<size_t>(4 * (cy * kCanvasWidth + cx) + c)];
          const int s = b->pixels[static_cast<size_t>(4 * (y * b->width + x) + c)];
          const int a = b->pixels[static_cast<size_t>(4 * (y * b->width + x) + 3)];
          d = static_cast<uint8_t>(s + d * (255 - a) / 255);
        }
      }
    }
  }
  int off = 0;
  for (size_t i = 0; i < canvas.size(); ++i) off += std::abs(canvas[i] - want[i]) > 1;
  EXPECT_EQ(off, 0) << "bytes differing by more than rounding";

  // The canvas, white text over a dark ground, enlarged four times.
  constexpr int zoom = 4, w = kCanvasWidth * zoom, h = kCanvasHeight * zoom;
  std::vector<uint8_t> rgb(3 * w * h);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint8_t v = canvas[static_cast<size_t>(4 * ((y / zoom) * kCanvasWidth + x / zoom))];
      for (int c = 0; c < 3; ++c) rgb[static_cast<size_t>(3 * (y * w + x) + c)] = static_cast<uint8_t>(v + 28 * (255 - v) / 255);
    }
  }
  stbi_write_png((uitest::PictureFolder() / "text_label_gl.png").c_str(), w, h, 3, rgb.data(), 3 * w);
}

// Draws the label for kFrames frames; the tests run in the next frame.
class LabelGame final : public uitest::FrameGame {
 protected:
  bool Prepare() override {
    Frames& f = frames();
    if (f.drawn == kFrames) return true;
    if (f.drawn == 0) {
      f.face.Source = LoadDejaVuSans();
      f.face.Size = 15;
      f.canvas = NewImage(kCanvasWidth, kCanvasHeight);
      f.firstTick = ui::UserInterface::Get().Tick();
    }
    f.lastTick = ui::UserInterface::Get().Tick();
    DrawLabel(f);
    return false;
  }
};

}  // namespace
}  // namespace engine::text

int main(int argc, char** argv) {
  engine::text::LabelGame game;
  return engine::uitest::RunTestsInFrame(argc, argv, "engine_text_displaytest", game);
}
