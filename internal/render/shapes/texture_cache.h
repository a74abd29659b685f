// The shape texture cache: every cacheable kind (0 to 27) rendered once at
// start-up, in white, in five styles, so that a glowing glyph costs one
// textured quad. All 107 textures live as T × T cells of one atlas image
// (a 1-pixel transparent gutter between cells), so that consecutive sprite
// draws from different cells share a source and merge in the engine.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/image.h"
#include "internal/render/shapes/shapes.h"
#include "internal/shapetype/shapetype.h"

namespace lq::shapes {

enum class ShapeStyle : int {
  Glow = 0,         // outline with two glow rings
  GlowFilled = 1,   // filled with two glow halos
  Simple = 2,       // plain outline
  Tower = 3,        // tower material; the glow image for kinds without one
  FlyerShadow = 4,  // flat, for seven flying kinds only
};
inline constexpr int kShapeStyles = 5;

// One texture: its cell on the atlas, and a view of that cell for single
// draws.
struct ShapeTexture {
  engine::Image* view = nullptr;
  float srcX = 0, srcY = 0;  // the cell's top-left corner on the atlas
  float w = 0, h = 0;
};

class ShapeTextureCache {
 public:
  // Renders every texture with the layout scale held at 1, then marks the
  // atlas as a read-only source.
  ShapeTextureCache(double refSize, double padding);
  ShapeTextureCache(const ShapeTextureCache&) = delete;
  ShapeTextureCache& operator=(const ShapeTextureCache&) = delete;

  // The kind's texture in the style; null when it has none.
  const ShapeTexture* Texture(ShapeStyle style, shapetype::ShapeType kind) const;
  engine::Image* Atlas() const { return atlas_.get(); }
  double RefSize() const { return refSize_; }
  double Padding() const { return padding_; }
  // T: the side of every texture.
  int64_t Side() const { return side_; }
  // Distinct textures rendered (cells in use).
  size_t TextureCount() const { return cells_.size(); }

  // The kind's glow texture as one quad tinted by the colour (glow included);
  // kinds without one fall back to DrawGlowShape, outline form, in the glow
  // colour.
  void DrawCachedGlowShape(engine::Image* dst, shapetype::ShapeType kind, double x, double y, double size,
                           double rotation, Color c, Color glow) const;
  // The texture centred on (x, y), scaled so its core has the size, turned by
  // rotation, its premultiplied pixels multiplied by the straight colour.
  void DrawCachedTexture(engine::Image* dst, const ShapeTexture& texture, double x, double y, double size,
                         double rotation, Color c) const;

 private:
  int newCell();
  void render();
  void renderGlow(int cell, shapetype::ShapeType kind, bool filled);
  void renderSimple(int cell, shapetype::ShapeType kind);
  void renderFlat(int cell, shapetype::ShapeType kind);
  void renderTowerMaterial(int cell, shapetype::ShapeType kind);
  void drawPlane(int cell, shapetype::ShapeType kind, double size);

  double refSize_, padding_;
  int64_t side_;
  int64_t columns_;
  std::unique_ptr<engine::Image> atlas_;
  std::unique_ptr<engine::Image> scratch_;  // planes are drawn here first; released after the build
  std::vector<std::shared_ptr<engine::Image>> views_;
  std::vector<ShapeTexture> cells_;
  // Per style and kind: the cell, or -1.
  std::array<std::array<int, shapetype::CachedKinds>, kShapeStyles> slots_;
};

// Builds the package's cache for a shape quality clamped to 1 to 4 (refSize
// 32 × quality, padding 8 × quality), replacing any earlier one, which is
// kept alive: sprite batches may still hold its cells.
void InitShapeCacheWithQuality(int64_t quality);
// The package's cache; null until InitShapeCacheWithQuality.
ShapeTextureCache* ShapeCache();

// From the cache when it exists, else DrawGlowShape directly (outline form).
void DrawCachedGlowShape(engine::Image* dst, shapetype::ShapeType kind, double x, double y, double size,
                         double rotation, Color c, Color glow);

// Start-up steps after the cache. Nothing the game draws reads a health-bar
// segment or upgrade-ring texture (health bars are line-batch quads and the
// upgrade ring is its own effect), so there is nothing for them to build.
void InitHealthBarCache();
void InitUpgradeRingCache();

}  // namespace lq::shapes
