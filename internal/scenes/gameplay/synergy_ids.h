// The catalogue indices of the synergies whose plus form or evolution paths
// the tick's hooks ask about, resolved once from the catalogue so that no
// hook looks a synergy up by name while the encounter runs.
#pragma once

#include <cstddef>

namespace lq::gameplay {

struct synergyIndexTable {
  std::size_t air_superiority, chain_reaction, chaos_engine, contamination_zone, convergence_beam, dead_zone,
      extinction_event, frozen_prism, frozen_symphony, hivemind, perpetual_engine, prismatic_barrage, shrapnel_storm,
      siege_battery, thermal_cascade, toxic_refraction;
};

// Resolved on first use; a name the catalogue lacks resolves to SynergyCount.
const synergyIndexTable& synergyIDs();

}  // namespace lq::gameplay
