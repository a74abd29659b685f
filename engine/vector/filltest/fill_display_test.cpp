// Path fills against the OpenGL driver under a real run loop: coverage, fill
// rules, the passes' draw calls, prepared stencil pages and allocation-free
// frames through a fill context. The tests run inside a drawn frame.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <fmt/format.h>
#include <gtest/gtest.h>
#include <stb/stb_image_write.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/testing/alloc_counter.h"
#include "engine/image.h"
#include "engine/internal/ui/uitest/uitest.h"
#include "engine/vector/fill.h"
#include "engine/vector/fill_state.h"

namespace engine::vector {
namespace {

using Pixels = std::vector<std::uint8_t>;

Pixels Read(Image& img) {
  auto [w, h] = img.Size();
  Pixels px(static_cast<std::size_t>(4 * w * h));
  img.ReadPixels(px);
  return px;
}

std::uint8_t AlphaAt(const Pixels& px, std::int64_t width, std::int64_t x, std::int64_t y) {
  return px[static_cast<std::size_t>(4 * (y * width + x) + 3)];
}

void WritePNG(const std::string& name, Image& img) {
  auto [w, h] = img.Size();
  const Pixels px = Read(img);
  stbi_write_png((uitest::PictureFolder() / name).c_str(), static_cast<int>(w), static_cast<int>(h), 4, px.data(),
                 static_cast<int>(4 * w));
}

Path Circle(float cx, float cy, float r) {
  Path p;
  p.Arc(cx, cy, r, 0, static_cast<float>(2 * std::numbers::pi), Clockwise);
  p.Close();
  return p;
}

void AddRect(Path& p, float x0, float y0, float x1, float y1, bool clockwise) {
  p.MoveTo(x0, y0);
  if (clockwise) {
    p.LineTo(x1, y0);
    p.LineTo(x1, y1);
    p.LineTo(x0, y1);
  } else {
    p.LineTo(x0, y1);
    p.LineTo(x1, y1);
    p.LineTo(x1, y0);
  }
  p.Close();
}

Path Box(float w, float h) {
  Path p;
  AddRect(p, 0, 0, w, h, true);
  return p;
}

TEST(FillDisplayTest, TheAtlasPacksTallestFirstAndSizesPagesByPowers) {
  atlas& at = globals().theAtlas;
  at.trimMemory();
  const image::Rectangle screen = image::Rect(0, 0, 1920, 1080);
  std::vector<std::unique_ptr<Path>> paths;
  for (auto [w, h] : {std::pair{16.0f, 32.0f}, {32.0f, 48.0f}, {16.0f, 48.0f}}) {
    paths.push_back(std::make_unique<Path>(Box(w, h)));
  }
  const std::vector<image::Rectangle> bounds(3, screen);
  at.setPaths(screen, paths, 3, false, bounds);
  ASSERT_EQ(at.regions.size(), 3u);
  EXPECT_EQ(at.regions[0].pathIndex, 2) << "48 high and 16 wide first";
  EXPECT_EQ(at.regions[1].pathIndex, 1);
  EXPECT_EQ(at.regions[2].pathIndex, 0);
  EXPECT_EQ(at.regions[0].imageBounds, image::Rect(0, 0, 16, 48));
  EXPECT_EQ(at.regions[1].imageBounds, image::Rect(16, 0, 48, 48));
  EXPECT_EQ(at.regions[2].imageBounds, image::Rect(48, 0, 64, 32)) << "all in one row";

  at.trimMemory();
  std::vector<std::unique_ptr<Path>> one;
  one.push_back(std::make_unique<Path>(Box(32, 32)));
  const std::vector<image::Rectangle> oneBounds(1, screen);
  at.setPaths(screen, one, 1, false, oneBounds);
  EXPECT_EQ(at.regions[0].imageBounds, image::Rect(0, 0, 32, 32));
  EXPECT_EQ(at.stencilImages[0]->Size(), (std::pair<std::int64_t, std::int64_t>{39, 39}));
  at.trimMemory();
  at.setPaths(screen, one, 1, true, oneBounds);
  EXPECT_EQ(at.regions[0].imageBounds, image::Rect(0, 0, 64, 32));
  EXPECT_EQ(at.stencilImages[0]->Size(), (std::pair<std::int64_t, std::int64_t>{87, 39}));
  EXPECT_EQ(at.stencilBufferImageAt(0, true, 0, nullptr).image->Bounds(), image::Rect(0, 0, 32, 32));
  EXPECT_EQ(at.stencilBufferImageAt(0, true, 1, nullptr).image->Bounds(), image::Rect(32, 0, 64, 32));
  EXPECT_EQ(at.stencilBufferImageAt(7, true, 0, nullptr).image, nullptr) << "an unknown path";

  const std::vector<image::Rectangle> elsewhere(1, image::Rect(500, 500, 600, 600));
  at.setPaths(screen, one, 1, false, elsewhere);
  EXPECT_EQ(at.stencilBufferImageAt(0, false, 0, nullptr).image, nullptr) << "bounds miss the destination rectangle";
  at.trimMemory();
}

TEST(FillDisplayTest, PrepareShadersGivesSixCompiledShaders) {
  auto shaders = PrepareShaders();
  ASSERT_TRUE(shaders) << fmt::format("{}", shaders.error());
  ASSERT_EQ(shaders->size(), 6u);
  std::set<Shader*> distinct(shaders->begin(), shaders->end());
  EXPECT_EQ(distinct.size(), 6u);
  EXPECT_FALSE(distinct.contains(nullptr));
  auto again = PrepareShaders();
  ASSERT_TRUE(again);
  EXPECT_EQ(*again, *shaders) << "cached";
}

TEST(FillDisplayTest, CoverageIsWholeWithOneSampleAndEighthsWithEight) {
  for (bool aa : {false, true}) {
    auto dst = NewImage(64, 64);
    Path circle = Circle(32, 32, 20.3f);
    DrawPathOptions o;
    o.AntiAlias = aa;
    FillPath(dst.get(), circle, nullptr, &o);
    const Pixels px = Read(*dst);
    int partial = 0;
    int full = 0;
    for (std::int64_t y = 0; y < 64; ++y) {
      for (std::int64_t x = 0; x < 64; ++x) {
        const int a = AlphaAt(px, 64, x, y);
        const double eighths = a * 8.0 / 255.0;
        ASSERT_NEAR(eighths, std::round(eighths), aa ? 0.05 : 0.0) << x << "," << y;
        if (!aa) {
          ASSERT_TRUE(a == 0 || a == 255) << x << "," << y;
        }
        partial += a != 0 && a != 255;
        full += a == 255;
      }
    }
    EXPECT_NEAR(full, std::numbers::pi * 20.3 * 20.3, aa ? 140 : 70);
    if (aa) {
      EXPECT_GT(partial, 40) << "edges carry partial coverage";
    }
    WritePNG(aa ? "vector_circle_aa.png" : "vector_circle.png", *dst);
  }
}

TEST(FillDisplayTest, OverlapsUnderBothFillRules) {
  struct Case {
    bool sameDirection;
    FillRule rule;
    bool overlapFilled;
  };
  const Case cases[] = {
      {true, FillRuleNonZero, true},
      {true, FillRuleEvenOdd, false},
      {false, FillRuleNonZero, false},
      {false, FillRuleEvenOdd, false},
  };
  for (const Case& c : cases) {
    auto dst = NewImage(48, 48);
    Path p;
    AddRect(p, 4, 4, 30, 30, true);
    AddRect(p, 18, 18, 44, 44, c.sameDirection);
    FillOptions fill{c.rule};
    FillPath(dst.get(), p, &fill, nullptr);
    const Pixels px = Read(*dst);
    EXPECT_EQ(AlphaAt(px, 48, 8, 8), 255);
    EXPECT_EQ(AlphaAt(px, 48, 40, 40), 255);
    EXPECT_EQ(AlphaAt(px, 48, 24, 24), c.overlapFilled ? 255 : 0)
        << "same direction " << c.sameDirection << ", rule " << c.rule;
    EXPECT_EQ(AlphaAt(px, 48, 40, 8), 0);
  }
}

// Counts the engine draws of a batch through the images' own usage hooks:
// every draw into or from a stencil page runs the page's callbacks, every
// cover draw the destination's.
TEST(FillDisplayTest, EachPathCostsTwoDrawsASampleAndOneCover) {
  for (bool aa : {false, true}) {
    auto dst = NewImage(256, 64);
    FillContext ctx;
    DrawPathOptions o;
    o.FillContext = &ctx;
    o.AntiAlias = aa;
    o.ColorScale.Set(1, 0.5f, 0, 1);
    std::vector<Path> paths;
    for (int i = 0; i < 3; ++i) paths.push_back(Circle(32.0f + 64.0f * i, 32, 12));
    // Warm up, so that the pages exist to be watched.
    for (const Path& p : paths) FillPath(dst.get(), p, nullptr, &o);
    ctx.Flush();

    static int pageUses = 0;
    static int dstUses = 0;
    pageUses = 0;
    dstUses = 0;
    std::vector<std::pair<Image*, std::int64_t>> hooks;
    for (auto& page : globals().theAtlas.stencilImages) {
      if (page != nullptr) hooks.emplace_back(page.get(), page->addUsageCallback([](Image*) { ++pageUses; }));
    }
    for (const Path& p : paths) FillPath(dst.get(), p, nullptr, &o);
    hooks.emplace_back(dst.get(), dst->addUsageCallback([](Image*) { ++dstUses; }));
    ctx.Flush();
    for (auto [img, id] : hooks) img->removeUsageCallback(id);

    const int samples = aa ? 8 : 1;
    // A page is also the source of each cover draw, and the page's clear at
    // the start of the batch is one more use.
    EXPECT_EQ(pageUses - dstUses - 1, 3 * 2 * samples) << "stencil and curve draws, aa " << aa;
    EXPECT_EQ(dstUses, 3) << "one cover draw a path";
    EXPECT_EQ(dst->At(32, 32), (RGBA{255, 128, 0, 255}));
    ctx.Deallocate();
  }
}

TEST(FillDisplayTest, PreparedRegionsSizeThePagesOnce) {
  auto dst = NewImage(1920, 1080);
  globals().theAtlas.trimMemory();
  PrepareSharedAtlasRegion(dst.get(), image::Rect(100, 100, 200, 130), 10, false);
  std::vector<std::unique_ptr<Image>>& pages = globals().theAtlas.stencilImages;
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0]->Size(), (std::pair<std::int64_t, std::int64_t>{1478, 39}));
  Image* page = pages[0].get();

