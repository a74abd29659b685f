// The sprite batch: cached glyphs collected as textured quads per shape kind
// and style, each group drawn with one triangle draw. Storage for every
// sub-batch's full capacity is made at creation; adding and drawing
// allocate nothing. Game thread only.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/image.h"
#include "internal/render/shapes/shapes.h"
#include "internal/render/shapes/texture_cache.h"
#include "internal/shapetype/shapetype.h"

namespace lq::shapes {

enum class SpriteGroup : int {
  Glow = 0,        // glow-outline sprites, or tower-material sprites
  Simple = 1,      // plain-outline sprites
  FilledGlow = 2,  // filled-glow sprites, or flyer shadows
};

class SpriteBatch {
 public:
  static constexpr int kSlots = 32;

  // Room for `capacity` sprites in every one of the 96 sub-batches.
  explicit SpriteBatch(int64_t capacity);

  void SetTarget(engine::Image* dst) { dst_ = dst; }
  engine::Image* Target() const { return dst_; }
  // Every sub-batch forgets its sprites; storage stays.
  void Reset();

  // Kinds without a texture are drawn at once into the target, when one is
  // set, by the shape primitives; without a shape cache nothing is added.
  void AddGlowSprite(shapetype::ShapeType kind, double x, double y, double size, double rotation, Color c);
  void AddTowerSprite(shapetype::ShapeType kind, double x, double y, double size, double rotation, Color c);
  void AddSimpleSprite(shapetype::ShapeType kind, double x, double y, double size, double rotation, Color c);
  void AddFilledGlowSprite(shapetype::ShapeType kind, double x, double y, double size, double rotation, Color c);
  // Kinds without a flyer shadow add nothing.
  void AddFlyerShadowSprite(shapetype::ShapeType kind, double x, double y, double size, double rotation, Color c);

  // Per slot 0 to 31: glow, simple, filled glow.
  void Draw(engine::Image* dst);
  void DrawTowerSprites(engine::Image* dst);
  void DrawFlyerShadowSprites(engine::Image* dst);
  // The filled pass, the stroke pass (glow then simple per slot), and both.
  void DrawFilledSprites(engine::Image* dst);
  void DrawStrokeSprites(engine::Image* dst);
  void DrawFilledThenStrokes(engine::Image* dst);

  int64_t Capacity() const { return maxSprites_; }
  // Sprites held by one sub-batch, and their vertices (four per sprite).
  int64_t Count(SpriteGroup group, shapetype::ShapeType kind) const;
  std::span<const engine::Vertex> Vertices(SpriteGroup group, shapetype::ShapeType kind) const;
  // Triangle draws issued so far (flushes included), for frame statistics.
  int64_t EngineDraws() const { return engineDraws_; }

 private:
  struct SubBatch {
    std::vector<engine::Vertex> vertices;
    int64_t count = 0;
    float texW = 0, texH = 0;
  };

  SubBatch* getBatch(SpriteGroup group, shapetype::ShapeType kind, const ShapeTexture* texture);
  void addSprite(SubBatch& b, const ShapeTexture* texture, double refSize, double x, double y, double size,
                 double rotation, Color c);
  void add(SpriteGroup group, ShapeStyle style, shapetype::ShapeType kind, double x, double y, double size,
           double rotation, Color c);
  void drawSub(engine::Image* dst, SubBatch& b, const ShapeTexture* texture);
  void drawGroup(engine::Image* dst, SpriteGroup group, ShapeStyle style);

  std::array<std::array<SubBatch, kSlots>, 3> batches_;
  std::vector<uint32_t> indices_;
  int64_t maxSprites_;
  int64_t engineDraws_ = 0;
  engine::Image* dst_ = nullptr;
};

}  // namespace lq::shapes
