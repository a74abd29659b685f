#include "internal/render/shapes/instanced_effects.h"

#include <climits>
#include <cmath>

#include "internal/gscale/gscale.h"
#include "internal/render/shapes/draw_counters.h"
#include "internal/render/shapes/effect_loader.h"
#include "internal/render/shapes/effect_slot.h"

namespace lq::shapes {
namespace {

int64_t trunc64(double v) { return std::isfinite(v) ? static_cast<int64_t>(v) : 0; }

// One instance: a square of side trunc(k·R + pad·scale) centred on the
// scaled point, its vertex colour carrying centre, radius and the fourth
// value; none when the side is below the minimum.
void addInstance(ShaderBatch& batch, double x, double y, double radius, double k, double pad, int64_t minSide,
                 float fourth) {
  const double s = gscale::LayoutScale();
  const double cx = x * s, cy = y * s, r = radius * s;
  const int64_t side = trunc64(k * r + pad * s);
  if (side < minSide) return;
  const double half = static_cast<double>(side) / 2;
  batch.AddQuad(cx - half, cy - half, side, side, static_cast<float>(cx), static_cast<float>(cy),
                static_cast<float>(r), fourth);
}

}  // namespace

AuraShader::AuraShader(std::unique_ptr<engine::Shader> single, std::unique_ptr<engine::Shader> batched)
    : single_(std::move(single)), batched_(std::move(batched)), batch_(batched_.get(), 1) {}

void AuraShader::AddToBatch(double x, double y, double radius, int64_t auraType) {
  addInstance(batch_, x, y, radius, 2, 12, INT64_MIN, static_cast<float>(auraType));
}

void AuraShader::DrawBatch(engine::Image* dst, double time) {
  if (batch_.Len() == 0) return;
  time_ = static_cast<float>(time);
  batch_.Draw(dst, &time_);
  ++DrawCounters().aura;
}

BlastOrbShader::BlastOrbShader(std::unique_ptr<engine::Shader> single, std::unique_ptr<engine::Shader> batched)
    : single_(std::move(single)), batched_(std::move(batched)), batch_(batched_.get(), 1) {}

void BlastOrbShader::DrawBlastOrb(engine::Image* dst, double x, double y, double radius, double time) {
  const double s = gscale::LayoutScale();
  const double r = radius * s;
  const int64_t side = trunc64(3 * r + 4 * s);
  if (side < 4) return;
  single_.u = {static_cast<float>(time), static_cast<float>(x * s), static_cast<float>(y * s), static_cast<float>(r)};
  single_.drawSquare(dst, x * s, y * s, side);
  ++DrawCounters().blastOrb;
}

void BlastOrbShader::AddToBatch(double x, double y, double radius) { addInstance(batch_, x, y, radius, 3, 4, 4, 1.0f); }

void BlastOrbShader::DrawBatch(engine::Image* dst, double time) {
  if (batch_.Len() == 0) return;
  time_ = static_cast<float>(time);
  batch_.Draw(dst, &time_);
  ++DrawCounters().blastOrb;
}

PulseOrbShader::PulseOrbShader(std::unique_ptr<engine::Shader> batched)
    : shader_(std::move(batched)), batch_(shader_.get(), 1) {}

void PulseOrbShader::AddToBatch(double x, double y, double radius) { addInstance(batch_, x, y, radius, 3, 4, 4, 1.0f); }

void PulseOrbShader::DrawBatch(engine::Image* dst, double time) {
  if (batch_.Len() == 0) return;
  time_ = static_cast<float>(time);
  batch_.Draw(dst, &time_);
  ++DrawCounters().effects;
}

FortissimoShader::FortissimoShader(std::unique_ptr<engine::Shader> batched)
    : shader_(std::move(batched)), batch_(shader_.get(), 33) {}

void FortissimoShader::AddTowerToBatch(double x, double y, double radius) {
  addInstance(batch_, x, y, radius, 2, 6, 4, 1.0f);
}

void FortissimoShader::DrawBatch(engine::Image* dst, double time) {
  if (batch_.Len() == 0) return;
  uniforms_[0] = static_cast<float>(time);
  std::copy(cachedSpectrum_.begin(), cachedSpectrum_.end(), uniforms_.begin() + 1);
  batch_.Draw(dst, uniforms_.data());
  ++DrawCounters().effects;
}

namespace {

// Both programs are checked against their records before either is built.
base::Result<std::pair<std::unique_ptr<engine::Shader>, std::unique_ptr<engine::Shader>>> loadPair(
    std::string_view body, std::string_view single, std::string_view singleTag, int64_t singleWords,
    std::string_view batched, std::string_view batchedTag) {
  auto one = ParseEffect({body, single});
  if (!one) return std::unexpected(one.error());
  auto two = ParseEffect({body, batched});
  if (!two) return std::unexpected(two.error());
  CheckEffectWords(**one, singleTag, singleWords);
  CheckEffectWords(**two, batchedTag, 1);
  for (engine::Shader* s : {one->get(), two->get()}) {
    if (base::Status built = AwaitEffectBuilt(*s); !built) return std::unexpected(built.error());
  }
  return std::pair{std::move(*one), std::move(*two)};
}

}  // namespace

base::Status InitAuraShader() {
  auto pair = loadPair("aura_body.glsl", "aura.glsl", "aura", 8, "aura_batched.glsl", "aura_batched");
  if (!pair) return std::unexpected(pair.error());
  EffectSlot<AuraShader>() = std::make_unique<AuraShader>(std::move(pair->first), std::move(pair->second));
  return {};
}

base::Status InitBlastOrbShader() {
  auto pair = loadPair("blast_orb_body.glsl", "blast_orb.glsl", "blast_orb", 4, "blast_orb_batched.glsl",
                       "blast_orb_batched");
  if (!pair) return std::unexpected(pair.error());
  EffectSlot<BlastOrbShader>() = std::make_unique<BlastOrbShader>(std::move(pair->first), std::move(pair->second));
  return {};
}

base::Status InitFortissimoShader() {
  auto batched = LoadEffect({"fortissimo_batched.glsl"}, "fortissimo_batched", 33);
  if (!batched) return std::unexpected(batched.error());
  EffectSlot<FortissimoShader>() = std::make_unique<FortissimoShader>(std::move(*batched));
  return {};
}

base::Status InitPulseOrbShader() {
  auto batched = LoadEffect({"pulse_orb_batched.glsl"}, "pulse_orb_batched", 1);
  if (!batched) return std::unexpected(batched.error());
  EffectSlot<PulseOrbShader>() = std::make_unique<PulseOrbShader>(std::move(*batched));
  return {};
}

AuraShader* Aura() { return EffectSlot<AuraShader>().get(); }
BlastOrbShader* BlastOrb() { return EffectSlot<BlastOrbShader>().get(); }
FortissimoShader* Fortissimo() { return EffectSlot<FortissimoShader>().get(); }
PulseOrbShader* PulseOrb() { return EffectSlot<PulseOrbShader>().get(); }
void ClearAura() { EffectSlot<AuraShader>().reset(); }
void ClearBlastOrb() { EffectSlot<BlastOrbShader>().reset(); }
void ClearFortissimo() { EffectSlot<FortissimoShader>().reset(); }
void ClearPulseOrb() { EffectSlot<PulseOrbShader>().reset(); }

}  // namespace lq::shapes
