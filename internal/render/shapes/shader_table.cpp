#include "internal/render/shapes/shader_table.h"

#include <algorithm>
#include <array>
#include <functional>

#include "base/log.h"
#include "engine/image.h"
#include "internal/render/shapes/beams.h"
#include "internal/render/shapes/enemy_liquid.h"
#include "internal/render/shapes/impact_effects.h"
#include "internal/render/shapes/instanced_effects.h"
#include "internal/render/shapes/lane_sdf.h"
#include "internal/render/shapes/level_end.h"
#include "internal/render/shapes/rect_effects.h"
#include "internal/render/shapes/status_effects.h"

namespace lq::shapes {
namespace {

struct Row {
  std::string_view name;
  base::Status (*init)();
  void (*clear)();
};

// Start-up bakes the explosions directly, so its entry has nothing left to
// compile; the other effects of the table (tesla bolt, tower aura,
// wireframes, water, waveform) are not carried by this build.
base::Status noDeferredExplosion() { return {}; }
void nothing() {}

const std::array<Row, 21>& table() {
  static const std::array<Row, 21> rows = {{
      {"AccretionDisk", InitAccretionDiskShader, [] { ClearRectEffect("AccretionDisk"); }},
      {"Aura", InitAuraShader, ClearAura},
      {"BlastOrb", InitBlastOrbShader, ClearBlastOrb},
      {"ChaosPulse", InitChaosPulseShader, [] { ClearRectEffect("ChaosPulse"); }},
      {"DaCapo", InitDaCapoShader, [] { ClearRectEffect("DaCapo"); }},
      {"EnemyLiquid", InitEnemyLiquidShader, ClearEnemyLiquid},
      {"EnergyBeam", InitEnergyBeamShader, [] { ClearBeam("EnergyBeam"); }},
      {"ExplosionBake", noDeferredExplosion, nothing},
      {"Fermata", InitFermataShader, [] { ClearRectEffect("Fermata"); }},
      {"FortissimoBatched", InitFortissimoShader, ClearFortissimo},
      {"FrostBarrier", InitFrostBarrierShader, [] { ClearBeam("FrostBarrier"); }},
      {"Hair", InitHairShader, [] { ClearRectEffect("Hair"); }},
      {"LaneSDF", InitLaneSDFShader, ClearLaneSDF},
      {"LevelEnd", InitLevelEndShader, ClearLevelEndProgram},
      {"PhaseDisrupt", InitPhaseDisruptShader, [] { ClearBeam("PhaseDisrupt"); }},
      {"PlasmaCharge", InitPlasmaChargeShader, [] { ClearRectEffect("PlasmaCharge"); }},
      {"Portal", InitPortalShader, [] { ClearRectEffect("Portal"); }},
      {"PulseOrb", InitPulseOrbShader, ClearPulseOrb},
      {"Shockwave", InitShockwaveShader, ClearShockwave},
      {"StatusEffect", InitStatusEffectShader, ClearStatusEffects},
      {"ToxicPool", InitToxicPoolShader, ClearToxicPool},
  }};
  return rows;
}

}  // namespace

void InitAllGameShaders() {
  for (const Row& row : table()) {
    if (base::Status st = row.init(); !st) LQ_LOG("Warning: could not init {} shader: {}", row.name, st.error().Text());
  }
}

std::vector<std::string_view> ShaderTableNames() {
  std::vector<std::string_view> names;
  for (const Row& row : table()) names.push_back(row.name);
  return names;
}

void ClearEffectForTest(std::string_view name) {
  for (const Row& row : table()) {
    if (row.name == name) row.clear();
  }
}

std::vector<engine::Shader*> collectShaders() {
  std::vector<engine::Shader*> out;
  auto add = [&](engine::Shader* s) {
    if (s != nullptr) out.push_back(s);
  };
  if (AuraShader* a = Aura()) {
    add(a->Shader());
    add(a->BatchShader());
  }
  if (BlastOrbShader* b = BlastOrb()) {
    add(b->Shader());
    add(b->BatchShader());
  }
  if (FortissimoShader* f = Fortissimo()) add(f->Shader());
  if (PulseOrbShader* e = PulseOrb()) add(e->Shader());
  if (ShockwaveShader* e = Shockwave()) add(e->Shader());
  if (ToxicPoolShader* e = ToxicPool()) add(e->Shader());
  if (StatusEffectShader* e = StatusEffects()) add(e->Shader());
  if (AccretionDiskShader* e = AccretionDisk()) add(e->fx.shader());
  if (ChaosPulseShader* e = ChaosPulse()) add(e->fx.shader());
  if (DaCapoShader* e = DaCapo()) add(e->fx.shader());
  if (FermataShader* e = Fermata()) add(e->fx.shader());
  if (PlasmaChargeShader* e = PlasmaCharge()) add(e->fx.shader());
  if (PortalShaderManager* e = Portal()) add(e->fx.shader());
  if (HairShader* e = Hair()) add(e->fx.shader());
  if (EnergyBeamShader* e = EnergyBeam()) add(e->fx.shader());
  if (PhaseDisruptShader* e = PhaseDisrupt()) add(e->fx.shader());
  if (FrostBarrierShader* e = FrostBarrier()) add(e->fx.shader());
  if (EnemyLiquidBatch* e = EnemyLiquid()) add(e->Shader());
  if (LaneSDFRenderer* e = LaneSDF()) add(e->Shader());
  add(LevelEndProgram());
  return out;
}

std::int64_t LargestShaderUniformWords() {
  std::int64_t words = 0;
  for (engine::Shader* s : collectShaders()) words = std::max(words, s->UniformDwordCount());
  return words;
}

void WarmUpShaders() {
  const std::vector<engine::Shader*> shaders = collectShaders();
  if (shaders.empty()) return;
  auto scratch = engine::NewImage(4, 4);
  std::vector<uint32_t> zeros(256, 0);
  engine::DrawRectShaderRawOptions o;
  for (engine::Shader* s : shaders) {
    o.RawUniforms = zeros.data();
    o.DwordCount = s->UniformDwordCount();
    scratch->DrawRectShaderRaw(4, 4, s, &o);
  }
  scratch->Deallocate();
}

}  // namespace lq::shapes
