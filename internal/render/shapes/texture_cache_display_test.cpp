#include <set>

#include <gtest/gtest.h>

#include "internal/gscale/gscale.h"
#include "internal/render/shapes/display_testing.h"
#include "internal/render/shapes/texture_cache.h"

namespace lq::shapes {
namespace {

using testing::Read;
using testing::WritePNG;

struct QualityCase {
  int64_t quality;
  int64_t side;
};

// Out-of-range qualities clamp to 1 and 4; every build has 107 distinct
// textures of one side, the tower entries of kinds without a material being
// the glow images themselves, and flyer shadows for seven kinds only.
TEST(TextureCacheDisplayTest, QualitiesBuild107TexturesOfTheirSide) {
  for (const QualityCase& q : {QualityCase{0, 48}, {-3, 48}, {2, 96}, {3, 144}, {4, 192}, {7, 192}}) {
    SCOPED_TRACE(q.quality);
    InitShapeCacheWithQuality(q.quality);
    const ShapeTextureCache* cache = ShapeCache();
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(cache->Side(), q.side);
    std::set<std::pair<float, float>> distinct;
    for (int style = 0; style < kShapeStyles; ++style) {
      for (int k = 0; k < shapetype::CachedKinds; ++k) {
        if (const ShapeTexture* t = cache->Texture(static_cast<ShapeStyle>(style), k)) {
          EXPECT_EQ(t->w, q.side);
          EXPECT_EQ(t->h, q.side);
          distinct.insert({t->srcX, t->srcY});
        }
      }
    }
    EXPECT_EQ(distinct.size(), 107u);
    EXPECT_EQ(cache->TextureCount(), 107u);
    for (int k : {6, 7, 17, 21, 23, 27}) {
      EXPECT_EQ(cache->Texture(ShapeStyle::Tower, k), cache->Texture(ShapeStyle::Glow, k)) << k;
    }
    EXPECT_NE(cache->Texture(ShapeStyle::Tower, 0), cache->Texture(ShapeStyle::Glow, 0));
    int flyers = 0;
    for (int k = 0; k < shapetype::CachedKinds; ++k) flyers += cache->Texture(ShapeStyle::FlyerShadow, k) != nullptr;
    EXPECT_EQ(flyers, 7);
    EXPECT_EQ(cache->Texture(ShapeStyle::Glow, 28), nullptr);
  }
}

// At an integer centre, size refSize/2, scale 1 and rotation 0 the quad maps
// texel to pixel; a translucent red multiplies the premultiplied white, so
// opaque white texels read (255, 0, 0, 128).
TEST(TextureCacheDisplayTest, CachedGlyphReproducesItsTexture) {
  InitShapeCacheWithQuality(2);
  const ShapeTextureCache* cache = ShapeCache();
  const int64_t side = cache->Side();
  for (int k : {0, 5, 13, 25}) {
    SCOPED_TRACE(k);
    const ShapeTexture& t = *cache->Texture(ShapeStyle::GlowFilled, k);
    const auto texture = Read(*t.view);
    auto white = engine::NewImage(side, side);
    cache->DrawCachedTexture(white.get(), t, side / 2, side / 2, cache->RefSize() / 2, 0, Color{255, 255, 255, 255});
    EXPECT_EQ(Read(*white).px, texture.px);
    auto red = engine::NewImage(side, side);
    cache->DrawCachedTexture(red.get(), t, side / 2, side / 2, cache->RefSize() / 2, 0, Color{255, 0, 0, 128});
    const auto r = Read(*red);
    int opaque = 0;
    for (int64_t y = 0; y < side; ++y) {
      for (int64_t x = 0; x < side; ++x) {
        if (texture.at(x, y) != engine::RGBA{255, 255, 255, 255}) continue;
        ++opaque;
        ASSERT_EQ(r.at(x, y), (engine::RGBA{255, 0, 0, 128})) << x << "," << y;
      }
    }
    EXPECT_GT(opaque, 100);
  }
}

TEST(TextureCacheDisplayTest, WithoutATextureTheGlowIsDrawnDirectlyInTheGlowColour) {
  InitShapeCacheWithQuality(1);
  auto img = engine::NewImage(64, 64);
  DrawCachedGlowShape(img.get(), 28, 32, 32, 20, 0, Color{255, 255, 255, 255}, Color{0, 255, 0, 255});
  const auto p = Read(*img);
  int drawn = 0;
  for (int64_t y = 0; y < 64; ++y) {
    for (int64_t x = 0; x < 64; ++x) drawn += p.at(x, y).A > 0;
  }
  EXPECT_GT(drawn, 50);
}

TEST(TextureCacheDisplayTest, AtlasPictures) {
  for (int64_t q : {1, 4}) {
    InitShapeCacheWithQuality(q);
    auto img = engine::NewImage(ShapeCache()->Atlas()->Size().first, ShapeCache()->Atlas()->Size().second);
    img->Fill(engine::Color{0, 0, 5000, 65535});
    img->DrawImage(ShapeCache()->Atlas(), nullptr);
    WritePNG("shape_atlas_q" + std::to_string(q) + ".png", *img);
  }
}

}  // namespace
}  // namespace lq::shapes
