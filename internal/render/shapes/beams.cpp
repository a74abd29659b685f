#include "internal/render/shapes/beams.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "internal/gscale/gscale.h"
#include "internal/render/shapes/draw_counters.h"
#include "internal/render/shapes/effect_loader.h"
#include "internal/render/shapes/effect_slot.h"

namespace lq::shapes {
namespace {

float f32(double v) { return static_cast<float>(v); }
float unit(uint8_t v) { return v / 255.f; }

// A strip from the scaled start along the direction: its length (before
// any cap), width and box margin come from the effect.
struct Strip {
  double sx, sy, c, n, distance;
};

Strip stripOf(double x1, double y1, double x2, double y2) {
  const double s = gscale::LayoutScale();
  const double sx = x1 * s, sy = y1 * s, dx = x2 * s - sx, dy = y2 * s - sy;
  const double distance = std::hypot(dx, dy);
  const double a = std::atan2(dy, dx);
  return {sx, sy, std::cos(a), std::sin(a), distance};
}

// The strip's four corners widened by the margin; empty when degenerate.
StripBox boxOf(const Strip& st, double length, double width, double margin) {
  const double hx = -st.n * width / 2, hy = st.c * width / 2;
  const double ex = st.sx + st.c * length, ey = st.sy + st.n * length;
  const double xs[4] = {st.sx + hx, st.sx - hx, ex + hx, ex - hx};
  const double ys[4] = {st.sy + hy, st.sy - hy, ey + hy, ey - hy};
  const double x0 = *std::min_element(xs, xs + 4) - margin, x1 = *std::max_element(xs, xs + 4) + margin;
  const double y0 = *std::min_element(ys, ys + 4) - margin, y1 = *std::max_element(ys, ys + 4) + margin;
  return {x0, y0, static_cast<int64_t>(x1 - x0), static_cast<int64_t>(y1 - y0)};
}

template <typename T, size_t N>
base::Status load(std::string_view file, std::string_view tag) {
  auto shader = LoadEffect({file}, tag, N);
  if (!shader) return std::unexpected(shader.error());
  EffectSlot<T>() = std::make_unique<T>(T{RectEffect<N>(std::move(*shader)), {}});
  return {};
}

}  // namespace

void EnergyBeamShader::DrawEnergyBeam(engine::Image* dst, double x1, double y1, double x2, double y2, double time,
                                      const EnergyBeamStyle& st) {
  if (st.Progress < 0.01) return;
  const Strip strip = stripOf(x1, y1, x2, y2);
  if (!(strip.distance >= 1)) return;
  const double s = gscale::LayoutScale();
  const double length = std::min(strip.distance + 20 * s, 1024 * s), width = 48 * s;
  const StripBox box = boxOf(strip, length, width, 10 * s);
  if (box.w <= 0 || box.h <= 0) return;
  fx.u = {f32(time),        f32(length),        f32(width),           f32(strip.sx),         f32(strip.sy),
          f32(strip.c),     f32(strip.n),       f32(st.Beams),        f32(st.Energy),        f32(st.Roughness),
          f32(st.Frequency), f32(st.Speed),     f32(st.Thickness),    f32(st.OutlineThickness),
          unit(st.BeamColor.R), unit(st.BeamColor.G), unit(st.BeamColor.B), unit(st.OutlineColor.R),
          unit(st.OutlineColor.G), unit(st.OutlineColor.B), f32(st.Progress)};
  fx.drawRect(dst, box.x, box.y, box.w, box.h);
  lastBox = box;
  ++DrawCounters().effects;
}

void PhaseDisruptShader::DrawPhaseDisrupt(engine::Image* dst, double x1, double y1, double x2, double y2, Color c,
                                          double intensity, double time) {
  const Strip strip = stripOf(x1, y1, x2, y2);
  if (!(strip.distance >= 1)) return;
  const double s = gscale::LayoutScale();
  const double length = strip.distance + 10 * s, width = 60 * s;
  const StripBox box = boxOf(strip, length, width, 8 * s);
  if (box.w <= 0 || box.h <= 0) return;
  fx.u = {f32(time), f32(strip.sx), f32(strip.sy), f32(strip.c), f32(strip.n), f32(length), f32(width),
          unit(c.R), unit(c.G),     unit(c.B),     f32(intensity)};
  fx.drawRect(dst, box.x, box.y, box.w, box.h);
  lastBox = box;
  ++DrawCounters().effects;
}

void FrostBarrierShader::DrawFrostBarrier(engine::Image* dst, double x1, double y1, double x2, double y2, double time,
                                          Color core, Color glow, double alpha, double pulse) {
  if (alpha < 0.01) return;
  const Strip strip = stripOf(x1, y1, x2, y2);
  if (!(strip.distance >= 1)) return;
  const double s = gscale::LayoutScale();
  const double length = std::min(strip.distance + 16 * s, 1024 * s), width = 40 * s;
  const StripBox box = boxOf(strip, length, width, 10 * s);
  if (box.w <= 0 || box.h <= 0) return;
  fx.u = {f32(time),    f32(length),  f32(width),   f32(strip.sx), f32(strip.sy), f32(strip.c), f32(strip.n), unit(core.R),
          unit(core.G), unit(core.B), unit(glow.R), unit(glow.G),  unit(glow.B),  f32(alpha),   f32(pulse)};
  fx.drawRect(dst, box.x, box.y, box.w, box.h);
  lastBox = box;
  ++DrawCounters().effects;
}

base::Status InitEnergyBeamShader() { return load<EnergyBeamShader, 21>("energy_beam.glsl", "energy_beam"); }
base::Status InitPhaseDisruptShader() { return load<PhaseDisruptShader, 11>("phase_disrupt.glsl", "phase_disrupt"); }
base::Status InitFrostBarrierShader() { return load<FrostBarrierShader, 15>("frost_barrier.glsl", "frost_barrier"); }
EnergyBeamShader* EnergyBeam() { return EffectSlot<EnergyBeamShader>().get(); }
PhaseDisruptShader* PhaseDisrupt() { return EffectSlot<PhaseDisruptShader>().get(); }
FrostBarrierShader* FrostBarrier() { return EffectSlot<FrostBarrierShader>().get(); }

void ClearBeam(std::string_view name) {
  if (name == "EnergyBeam") EffectSlot<EnergyBeamShader>().reset();
  if (name == "PhaseDisrupt") EffectSlot<PhaseDisruptShader>().reset();
  if (name == "FrostBarrier") EffectSlot<FrostBarrierShader>().reset();
}

}  // namespace lq::shapes
