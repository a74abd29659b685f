#include "internal/render/shapes/impact_effects.h"

#include <cmath>

#include "internal/gscale/gscale.h"
#include "internal/render/shapes/draw_counters.h"
#include "internal/render/shapes/effect_loader.h"
#include "internal/render/shapes/effect_slot.h"

namespace lq::shapes {

ImpactShader::ImpactShader(std::unique_ptr<engine::Shader> shader)
    : shader_(std::move(shader)), quad_(shader_.get(), 1) {}

void ImpactShader::draw(engine::Image* dst, double x, double y, double progress, double radius, Color c, double time) {
  if (dst == nullptr || !(progress >= 0 && progress < 1) || !(radius > 0)) return;
  const double s = gscale::LayoutScale();
  const double cx = x * s, cy = y * s, r = radius * s;
  const double sideF = 2.2 * r + 8 * s;
  if (!std::isfinite(sideF) || !std::isfinite(cx) || !std::isfinite(cy)) return;
  const auto side = static_cast<int64_t>(sideF);
  const double half = static_cast<double>(side) / 2;
  quad_.Reset();
  quad_.AddQuad(cx - half, cy - half, side, side, static_cast<float>(cx), static_cast<float>(cy), static_cast<float>(r),
                static_cast<float>(progress), {c.R / 255.f, c.G / 255.f, c.B / 255.f, 0});
  time_ = static_cast<float>(time);
  quad_.Draw(dst, &time_);
  ++DrawCounters().effects;
}

namespace {

template <typename T>
base::Status load(std::string_view file, std::string_view tag) {
  auto shader = LoadEffect({file}, tag, 1);
  if (!shader) return std::unexpected(shader.error());
  EffectSlot<T>() = std::make_unique<T>(std::move(*shader));
  return {};
}

}  // namespace

base::Status InitShockwaveShader() { return load<ShockwaveShader>("shockwave.glsl", "shockwave"); }
base::Status InitToxicPoolShader() { return load<ToxicPoolShader>("toxic_pool.glsl", "toxic_pool"); }
ShockwaveShader* Shockwave() { return EffectSlot<ShockwaveShader>().get(); }
ToxicPoolShader* ToxicPool() { return EffectSlot<ToxicPoolShader>().get(); }
void ClearShockwave() { EffectSlot<ShockwaveShader>().reset(); }
void ClearToxicPool() { EffectSlot<ToxicPoolShader>().reset(); }

}  // namespace lq::shapes
