#include "internal/render/shapes/texture_cache.h"

#include <algorithm>
#include <cmath>

#include "internal/gscale/gscale.h"
#include "internal/render/shapes/draw_shape.h"

namespace lq::shapes {
namespace {

using namespace shapetype;

constexpr Color kWhite{255, 255, 255, 255};
constexpr Color white(uint8_t a) { return {255, 255, 255, a}; }

bool hasMaterial(ShapeType k) { return (k >= 0 && k <= 5) || (k >= 8 && k <= 16) || k == 22; }
bool hasFlyerShadow(ShapeType k) {
  return k == 9 || k == 10 || k == 13 || k == 15 || k == 18 || k == 19 || k == 20;
}

// The layout scale at 1 for as long as the cache renders: its textures are
// in their own pixels whatever the screen does.
class UnitScale {
 public:
  UnitScale() : saved_(gscale::LayoutScale()) { gscale::SetLayoutScale(1.0); }
  ~UnitScale() { gscale::SetLayoutScale(saved_); }

 private:
  double saved_;
};

// Cells per row: about square, for 107 cells.
constexpr int64_t kColumns = 11;
constexpr int64_t kCellCount = 107;

}  // namespace

ShapeTextureCache::ShapeTextureCache(double refSize, double padding)
    : refSize_(refSize),
      padding_(padding),
      side_(static_cast<int64_t>(refSize + 2 * padding)),
      columns_(kColumns) {
  for (auto& style : slots_) style.fill(-1);
  const int64_t rows = (kCellCount + columns_ - 1) / columns_;
  atlas_ = engine::NewImage(1 + columns_ * (side_ + 1), 1 + rows * (side_ + 1));
  {
    UnitScale unit;
    render();
  }
  if (scratch_) scratch_->Deallocate();
  scratch_.reset();
  atlas_->PrepareAsSource();
}

int ShapeTextureCache::newCell() {
  const int64_t i = static_cast<int64_t>(cells_.size());
  const int64_t x = 1 + (i % columns_) * (side_ + 1), y = 1 + (i / columns_) * (side_ + 1);
  views_.push_back(atlas_->SubImage(engine::image::Rect(x, y, x + side_, y + side_)));
  cells_.push_back({views_.back().get(), static_cast<float>(x), static_cast<float>(y), static_cast<float>(side_),
                    static_cast<float>(side_)});
  return static_cast<int>(i);
}

void ShapeTextureCache::render() {
  auto slot = [&](ShapeStyle s, ShapeType k) -> int& { return slots_[static_cast<int>(s)][k]; };
  for (ShapeType k = 0; k < CachedKinds; ++k) {
    renderGlow(slot(ShapeStyle::Glow, k) = newCell(), k, false);
    renderGlow(slot(ShapeStyle::GlowFilled, k) = newCell(), k, true);
    renderSimple(slot(ShapeStyle::Simple, k) = newCell(), k);
    if (hasMaterial(k)) {
      renderTowerMaterial(slot(ShapeStyle::Tower, k) = newCell(), k);
    } else {
      slot(ShapeStyle::Tower, k) = slot(ShapeStyle::Glow, k);
    }
    if (hasFlyerShadow(k)) renderFlat(slot(ShapeStyle::FlyerShadow, k) = newCell(), k);
  }
}

void ShapeTextureCache::renderGlow(int cell, ShapeType k, bool filled) {
  const ShapeTexture& c = cells_[cell];
  const double cx = c.srcX + side_ / 2.0, cy = c.srcY + side_ / 2.0;
  const double h = refSize_ / 2, u = refSize_ / 32;
  if (filled) {
    DrawShape(c.view, k, cx, cy, h + 6 * u, 0, white(35), true, 0);
    DrawShape(c.view, k, cx, cy, h + 3 * u, 0, white(60), true, 0);
    DrawShape(c.view, k, cx, cy, h, 0, kWhite, true, 0);
    return;
  }
  DrawShape(c.view, k, cx, cy, h + 5 * u, 0, white(35), false, 4 * u);
  DrawShape(c.view, k, cx, cy, h + 2 * u, 0, white(60), false, 3 * u);
  DrawShape(c.view, k, cx, cy, h, 0, kWhite, false, 2 * u);
}

void ShapeTextureCache::renderSimple(int cell, ShapeType k) {
  const ShapeTexture& c = cells_[cell];
  DrawShape(c.view, k, c.srcX + side_ / 2.0, c.srcY + side_ / 2.0, refSize_ / 2, 0, kWhite, false, 2 * refSize_ / 32);
}

void ShapeTextureCache::renderFlat(int cell, ShapeType k) {
  const ShapeTexture& c = cells_[cell];
  const double cx = c.srcX + side_ / 2.0, cy = c.srcY + side_ / 2.0, h = refSize_ / 2, u = refSize_ / 32;
  DrawShape(c.view, k, cx, cy, h, 0, white(205), true, 0);
  DrawShape(c.view, k, cx, cy, h, 0, kWhite, false, 1.15 * u);
}

// A translucent fill of one uniform alpha (18), also where the glyph's own
// triangles overlap: the glyph goes opaque onto a scratch image first.
void ShapeTextureCache::drawPlane(int cell, ShapeType k, double size) {
  if (!scratch_) scratch_ = engine::NewImage(side_, side_);
  scratch_->Clear();
  DrawShape(scratch_.get(), k, side_ / 2.0, side_ / 2.0, size, 0, kWhite, true, 0);
  const ShapeTexture& c = cells_[cell];
  engine::DrawImageOptions o;
  o.GeoM.Translate(c.srcX, c.srcY);
  o.ColorScale.ScaleAlpha(18.f / 255.f);
  c.view->DrawImage(scratch_.get(), &o);
}

void ShapeTextureCache::renderTowerMaterial(int cell, ShapeType k) {
  const ShapeTexture& c = cells_[cell];
  const double cx = c.srcX + side_ / 2.0, cy = c.srcY + side_ / 2.0, h = refSize_ / 2, u = refSize_ / 32;
  DrawShape(c.view, k, cx, cy, h + 5 * u, 0, white(35), false, 4 * u);
  DrawShape(c.view, k, cx, cy, h + 2 * u, 0, white(60), false, 3 * u);
  if (k == WaveEmitter) {
    DrawFilledPolygon(c.view, cx, cy, 0.29 * h, 64, 0, white(18));
    DrawFilledPolygon(c.view, cx, cy, 0.2 * h, 64, 0, white(18));
    DrawPolygonOutline(c.view, cx, cy, 0.245 * h, 64, 0, 0.8 * u, white(28));
    DrawPolygonOutline(c.view, cx, cy, 0.2 * h, 64, 0, 1.1 * u, white(112));
  } else {
    drawPlane(cell, k, 0.96 * h);
    drawPlane(cell, k, 0.84 * h);
    if (k == Airfoil || k == TeslaCoil) {
      DrawShape(c.view, k, cx, cy, 0.84 * h, 0, white(112), false, 1.1 * u);
    } else if (k == Hangar) {
      DrawPolygonOutline(c.view, cx, cy, 0.91 * 0.9 * h, 6, 0, 0.8 * u, white(28));
      DrawPolygonOutline(c.view, cx, cy, 0.9 * 0.84 * h, 6, 0, 1.1 * u, white(112));
    } else {
      DrawShape(c.view, k, cx, cy, 0.91 * h, 0, white(28), false, 0.8 * u);
      DrawShape(c.view, k, cx, cy, 0.84 * h, 0, white(112), false, 1.1 * u);
    }
  }
  DrawShape(c.view, k, cx, cy, h, 0, kWhite, false, 2 * u);
}

const ShapeTexture* ShapeTextureCache::Texture(ShapeStyle style, ShapeType kind) const {
  if (kind < 0 || kind >= CachedKinds) return nullptr;
  const int cell = slots_[static_cast<int>(style)][kind];
  return cell < 0 ? nullptr : &cells_[cell];
}

namespace {

// One options record for every single-glyph draw: nothing allocates.
engine::DrawImageOptions& cachedDrawOptions() {
  static engine::DrawImageOptions o;
  return o;
}

}  // namespace

void ShapeTextureCache::DrawCachedTexture(engine::Image* dst, const ShapeTexture& t, double x, double y, double size,
                                          double rotation, Color c) const {
  if (dst == nullptr) return;
  const double l = gscale::LayoutScale();
  const double s = size * l * 2 / refSize_;
  engine::DrawImageOptions& o = cachedDrawOptions();
  o.GeoM.Reset();
  o.ColorScale.Reset();
  o.GeoM.Translate(-t.w / 2.0, -t.h / 2.0);
  o.GeoM.Rotate(rotation);
  o.GeoM.Scale(s, s);
  o.GeoM.Translate(x * l, y * l);
  o.ColorScale.Scale(c.R / 255.f, c.G / 255.f, c.B / 255.f, c.A / 255.f);
  dst->DrawImage(t.view, &o);
}

void ShapeTextureCache::DrawCachedGlowShape(engine::Image* dst, ShapeType kind, double x, double y, double size,
                                            double rotation, Color c, Color glow) const {
  if (const ShapeTexture* t = Texture(ShapeStyle::Glow, kind)) {
    DrawCachedTexture(dst, *t, x, y, size, rotation, c);
    return;
  }
  DrawGlowShape(dst, kind, x, y, size, rotation, c, false, glow);
}

namespace {

std::unique_ptr<ShapeTextureCache>& cacheSlot() {
  static std::unique_ptr<ShapeTextureCache> cache;
  return cache;
}

}  // namespace

void InitShapeCacheWithQuality(int64_t quality) {
  const int64_t q = std::clamp<int64_t>(quality, 1, 4);
  auto next = std::make_unique<ShapeTextureCache>(32.0 * q, 8.0 * q);
  // The earlier cache stays alive for the process: batches may hold cells of it.
  if (auto& slot = cacheSlot()) (void)slot.release();
  cacheSlot() = std::move(next);
}

ShapeTextureCache* ShapeCache() { return cacheSlot().get(); }

void DrawCachedGlowShape(engine::Image* dst, ShapeType kind, double x, double y, double size, double rotation,
                         Color c, Color glow) {
  if (ShapeTextureCache* cache = ShapeCache()) {
    cache->DrawCachedGlowShape(dst, kind, x, y, size, rotation, c, glow);
    return;
  }
  DrawGlowShape(dst, kind, x, y, size, rotation, c, false, glow);
}

void InitHealthBarCache() {}
void InitUpgradeRingCache() {}

}  // namespace lq::shapes
