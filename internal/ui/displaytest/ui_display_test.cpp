// Interface text and panels on a real display. The tests run inside a frame
// of the game thread, where pixel reads complete at once; the frames before
// it draw a steady interface frame for the allocation check.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "base/testing/alloc_counter.h"
#include "engine/image.h"
#include "engine/internal/ui/uitest/uitest.h"
#include "engine/text/v2/face.h"
#include "internal/gscale/gscale.h"
#include "internal/render/shapes/shapes.h"
#include "internal/ui/components.h"
#include "internal/ui/crisp_text.h"
#include "internal/ui/prepared_text.h"
#include "internal/ui/spotlight.h"
#include "internal/ui/surface.h"
#include "internal/ui/text_cache_arena.h"
#include "internal/ui/text_draw.h"
#include "internal/ui/text_measure.h"
#include "internal/ui/toast.h"
#include "internal/ui/tooltip.h"
#include "internal/ui/tron_text.h"
#include "internal/ui/tronfont.h"

namespace lq::ui {
namespace {

using Pixels = std::vector<uint8_t>;
constexpr Color kWhite{255, 255, 255, 255};

Pixels Read(engine::Image& img) {
  auto [w, h] = img.Size();
  Pixels px(static_cast<size_t>(4 * w * h));
  img.ReadPixels(px);
  return px;
}

void WritePNG(const std::string& name, engine::Image& img) {
  auto [w, h] = img.Size();
  const Pixels px = Read(img);
  stbi_write_png((engine::uitest::PictureFolder() / name).c_str(), static_cast<int>(w), static_cast<int>(h), 4,
                 px.data(), static_cast<int>(4 * w));
}

// The bounding box of pixels with any alpha: (minX, minY, maxX, maxY), or
// all -1 when nothing is drawn.
std::array<int64_t, 4> inkBox(const Pixels& px, int64_t w) {
  std::array<int64_t, 4> b{-1, -1, -1, -1};
  for (size_t i = 0; i < px.size() / 4; ++i) {
    if (px[4 * i + 3] == 0) continue;
    const int64_t x = static_cast<int64_t>(i) % w, y = static_cast<int64_t>(i) / w;
    if (b[0] < 0) b = {x, y, x, y};
    b = {std::min(b[0], x), std::min(b[1], y), std::max(b[2], x), std::max(b[3], y)};
  }
  return b;
}

TEST(UIDisplayTest, CachedPhasesDrawLikeShapingOnTheSpot) {
  gscale::SetLayoutScale(1);
  for (double x : {10.0, 10.25, 10.5, 10.75}) {
    auto cached = engine::NewImage(200, 40), shaped = engine::NewImage(200, 40);
    drawUITextRaw(cached.get(), "Score: 0123", x, 8, 18, kWhite);
    textcache::DrawOptions o;
    o.Image.GeoM.Translate(x, 8);
    textcache::Draw(shaped.get(), "Score: 0123", *getFontFace(18), &o);
    const Pixels a = Read(*cached), b = Read(*shaped);
    EXPECT_EQ(a, b) << "at x " << x;
    const auto [w, h] = MeasureText("Score: 0123", 18);
    const auto ink = inkBox(a, 200);
    ASSERT_GE(ink[0], 0);
    EXPECT_GE(ink[0], static_cast<int64_t>(x));
    EXPECT_GE(ink[1], 8);
    EXPECT_LE(ink[2], static_cast<int64_t>(x + w));
    EXPECT_LE(ink[3], static_cast<int64_t>(8 + h));
  }
}

TEST(UIDisplayTest, HighContrastLiftsBlackTextToExactly56) {
  auto img = engine::NewImage(120, 60);
  img->Fill({0, 0, 0, 65535});
  SetHighContrastText(true);
  drawUITextTwinned(img.get(), "MW#", 4, 4, 36, {0, 0, 0, 255});
  SetHighContrastText(false);
  const Pixels px = Read(*img);
  uint8_t peak = 0;
  for (size_t i = 0; i < px.size(); i += 4) peak = std::max(peak, px[i]);
  EXPECT_EQ(peak, 56);
}

// Draws the same texts twice in a crisp frame: once replayed directly,
// once drained into the layer and composited.
struct crispImages {
  std::unique_ptr<engine::Image> target = engine::NewImage(320, 160), layer = engine::NewImage(320, 160);
};

void queueTexts(engine::Image* target) {
  drawUITextTwinned(target, "Crisp 42", 10, 10, 18, kWhite);
  drawUITextTwinned(target, "\xc3\x89nergie", 10, 40, 22, {255, 200, 0, 255});
  DrawTronText(target, "WAVE \xe2\x98\x85 12", 10, 80, 16, {0, 255, 255, 255}, 1.5);
  DrawUITextGradientSized(target, "Gradient", 160, 10, 20, {255, 0, 0, 255}, {0, 0, 255, 255});
}

TEST(UIDisplayTest, DirectReplayAndLayeredCompositeGiveTheSamePixels) {
  crispImages c;
  auto direct = engine::NewImage(320, 160), layered = engine::NewImage(320, 160);
  PrepareCrispUIResources(c.layer.get());

  BeginCrispUIFrame(c.target.get(), c.layer.get());
  queueTexts(c.target.get());
  EXPECT_TRUE(inkBox(Read(*c.target), 320)[0] < 0) << "queued text must not reach the target";
  auto [none, isDirect] = FinishCrispUIFrameForDirectReplay(true);
  EXPECT_TRUE(isDirect);
  EXPECT_TRUE(none.empty());
  ReplayCrispUICommands(direct.get());
  EXPECT_FALSE(frameArenaActive());

  BeginCrispUIFrame(c.target.get(), c.layer.get());
  queueTexts(c.target.get());
  auto [regions, again] = FinishCrispUIFrameForDirectReplay(false);
  EXPECT_FALSE(again);
  EXPECT_FALSE(regions.empty());
  CompositeCrispUIRegions(layered.get(), c.layer.get(), regions, nullptr);

  const Pixels a = Read(*direct), b = Read(*layered);
  EXPECT_NE(inkBox(a, 320)[0], -1);
  EXPECT_EQ(a, b);
  WritePNG("ui_crisp_direct.png", *direct);
}

TEST(UIDisplayTest, FlushedTextGoesUnderThePanelAndTheRestArrivesAtTheEnd) {
  crispImages c;
  c.target->Fill({0, 0, 0, 65535});
  PrepareCrispUIResources(c.layer.get());
  BeginCrispUIFrame(c.target.get(), c.layer.get());
  drawUITextTwinned(c.target.get(), "READABLE TEXT", 100, 100, 18, kWhite);
  FlushReadableRegion(c.target.get(), 90, 90, 50, 30);
  shapes::DrawRect(c.target.get(), 90, 90, 50, 30, {40, 0, 0, 255});
  const auto regions = FinishCrispUIFrameRegions();
  auto screen = engine::NewImage(320, 160);
  screen->DrawImage(c.target.get(), nullptr);
  CompositeCrispUIRegions(screen.get(), c.layer.get(), regions, nullptr);
  const Pixels px = Read(*screen);
  bool panelClean = true, outsideText = false;
  for (int64_t y = 0; y < 160; ++y) {
    for (int64_t x = 0; x < 320; ++x) {
      const uint8_t* p = &px[static_cast<size_t>(4 * (y * 320 + x))];
      const bool inPanel = x >= 90 && x < 140 && y >= 90 && y < 120;
      if (inPanel) panelClean = panelClean && p[0] == 40 && p[1] == 0 && p[2] == 0;
      if (!inPanel && x >= 140 && p[1] > 100) outsideText = true;
    }
  }
  EXPECT_TRUE(panelClean) << "text under the panel must be covered";
  EXPECT_TRUE(outsideText) << "text beyond the panel arrives with the frame-end composite";
  WritePNG("ui_crisp_flush.png", *screen);
}

TEST(UIDisplayTest, TheFullQueueDrainsAndTheFrameEndsLayered) {
  crispImages c;
  PrepareCrispUIResources(c.layer.get());
  BeginCrispUIFrame(c.target.get(), c.layer.get());
  for (int i = 0; i < 2049; ++i) drawUITextTwinned(c.target.get(), "x", i % 300, 20, 12, kWhite);
  EXPECT_NE(inkBox(Read(*c.layer), 320)[0], -1) << "the first 2,048 commands were drained into the layer";
  auto [regions, direct] = FinishCrispUIFrameForDirectReplay(true);
  EXPECT_FALSE(direct);
  EXPECT_FALSE(regions.empty());
}

TEST(UIDisplayTest, ShowcasePicture) {
  auto img = engine::NewImage(900, 620);
  img->Fill({6 * 257, 9 * 257, 16 * 257, 65535});
  double y = 10;
  for (int size = 12; size <= 36; size += 6) {
    for (int q = 0; q < 4; ++q) {
      drawUITextRaw(img.get(), fmt::format("UI {} px +{}/4", size, q), 10 + q * 0.25 + q * 210, y, size, kWhite);
    }
    y += size + 8;
  }
  DrawTronText(img.get(), "Display \xe2\x98\x85 text \xe2\x97\x8f 3 \xe2\x86\x92 <ok>", 10, y, 20, {0, 255, 255, 255}, 1.5);
  DrawTronText(img.get(), "1.5K +120 -3 75%", 500, y, 20, {255, 215, 0, 255}, 1);
  y += 40;
  drawUITextGradientRaw(img.get(), "Gradient from red to blue", 10, y, 22, {255, 0, 0, 255}, {0, 80, 255, 255});
  shapes::DrawGradientRect(img.get(), 400, y, 300, 28, {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255},
                           {255, 255, 255, 255});
  y += 40;
  DrawUITextWrapped(img.get(),
                    "A paragraph of interface text wraps at its width, keeps  double spaces inside a line, and "
                    "starts a new line after a line break.\nLike this one.",
                    10, y, 360, 15, {200, 220, 240, 255});
  y += 110;
  for (int state = 0; state <= 6; ++state) {
    for (int kind = 0; kind <= 2; ++kind) {
      SurfaceStyle s{.Kind = static_cast<SurfaceKind>(kind), .State = static_cast<SurfaceState>(state),
                     .Edge = static_cast<SurfaceEdge>(1 + state % 4)};
      const auto r = DrawSurface(img.get(), 10 + state * 125, y + kind * 50, 110, 36, s);
      drawUITextRaw(img.get(), fmt::format("k{} s{}", kind, state), r.X + 8, r.Y + 8, 14, kWhite);
    }
  }
  DrawProgressBar(img.get(), 500, 80 + 300, 300, 14, {0, 255, 100, 255}, 0.6);
  WritePNG("ui_showcase.png", *img);
}

TEST(UIDisplayTest, SpotlightPicture) {
  auto img = engine::NewImage(960, 540);
  img->Fill({40 * 257, 60 * 257, 80 * 257, 65535});
  Spotlight s;
  SpotlightRect circleOnly{600, 300, 80, 80, {255, 190, 60, 255}};
  circleOnly.NoBorderRect = true;
  const std::vector<SpotlightRect> rects{{100, 300, 120, 60, {0, 255, 255, 255}},
                                         {226, 300, 60, 60, {0, 255, 100, 255}}, circleOnly};
  s.SetHighlight(rects, "Place a tower beside the path: it fires at every enemy that comes in range.");
  s.Time = 1;  // the enter animation has settled
  s.DrawPortraitFunc = [](engine::Image* t, double x, double y) {
    shapes::DrawRect(t, x, y, 75, 110, {255, 80, 220, 255});
  };
  s.PortraitW = 75;
  s.PortraitH = 110;
  s.DrawDimOnly(img.get(), 960, 540);
  s.DrawPanelOnly(img.get(), 960, 540);
  WritePNG("ui_spotlight.png", *img);

  const Pixels px = Read(*img);
  const auto at = [&](int x, int y) { return px[4 * (static_cast<size_t>(y) * 960 + static_cast<size_t>(x))]; };
  // Under the veil the red channel drops from 40 to about 40 × 95/255 + 2 × 160/255; the holes keep it.
  EXPECT_LT(at(20, 520), 20);
  EXPECT_EQ(at(160, 330), 40) << "inside a highlight's hole";
  EXPECT_EQ(at(640, 340), 40) << "inside the circle-only highlight's hole";
}

// One steady interface frame, as a screen draws it.
void drawInterfaceFrame(engine::Image* target, ToastDisplay& toasts, Spotlight& spotlight, int frame) {
  for (int i = 0; i < 100; ++i) drawUITextTwinned(target, "Wave 12 of 40", (i % 10) * 60, (i / 10) * 20, 14, kWhite);
  for (int i = 0; i < 20; ++i) drawUITextTwinned(target, "\xc3\x89nergie", 10, 300 + i * 4, 16, kWhite);
  DrawTronText(target, "1.5K", 400, 300, 18, kWhite, 1);
  for (int i = 0; i < 20; ++i) {
    DrawSurface(target, 500 + (i % 5) * 40, 300 + (i / 5) * 30, 36, 26,
                SurfaceStyle{.Kind = SurfaceRaised, .State = static_cast<SurfaceState>(i % 7), .Edge = SurfaceEdgeTop});
  }
  toasts.Draw(target);
  static const SpotlightRect highlights[] = {{500, 300, 200, 120, {0, 255, 255, 255}}, {720, 300, 40, 40}};
  spotlight.Time = frame / 60.0;
  spotlight.SetHighlight(highlights, "Upgrade the tower to reach the flyers.");
  spotlight.DrawDimOnly(target, 960, 540);
  spotlight.DrawPanelOnly(target, 960, 540);
  TooltipContent tip;
  tip.Title = "Pulse Tower";
  tip.Body = "Fires a ring of energy at every enemy in range.";
  DrawTooltipWithin(target, 300, 500, 0, 0, 960, 540, tip);
  DrawUITextWrapped(target, "A paragraph of interface text that wraps over a few lines.", 20, 420, 200, 14, kWhite);
  char buf[32];
  for (int i = 0; i < 10; ++i) {
    const int n = fmt::format_to_n(buf, sizeof buf, "{}/{}", frame, i).size;
    drawUITextTwinned(target, FrameString({buf, static_cast<size_t>(n)}), 700, 20 * i, 12, kWhite);
  }
}

struct steadyFrames {
  std::unique_ptr<engine::Image> target, layer;
  ToastDisplay toasts;
  Spotlight spotlight;
  int frame = 0;
  uint64_t allocations = 0;
};

steadyFrames& steady() {
  static steadyFrames s;
  return s;
}

// Two frames of each ending (direct, layered) warm up the engine's images
// and the layer's lists; the steady frames after them are counted.
constexpr int kWarmUpFrames = 4;
constexpr int kSteadyFrames = kWarmUpFrames + 100;

TEST(UIDisplayTest, SteadyCrispFramesAllocateNothing) {
  EXPECT_EQ(steady().frame, kSteadyFrames + 1);
  EXPECT_EQ(steady().allocations, 0u);
}

class InterfaceGame final : public engine::uitest::FrameGame {
 protected:
  bool Prepare() override {
    steadyFrames& s = steady();
    if (s.frame > kSteadyFrames) return true;
    if (s.frame == 0) {
      s.target = engine::NewImage(960, 540);
      s.layer = engine::NewImage(960, 540);
      s.toasts.Push("ACHIEVEMENT", "First Light", "Win a stage");
      PrepareCrispUIResources(s.layer.get());
      BeginEncounterTextPreparation();
      PrewarmUIText("\xc3\x89nergie", 16);
      const double sizes[] = {12, 14, 16, 18};
      PrewarmNumericUIText(sizes);
      PrewarmTronText("1.5K", 18);
    }
    base::testing::AllocationProbe probe;
    BeginCrispUIFrame(s.target.get(), s.layer.get());
    drawInterfaceFrame(s.target.get(), s.toasts, s.spotlight, s.frame);
    // Direct and layered frames alternate.
    auto [regions, direct] = FinishCrispUIFrameForDirectReplay(s.frame % 2 == 0);
    if (direct) ReplayCrispUICommands(s.target.get());
    CompositeCrispUIRegions(s.target.get(), s.layer.get(), regions, nullptr);
    if (s.frame >= kWarmUpFrames) s.allocations += probe.Count();
    ++s.frame;
    return false;
  }
};

}  // namespace
}  // namespace lq::ui

int main(int argc, char** argv) {
  lq::ui::InterfaceGame game;
  return engine::uitest::RunTestsInFrame(argc, argv, "internal_ui_displaytest", game);
}
