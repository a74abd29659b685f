#include "internal/render/shapes/rect_effects.h"

#include <cmath>

#include "base/log.h"
#include "internal/gscale/gscale.h"
#include "internal/render/shapes/draw_counters.h"
#include "internal/render/shapes/effect_loader.h"
#include "internal/render/shapes/effect_slot.h"

namespace lq::shapes {
namespace {

int64_t trunc64(double v) { return std::isfinite(v) ? static_cast<int64_t>(v) : 0; }
float f32(double v) { return static_cast<float>(v); }
float unit(uint8_t v) { return v / 255.f; }

template <typename T, size_t N>
base::Status load(std::string_view file, std::string_view tag) {
  auto shader = LoadEffect({file}, tag, N);
  if (!shader) return std::unexpected(shader.error());
  EffectSlot<T>() = std::make_unique<T>(T{RectEffect<N>(std::move(*shader))});
  return {};
}

}  // namespace

void AccretionDiskShader::DrawAccretionDisk(engine::Image* dst, double x, double y, double radius, double time,
                                            double intensity) {
  const double s = gscale::LayoutScale(), r = radius * s;
  const int64_t side = trunc64(3 * r + 4 * s);
  if (side < 4) return;
  fx.u = {f32(time), f32(x * s), f32(y * s), f32(r), f32(intensity)};
  fx.drawSquare(dst, x * s, y * s, side);
  ++DrawCounters().effects;
}

void ChaosPulseShader::DrawChaosPulse(engine::Image* dst, double x, double y, double progress, double maxRadius,
                                      int64_t effectType, Color c, double time) {
  if (progress < 0.01 || progress > 1.0) return;
  const double s = gscale::LayoutScale(), m = maxRadius * s;
  fx.u = {f32(time), f32(x * s), f32(y * s), f32(progress), f32(m), f32(effectType), unit(c.R), unit(c.G), unit(c.B)};
  fx.drawSquare(dst, x * s, y * s, trunc64(2 * m + 24 * s));
  ++DrawCounters().effects;
}

void DaCapoShader::DrawDaCapo(engine::Image* dst, double x, double y, double radius, double alpha, Color c,
                              int64_t variant, double time) {
  const double s = gscale::LayoutScale(), r = radius * s;
  fx.u = {f32(time), f32(x * s), f32(y * s), f32(r), unit(c.R), unit(c.G), unit(c.B), f32(alpha), f32(variant)};
  fx.drawSquare(dst, x * s, y * s, trunc64(2 * r + 8 * s));
  ++DrawCounters().effects;
}

void FermataShader::DrawFermata(engine::Image* dst, Color c, double progress, double intensity, double time) {
  if (dst == nullptr) return;
  const auto [w, h] = dst->Size();
  fx.u = {f32(time), f32(progress), f32(w), f32(h), unit(c.R), unit(c.G), unit(c.B), f32(intensity)};
  fx.drawRect(dst, dst->Bounds().Min.X, dst->Bounds().Min.Y, w, h);
  ++DrawCounters().effects;
}

void PlasmaChargeShader::DrawPlasmaCharge(engine::Image* dst, double x, double y, double towerSize, double rotation,
                                          double chargeProgress, Color c, double time) {
  if (chargeProgress < 0.01) return;
  const double s = gscale::LayoutScale();
  fx.u = {f32(time),     f32(x * s),     f32(y * s),     f32(towerSize * s), f32(rotation), f32(chargeProgress),
          unit(c.R), unit(c.G), unit(c.B)};
  fx.drawSquare(dst, x * s, y * s, trunc64(128 * s));
  ++DrawCounters().plasma;
}

void PortalShaderManager::DrawPortal(engine::Image* dst, double x, double y, double time, Color c, double lifetimePct,
                                     double spawnFlash) {
  const double s = gscale::LayoutScale(), size = 36 * s;
  fx.u = {f32(time), f32(x * s), f32(y * s), f32(size), unit(c.R), unit(c.G), unit(c.B), f32(lifetimePct),
          f32(spawnFlash)};
  fx.drawSquare(dst, x * s, y * s, trunc64(2.4 * size));
  ++DrawCounters().portal;
}

base::Status InitAccretionDiskShader() { return load<AccretionDiskShader, 5>("accretion_disk.glsl", "accretion_disk"); }
base::Status InitChaosPulseShader() { return load<ChaosPulseShader, 9>("chaos_pulse.glsl", "chaos_pulse"); }
base::Status InitDaCapoShader() { return load<DaCapoShader, 9>("dacapo.glsl", "dacapo"); }
base::Status InitFermataShader() { return load<FermataShader, 8>("fermata.glsl", "fermata"); }
base::Status InitPlasmaChargeShader() { return load<PlasmaChargeShader, 9>("plasma_charge.glsl", "plasma_charge"); }
base::Status InitHairShader() { return load<HairShader, 22>("hair.glsl", "hair"); }

base::Status InitPortalShader() {
  auto shader = ParseEffect({"portal.glsl"});
  if (!shader) return std::unexpected(shader.error());
  if (const int64_t got = (*shader)->UniformDwordCount(); got != 9) {
    LQ_LOG("Warning: portal shader uniform count mismatch: got {}, want {}", got, 9);
    return {};
  }
  if (base::Status built = AwaitEffectBuilt(**shader); !built) return std::unexpected(built.error());
  EffectSlot<PortalShaderManager>() = std::make_unique<PortalShaderManager>(PortalShaderManager{RectEffect<9>(std::move(*shader))});
  return {};
}

AccretionDiskShader* AccretionDisk() { return EffectSlot<AccretionDiskShader>().get(); }
ChaosPulseShader* ChaosPulse() { return EffectSlot<ChaosPulseShader>().get(); }
DaCapoShader* DaCapo() { return EffectSlot<DaCapoShader>().get(); }
FermataShader* Fermata() { return EffectSlot<FermataShader>().get(); }
PlasmaChargeShader* PlasmaCharge() { return EffectSlot<PlasmaChargeShader>().get(); }
PortalShaderManager* Portal() { return EffectSlot<PortalShaderManager>().get(); }
HairShader* Hair() { return EffectSlot<HairShader>().get(); }

}  // namespace lq::shapes

namespace lq::shapes {

void ClearRectEffect(std::string_view name) {
  if (name == "AccretionDisk") EffectSlot<AccretionDiskShader>().reset();
  if (name == "ChaosPulse") EffectSlot<ChaosPulseShader>().reset();
  if (name == "DaCapo") EffectSlot<DaCapoShader>().reset();
  if (name == "Fermata") EffectSlot<FermataShader>().reset();
  if (name == "PlasmaCharge") EffectSlot<PlasmaChargeShader>().reset();
  if (name == "Portal") EffectSlot<PortalShaderManager>().reset();
  if (name == "Hair") EffectSlot<HairShader>().reset();
}

}  // namespace lq::shapes
