#include "internal/render/shapes/effect_slot.h"
#include "internal/render/shapes/explosion_cache.h"

#include <algorithm>
#include <cmath>

#include "internal/gscale/gscale.h"
#include "internal/render/shapes/effect_loader.h"
#include "internal/render/shapes/rect_effect.h"

namespace lq::shapes {
int64_t ExplosionFrameSide(int64_t quality) { return quality >= 1 && quality <= 4 ? 32 * quality : 64; }

ExplosionCache::ExplosionCache(std::unique_ptr<engine::Image> strip, int64_t frameSide)
    : strip_(std::move(strip)), frameSide_(frameSide) {
  for (int i = 0; i < kFrames; ++i) {
    frames_[i] = strip_->SubImage(engine::image::Rect(i * frameSide, 0, (i + 1) * frameSide, frameSide));
  }
}

int ExplosionCache::FrameFor(double progress) {
  const double f = std::trunc(kFrames * progress);
  if (!(f >= 0)) return 0;
  return static_cast<int>(std::min<double>(f, kFrames - 1));
}

void ExplosionCache::Draw(engine::Image* dst, double x, double y, double scale, double progress, Color tint) {
  if (dst == nullptr) return;
  const double s = gscale::LayoutScale();
  drawOpts_.GeoM.Reset();
  drawOpts_.ColorScale.Reset();
  drawOpts_.GeoM.Translate(-frameSide_ / 2.0, -frameSide_ / 2.0);
  drawOpts_.GeoM.Scale(scale * s, scale * s);
  drawOpts_.GeoM.Translate(x * s, y * s);
  drawOpts_.ColorScale.Scale(tint.R / 255.f, tint.G / 255.f, tint.B / 255.f, tint.A / 255.f);
  dst->DrawImage(frames_[FrameFor(progress)].get(), &drawOpts_);
}

base::Status InitExplosionCache(int64_t quality) {
  auto shader = LoadEffect({"explosion.glsl"}, "explosion", 5);
  if (!shader) return std::unexpected(shader.error());
  RectEffect<5> bake(std::move(*shader));
  const int64_t side = ExplosionFrameSide(quality);
  auto strip = engine::NewImage(ExplosionCache::kFrames * side, side);
  auto scratch = engine::NewImage(side, side);
  for (int i = 0; i < ExplosionCache::kFrames; ++i) {
    bake.u = {static_cast<float>(i / 23.0 * 0.5), static_cast<float>(side), 1.0f, 0.4f, 0.15f};
    scratch->Clear();
    bake.drawRect(scratch.get(), 0, 0, side, side);
    engine::DrawImageOptions o;
    o.GeoM.Translate(static_cast<double>(i * side), 0);
    strip->DrawImage(scratch.get(), &o);
  }
  scratch->Deallocate();
  strip->PrepareAsSource();
  EffectSlot<ExplosionCache>() = std::make_unique<ExplosionCache>(std::move(strip), side);
  // Needed only for baking.
  bake.shader()->Deallocate();
  return {};
}

ExplosionCache* Explosions() { return EffectSlot<ExplosionCache>().get(); }
void ClearExplosions() { EffectSlot<ExplosionCache>().reset(); }

}  // namespace lq::shapes
