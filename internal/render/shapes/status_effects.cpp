#include "internal/render/shapes/status_effects.h"

#include <algorithm>
#include <cmath>

#include "internal/gscale/gscale.h"
#include "internal/render/shapes/draw_counters.h"
#include "internal/render/shapes/effect_loader.h"
#include "internal/render/shapes/effect_slot.h"

namespace lq::shapes {

StatusEffectShader::StatusEffectShader(std::unique_ptr<engine::Shader> shader)
    : shader_(std::move(shader)), batch_(shader_.get(), 1) {
  batch_.ReserveQuads(kKinds * kPerKind);
}

void StatusEffectShader::Reset() {
  groups_ = {};
  batch_.Reset();
}

void StatusEffectShader::AddCircle(double x, double y, double radius, int64_t kind, Color c, int64_t burnStacks) {
  if (kind < 0 || kind >= kKinds) return;
  Group& g = groups_[static_cast<size_t>(kind)];
  if (g.count >= kPerKind) return;
  const double s = gscale::LayoutScale();
  const double cx = x * s, cy = y * s, r = std::max(radius, 0.0) * s;
  const double sideF = 3.6 * r + 12 * s;
  if (!std::isfinite(sideF) || !std::isfinite(cx) || !std::isfinite(cy)) return;
  const auto side = static_cast<int64_t>(sideF);
  const double half = static_cast<double>(side) / 2;
  batch_.AddQuad(cx - half, cy - half, side, side, static_cast<float>(cx), static_cast<float>(cy),
                 static_cast<float>(r), static_cast<float>(kind),
                 {c.R / 255.f, c.G / 255.f, c.B / 255.f, static_cast<float>(burnStacks)});
  ++g.count;
  g.col = c;
}

void StatusEffectShader::Draw(engine::Image* dst, double time) {
  if (batch_.Len() == 0) return;
  time_ = static_cast<float>(time);
  batch_.Draw(dst, &time_);
  ++DrawCounters().aura;
}

base::Status InitStatusEffectShader() {
  auto shader = LoadEffect({"status_effect.glsl"}, "status_effect", 1);
  if (!shader) return std::unexpected(shader.error());
  EffectSlot<StatusEffectShader>() = std::make_unique<StatusEffectShader>(std::move(*shader));
  return {};
}

StatusEffectShader* StatusEffects() { return EffectSlot<StatusEffectShader>().get(); }
void ClearStatusEffects() { EffectSlot<StatusEffectShader>().reset(); }

}  // namespace lq::shapes