  FillContext ctx;
  DrawPathOptions o;
  o.FillContext = &ctx;
  for (int i = 0; i < 10; ++i) {
    Path p = Circle(110.0f + 8 * i, 115, 6);
    FillPath(dst.get(), p, nullptr, &o);
  }
  ctx.Flush();
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].get(), page) << "no image made or replaced";
  EXPECT_EQ(pages[0]->Size(), (std::pair<std::int64_t, std::int64_t>{1478, 39}));

  PrepareSharedAtlasRegion(dst.get(), image::Rect(100, 100, 200, 130), 10, true);
  EXPECT_EQ(pages[0]->Size(), (std::pair<std::int64_t, std::int64_t>{3326, 39}));
  PrepareSharedAtlasRegion(dst.get(), image::Rect(0, 0, 0, 0), 10, false);
  EXPECT_TRUE(globals().theAtlas.regions.empty());
  EXPECT_EQ(pages[0]->Size(), (std::pair<std::int64_t, std::int64_t>{3326, 39})) << "pages never shrink";
  ctx.Deallocate();
}

TEST(FillDisplayTest, AFrameThroughAPreparedContextAllocatesNothing) {
  auto dst = NewImage(640, 360);
  Path route;
  route.Reserve(1, 16);
  Path outline;
  outline.Reserve(2, 64 * 16 + 8);
  FillContext ctx;
  ctx.PrepareShared(dst.get(), 2, 2, 64 * 16 + 8);
  PrepareSharedAtlasRegion(dst.get(), dst->Bounds(), 2, true);
  AddStrokeOptions stroke{{.Width = 8, .LineCap = LineCapRound, .LineJoin = LineJoinRound}, {}};
  DrawPathOptions o;
  o.FillContext = &ctx;
  o.AntiAlias = true;
  o.ColorScale.Set(0, 0.8f, 1, 1);
  auto frame = [&](float shift) {
    route.Reset();
    route.MoveTo(20 + shift, 40);
    for (int i = 1; i < 12; ++i) route.LineTo(20 + shift + 50.0f * i, i % 2 == 0 ? 40.0f : 300.0f);
    outline.Reset();
    outline.AddStroke(route, &stroke);
    FillPath(dst.get(), outline, nullptr, &o);
    FillPath(dst.get(), route, nullptr, &o);
    ctx.Flush();
  };
  for (int i = 0; i < 8; ++i) {
    frame(static_cast<float>(i));
    (void)dst->At(0, 0);  // a read flushes the engine's queue, warming its pools
  }
  // Each frame ends with the engine's queue flushed, as a frame of the game
  // loop does; a read stands for that end (reading pixels back allocates in
  // the engine, so it stays outside the count).
  std::uint64_t allocations = 0;
  for (int i = 0; i < 4; ++i) {
    base::testing::AllocationProbe probe;
    frame(static_cast<float>(i));
    allocations += probe.Count();
    (void)dst->At(0, 0);
  }
  EXPECT_EQ(allocations, 0u);
  WritePNG("vector_route.png", *dst);
  ctx.Deallocate();
}

