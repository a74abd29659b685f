#include "internal/data/evolution_selection.h"

#include <algorithm>
#include <array>
#include <utility>

namespace lq::data {
namespace {

// Path A for the synergies whose first evolution should be their headline
// effect, path B for those where the cheaper utility path teaches better.
const std::array<std::pair<std::string_view, EvolutionRecommendation>, 50> kRecommendations = {{
    {"thermal_cascade", {"thermal_cascade_a"}},
    {"contamination_zone", {"contamination_zone_a"}},
    {"siege_battery", {"siege_battery_a"}},
    {"chain_reaction", {"chain_reaction_a"}},
    {"shrapnel_storm", {"shrapnel_storm_a"}},
    {"killzone", {"killzone_a"}},
    {"overwatch", {"overwatch_a"}},
    {"corrosion_protocol", {"corrosion_protocol_a"}},
    {"air_superiority", {"air_superiority_a"}},
    {"amplification_grid", {"amplification_grid_a"}},
    {"signal_amplifier", {"signal_amplifier_a"}},
    {"cryogenic_lock", {"cryogenic_lock_a"}},
    {"toxic_refraction", {"toxic_refraction_a"}},
    {"downbeat_surge", {"downbeat_surge_a"}},
    {"tempo_network", {"tempo_network_a"}},
    {"shattered_defenses", {"shattered_defenses_a"}},
    {"orbital_strike", {"orbital_strike_a"}},
    {"suppression_barrage", {"suppression_barrage_a"}},
    {"frozen_symphony", {"frozen_symphony_a"}},
    {"conductors_baton", {"conductors_baton_a"}},
    {"resonance_cascade_hero", {"resonance_cascade_hero_a"}},
    {"barrage_protocol", {"barrage_protocol_a"}},
    {"focused_devastation", {"focused_devastation_a"}},
    {"hivemind", {"hivemind_a"}},
    {"execution_protocol", {"execution_protocol_a"}},
    {"convergent_beam", {"convergent_beam_a"}},
    {"perfect_harmony", {"perfect_harmony_a"}},
    {"chaos_engine", {"chaos_engine_a"}},
    {"syncopated_storm", {"syncopated_storm_a"}},
    {"convergence_beam", {"convergence_beam_a"}},
    {"perpetual_engine", {"perpetual_engine_a"}},
    {"rapid_overture", {"rapid_overture_a"}},
    {"glacial_trap", {"glacial_trap_a"}},
    {"execution_suite", {"execution_suite_a"}},
    {"focused_crescendo", {"focused_crescendo_a"}},
    {"prismatic_barrage", {"prismatic_barrage_b"}},
    {"targeting_matrix", {"targeting_matrix_b"}},
    {"fire_control_network", {"fire_control_network_b"}},
    {"gravity_trap", {"gravity_trap_b"}},
    {"frozen_prism", {"frozen_prism_b"}},
    {"harmonic_precision", {"harmonic_precision_b"}},
    {"graviton_nexus", {"graviton_nexus_b"}},
    {"resonance_field", {"resonance_field_b"}},
    {"hunter_killer", {"hunter_killer_b"}},
    {"viral_storm", {"viral_storm_b"}},
    {"disruption_cascade", {"disruption_cascade_b"}},
    {"extinction_event", {"extinction_event_b"}},
    {"dead_zone", {"dead_zone_b"}},
    {"omega_protocol", {"omega_protocol_b"}},
    {"chaos_detonation", {"chaos_detonation_b"}},
}};

}  // namespace

std::optional<EvolutionRecommendation> GetEvolutionRecommendation(std::string_view synergyID) {
  auto it = std::ranges::find(kRecommendations, synergyID, &std::pair<std::string_view, EvolutionRecommendation>::first);
  if (it == kRecommendations.end()) return std::nullopt;
  return it->second;
}

std::int64_t EvolutionRecommendationCount() { return static_cast<std::int64_t>(kRecommendations.size()); }

}  // namespace lq::data
