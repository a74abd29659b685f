#include "internal/render/shapes/effect_slot.h"
#include "internal/render/shapes/enemy_liquid.h"

#include <cmath>

#include "internal/gscale/gscale.h"
#include "internal/render/shapes/draw_counters.h"
#include "internal/render/shapes/effect_loader.h"
#include "internal/render/shapes/texture_cache.h"

namespace lq::shapes {
EnemyLiquidBatch::EnemyLiquidBatch(std::unique_ptr<engine::Shader> shader)
    : shader_(std::move(shader)), instances_(kInstances) {
  for (Bucket& b : buckets_) {
    b.vertices.resize(4 * kBucketQuads);
    b.indices.resize(6 * kBucketQuads);
    for (uint32_t q = 0; q < kBucketQuads; ++q) {
      const uint32_t base = 4 * q;
      const uint32_t quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
      std::copy(quad, quad + 6, b.indices.begin() + 6 * q);
    }
  }
  head_.fill(-1);
  tail_.fill(-1);
}

void EnemyLiquidBatch::Begin(engine::Image* target, double time, bool freeze) {
  time_ = freeze ? 0.0f : static_cast<float>(time);
  for (Bucket& b : buckets_) b.count = 0;
  head_.fill(-1);
  tail_.fill(-1);
  instanceCount_ = 0;
  target_ = target;
}

bool EnemyLiquidBatch::Add(shapetype::ShapeType shape, double cx, double cy, double size, double rotation,
                           double phase, Color col) {
  const ShapeTextureCache* cache = ShapeCache();
  if (cache == nullptr || target_ == nullptr || shape < 0 || shape >= kKinds) return false;
  if (cache->Texture(ShapeStyle::GlowFilled, shape) == nullptr || instanceCount_ >= kInstances) return false;
  const int i = instanceCount_++;
  instances_[i] = {shape, cx, cy, size, rotation, phase, col, -1};
  const int k = static_cast<int>(shape);
  if (tail_[k] < 0) {
    head_[k] = i;
  } else {
    instances_[tail_[k]].next = i;
  }
  tail_[k] = i;
  return true;
}

void EnemyLiquidBatch::addGeometry(int kind, const Instance& in) {
  Bucket& b = buckets_[kind];
  if (b.count >= kBucketQuads) flush(kind);
  const ShapeTextureCache* cache = ShapeCache();
  const ShapeTexture& t = *cache->Texture(ShapeStyle::GlowFilled, kind);
  const double s = gscale::LayoutScale();
  const double R = in.size * 0.94 * s;
  const double k = 2 * R / cache->RefSize();
  const double hw = t.w * k / 2, hh = t.h * k / 2;
  const double c = std::cos(in.rotation), n = std::sin(in.rotation);
  const double px = in.cx * s, py = in.cy * s;
  static constexpr double kCorners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  static constexpr float kSrc[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  engine::Vertex* v = &b.vertices[4 * b.count];
  for (int i = 0; i < 4; ++i) {
    const double a = kCorners[i][0] * hw, bb = kCorners[i][1] * hh;
    v[i] = {static_cast<float>(a * c - bb * n + px),
            static_cast<float>(bb * c + a * n + py),
            t.srcX + kSrc[i][0] * t.w,
            t.srcY + kSrc[i][1] * t.h,
            in.col.R / 255.f,
            in.col.G / 255.f,
            in.col.B / 255.f,
            in.col.A / 255.f,
            static_cast<float>(px),
            static_cast<float>(py),
            static_cast<float>(R),
            static_cast<float>(in.phase)};
  }
  ++b.count;
}

void EnemyLiquidBatch::flush(int kind) {
  Bucket& b = buckets_[kind];
  const ShapeTextureCache* cache = ShapeCache();
  if (target_ == nullptr || b.count == 0 || cache == nullptr) return;
  const ShapeTexture* t = cache->Texture(ShapeStyle::GlowFilled, kind);
  if (t == nullptr) return;
  // The cell's view, so the shader's source region is the cell alone and the
  // hull test never reads a neighbour on the atlas.
  opts_.Images[0] = t->view;
  target_->DrawTrianglesShaderRaw(std::span(b.vertices).first(4 * b.count), std::span(b.indices).first(6 * b.count),
                                  shader_.get(), &time_, 1, &opts_);
  opts_.Images[0] = nullptr;
  b.count = 0;
  ++flushes_;
  ++DrawCounters().effects;
}

void EnemyLiquidBatch::Draw() {
  if (target_ == nullptr) return;
  for (int k = 0; k < kKinds; ++k) {
    for (int i = head_[k]; i >= 0; i = instances_[i].next) addGeometry(k, instances_[i]);
    flush(k);
  }
  instanceCount_ = 0;
  head_.fill(-1);
  tail_.fill(-1);
  target_ = nullptr;
}

base::Status InitEnemyLiquidShader() {
  auto shader = LoadEffect({"enemy_liquid.glsl"}, "enemy_energy", 1);
  if (!shader) return std::unexpected(shader.error());
  EffectSlot<EnemyLiquidBatch>() = std::make_unique<EnemyLiquidBatch>(std::move(*shader));
  return {};
}

EnemyLiquidBatch* EnemyLiquid() { return EffectSlot<EnemyLiquidBatch>().get(); }
void ClearEnemyLiquid() { EffectSlot<EnemyLiquidBatch>().reset(); }

}  // namespace lq::shapes
