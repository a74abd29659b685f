#include "internal/render/shapes/sprite_batch.h"

#include <cmath>

#include "internal/gscale/gscale.h"
#include "internal/render/shapes/draw_shape.h"

namespace lq::shapes {

SpriteBatch::SpriteBatch(int64_t capacity) : maxSprites_(std::max<int64_t>(capacity, 0)) {
  indices_.resize(static_cast<size_t>(6 * maxSprites_));
  for (int64_t i = 0; i < maxSprites_; ++i) {
    const uint32_t b = static_cast<uint32_t>(4 * i);
    const uint32_t quad[6] = {b, b + 1, b + 2, b, b + 2, b + 3};
    for (int k = 0; k < 6; ++k) indices_[6 * i + k] = quad[k];
  }
  for (auto& group : batches_) {
    for (SubBatch& b : group) b.vertices.resize(static_cast<size_t>(4 * maxSprites_));
  }
}

void SpriteBatch::Reset() {
  for (auto& group : batches_) {
    for (SubBatch& b : group) b.count = 0;
  }
}

int64_t SpriteBatch::Count(SpriteGroup group, shapetype::ShapeType kind) const {
  if (kind < 0 || kind >= kSlots) return 0;
  return batches_[static_cast<int>(group)][kind].count;
}

std::span<const engine::Vertex> SpriteBatch::Vertices(SpriteGroup group, shapetype::ShapeType kind) const {
  if (kind < 0 || kind >= kSlots) return {};
  const SubBatch& b = batches_[static_cast<int>(group)][kind];
  return std::span(b.vertices).first(static_cast<size_t>(4 * b.count));
}

SpriteBatch::SubBatch* SpriteBatch::getBatch(SpriteGroup group, shapetype::ShapeType kind,
                                             const ShapeTexture* texture) {
  if (kind < 0 || kind >= kSlots) return nullptr;
  SubBatch& b = batches_[static_cast<int>(group)][kind];
  if (texture != nullptr && (b.texW != texture->w || b.texH != texture->h)) {
    b.texW = texture->w;
    b.texH = texture->h;
  }
  return &b;
}

void SpriteBatch::addSprite(SubBatch& b, const ShapeTexture* texture, double refSize, double x, double y,
                            double size, double rotation, Color c) {
  if (b.count >= maxSprites_) {
    if (dst_ == nullptr || texture == nullptr) return;
    drawSub(dst_, b, texture);
    b.count = 0;
  }
  const double l = gscale::LayoutScale();
  const double s = size * l * 2 / refSize;
  const double hw = b.texW / 2 * s, hh = b.texH / 2 * s;
  const double co = std::cos(rotation), sn = std::sin(rotation);
  const double cx = x * l, cy = y * l;
  const float r = c.R / 255.f, g = c.G / 255.f, bl = c.B / 255.f, a = c.A / 255.f;
  static constexpr double kCorners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  static constexpr float kSrc[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  engine::Vertex* v = &b.vertices[static_cast<size_t>(4 * b.count)];
  for (int i = 0; i < 4; ++i) {
    const double px = kCorners[i][0] * hw, py = kCorners[i][1] * hh;
    v[i] = {static_cast<float>(px * co - py * sn + cx),
            static_cast<float>(px * sn + py * co + cy),
            texture->srcX + kSrc[i][0] * b.texW,
            texture->srcY + kSrc[i][1] * b.texH,
            r,
            g,
            bl,
            a};
  }
  ++b.count;
}

void SpriteBatch::add(SpriteGroup group, ShapeStyle style, shapetype::ShapeType kind, double x, double y, double size,
                      double rotation, Color c) {
  const ShapeTextureCache* cache = ShapeCache();
  if (cache == nullptr) return;
  const ShapeTexture* texture = cache->Texture(style, kind);
  if (texture == nullptr) {
    if (dst_ == nullptr) return;
    switch (style) {
      case ShapeStyle::Glow:
      case ShapeStyle::Tower: return DrawGlowShape(dst_, kind, x, y, size, rotation, c, false, c);
      case ShapeStyle::Simple: return DrawShape(dst_, kind, x, y, size, rotation, c, false, 2);
      case ShapeStyle::GlowFilled: return DrawGlowShape(dst_, kind, x, y, size, rotation, c, true, c);
      case ShapeStyle::FlyerShadow: return;
    }
    return;
  }
  if (SubBatch* b = getBatch(group, kind, texture)) addSprite(*b, texture, cache->RefSize(), x, y, size, rotation, c);
}

void SpriteBatch::AddGlowSprite(shapetype::ShapeType k, double x, double y, double size, double rot, Color c) {
  add(SpriteGroup::Glow, ShapeStyle::Glow, k, x, y, size, rot, c);
}
void SpriteBatch::AddTowerSprite(shapetype::ShapeType k, double x, double y, double size, double rot, Color c) {
  add(SpriteGroup::Glow, ShapeStyle::Tower, k, x, y, size, rot, c);
}
void SpriteBatch::AddSimpleSprite(shapetype::ShapeType k, double x, double y, double size, double rot, Color c) {
  add(SpriteGroup::Simple, ShapeStyle::Simple, k, x, y, size, rot, c);
}
void SpriteBatch::AddFilledGlowSprite(shapetype::ShapeType k, double x, double y, double size, double rot, Color c) {
  add(SpriteGroup::FilledGlow, ShapeStyle::GlowFilled, k, x, y, size, rot, c);
}
void SpriteBatch::AddFlyerShadowSprite(shapetype::ShapeType k, double x, double y, double size, double rot, Color c) {
  add(SpriteGroup::FilledGlow, ShapeStyle::FlyerShadow, k, x, y, size, rot, c);
}

// The cells all live on the cache's one atlas, so every sub-batch draws from
// the same source and consecutive draws merge into one driver draw.
void SpriteBatch::drawSub(engine::Image* dst, SubBatch& b, const ShapeTexture* texture) {
  if (dst == nullptr || b.count == 0 || texture == nullptr) return;
  static const engine::DrawTrianglesOptions options;
  ++engineDraws_;
  dst->DrawTriangles32(std::span(b.vertices).first(static_cast<size_t>(4 * b.count)),
                       std::span(indices_).first(static_cast<size_t>(6 * b.count)), ShapeCache()->Atlas(), &options);
}

void SpriteBatch::drawGroup(engine::Image* dst, SpriteGroup group, ShapeStyle style) {
  const ShapeTextureCache* cache = ShapeCache();
  for (int k = 0; k < kSlots; ++k) {
    drawSub(dst, batches_[static_cast<int>(group)][k], cache->Texture(style, k));
  }
}

void SpriteBatch::Draw(engine::Image* dst) {
  const ShapeTextureCache* cache = ShapeCache();
  if (cache == nullptr) return;
  for (int k = 0; k < kSlots; ++k) {
    drawSub(dst, batches_[0][k], cache->Texture(ShapeStyle::Glow, k));
    drawSub(dst, batches_[1][k], cache->Texture(ShapeStyle::Simple, k));
    drawSub(dst, batches_[2][k], cache->Texture(ShapeStyle::GlowFilled, k));
  }
}

void SpriteBatch::DrawTowerSprites(engine::Image* dst) {
  if (ShapeCache() == nullptr) return;
  drawGroup(dst, SpriteGroup::Glow, ShapeStyle::Tower);
}

void SpriteBatch::DrawFlyerShadowSprites(engine::Image* dst) {
  if (ShapeCache() == nullptr) return;
  drawGroup(dst, SpriteGroup::FilledGlow, ShapeStyle::FlyerShadow);
}

void SpriteBatch::DrawFilledSprites(engine::Image* dst) {
  if (ShapeCache() == nullptr) return;
  drawGroup(dst, SpriteGroup::FilledGlow, ShapeStyle::GlowFilled);
}

void SpriteBatch::DrawStrokeSprites(engine::Image* dst) {
  const ShapeTextureCache* cache = ShapeCache();
  if (cache == nullptr) return;
  for (int k = 0; k < kSlots; ++k) {
    drawSub(dst, batches_[0][k], cache->Texture(ShapeStyle::Glow, k));
    drawSub(dst, batches_[1][k], cache->Texture(ShapeStyle::Simple, k));
  }
}

void SpriteBatch::DrawFilledThenStrokes(engine::Image* dst) {
  DrawFilledSprites(dst);
  DrawStrokeSprites(dst);
}

}  // namespace lq::shapes
