// The plus form's static effects: while a plus record is applied, each
// member gets the plus fields its synergy and type call for. The tower and
// shot behaviours read them; every rebuild clears and sets them again.
#include <algorithm>

#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {

void Scene::applySynergyPlusEffects(Tower& t, const data::SynergyDef& def, const ActiveSynergy& r) {
  if (!r.IsPlus || t.Def == nullptr) return;
  const std::string_view id = def.ID;
  const std::string_view type = t.Def->ID;
  auto is = [&](std::string_view a, std::string_view b = {}) { return type == a || (!b.empty() && type == b); };
  if (id == "killzone" && is("rapid")) {
    t.SynergyPlusKillzone = true;
  } else if (id == "overwatch" && is("beam", "sniper")) {
    t.SynergyPlusOverwatch = true;
  } else if (id == "hunter_killer" && is("sniper")) {
    t.SynergyPlusHunterKillerCrit = true;
  } else if (id == "downbeat_surge" && is("pulse")) {
    t.SynergyPlusDownbeatFreeShot = true;
  } else if (id == "graviton_nexus" && is("gravity")) {
    t.SynergyPlusGravityBoost = 0.3;
  } else if (id == "air_superiority" && is("missile", "sniper")) {
    t.SynergyPlusFlyingDmgBoost = 0.3;
  } else if (id == "perfect_harmony" && is("sniper", "hero_staccato")) {
    t.SynergyPlusCritChain = true;
  } else if (id == "resonance_field" && is("pulse")) {
    t.SynergyPlusResonance = true;
  } else if (id == "barrage_protocol" && is("pulse")) {
    t.SynergyPlusBarrageInterval = 3;
  } else if (id == "targeting_matrix" && is("pulse")) {
    t.SynergyPlusPaintTargets = true;
  } else if (id == "signal_amplifier" && is("nexus")) {
    const auto pulses = std::count_if(r.Towers.begin(), r.Towers.end(),
                                      [](const Tower* m) { return m->Def != nullptr && m->Def->ID == "pulse"; });
    if (pulses > 0) t.SynergyRangeMult *= 1 + 0.15 * static_cast<double>(pulses);
  } else if (id == "syncopated_storm" && is("tesla")) {
    t.SynergyPulseChainBonus = 2;
  } else if (id == "prismatic_barrage" && is("splash")) {
    t.SynergyPrismMiniExplosions = 4;
  } else if (id == "amplification_grid" && is("beam")) {
    t.SynergyPlusBeamRampBoost = 0.25;
  } else if (id == "corrosion_protocol" && is("rapid")) {
    t.SynergyArmorShred *= 2;
  } else if (id == "disruption_cascade" && is("tesla")) {
    t.SynergyChainPoisonPlus = true;
  } else if (id == "harmonic_precision" && is("sniper")) {
    t.SynergyPulseCritBonus = 0.25;
  } else if (id == "focused_devastation" && is("sniper")) {
    t.SynergyPlusPrismIlluminate = true;
  } else if (id == "fire_control_network" && is("missile", "beam")) {
    t.SynergyDamageMult *= 1.15;
  }
}

}  // namespace lq::gameplay