TEST(FillDisplayTest, ShapesToLookAt) {
  auto dst = NewImage(600, 240);
  dst->Fill({8000, 8000, 12000, 65535});
  const LineJoin joins[] = {LineJoinMiter, LineJoinBevel, LineJoinRound};
  const LineCap caps[] = {LineCapButt, LineCapSquare, LineCapRound};
  for (int i = 0; i < 3; ++i) {
    for (bool aa : {false, true}) {
      Path zigzag;
      const float x0 = 20.0f + 150 * i;
      const float y0 = aa ? 130.0f : 20.0f;
      zigzag.MoveTo(x0, y0 + 60);
      zigzag.LineTo(x0 + 40, y0);
      zigzag.LineTo(x0 + 80, y0 + 60);
      zigzag.QuadTo(x0 + 110, y0 + 90, x0 + 120, y0 + 20);
      DrawPathOptions o;
      o.AntiAlias = aa;
      o.ColorScale.Set(0.2f + 0.3f * i, 0.9f, 0.4f, 1);
      StrokePath(dst.get(), zigzag, {.Width = 12, .LineCap = caps[i], .LineJoin = joins[i], .MiterLimit = 10}, &o);
    }
  }
  for (FillRule rule : {FillRuleNonZero, FillRuleEvenOdd}) {
    Path rings;
    // Non-zero above, even-odd below: the overlap stays filled, then holes.
    const float y = rule == FillRuleNonZero ? 20.0f : 130.0f;
    AddRect(rings, 490, y, 550, y + 60, true);
    AddRect(rings, 515, y + 25, 575, y + 85, true);
    FillOptions fill{rule};
    DrawPathOptions o;
    o.ColorScale.Set(1, 0.6f, 0.1f, 1);
    FillPath(dst.get(), rings, &fill, &o);
  }
  WritePNG("vector_shapes.png", *dst);
  EXPECT_NE(dst->At(60, 50), (RGBA{31, 31, 46, 255})) << "a stroke drawn somewhere";
}

TEST(FillDisplayDeathTest, ACopiedUsedContextStops) {
  auto dst = NewImage(16, 16);
  FillContext ctx;
  DrawPathOptions o;
  o.FillContext = &ctx;
  Path p = Circle(8, 8, 4);
  FillPath(dst.get(), p, nullptr, &o);
  ctx.Flush();
  FillContext copy = ctx;
  EXPECT_DEATH(copy.Flush(), "vector: FillContext must not be copied");
  FillContext fresh;
  FillContext freshCopy = fresh;
  freshCopy.Flush();  // a copy of a fresh context is a fresh context
  ctx.Deallocate();
}

}  // namespace
}  // namespace engine::vector

int main(int argc, char** argv) {
  engine::uitest::FrameGame game;
  return engine::uitest::RunTestsInFrame(argc, argv, "engine_vector_filltest", game);
}
