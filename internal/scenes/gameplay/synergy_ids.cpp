#include "internal/scenes/gameplay/synergy_ids.h"

#include "internal/data/synergies.h"
#include "internal/scenes/gameplay/synergy_capacity.h"

namespace lq::gameplay {
namespace {

std::size_t indexOf(std::string_view id) { return synergyIndexOf(data::GetSynergyByID(id)); }

synergyIndexTable resolve() {
  return {
      .air_superiority = indexOf("air_superiority"),
      .chain_reaction = indexOf("chain_reaction"),
      .chaos_engine = indexOf("chaos_engine"),
      .contamination_zone = indexOf("contamination_zone"),
      .convergence_beam = indexOf("convergence_beam"),
      .dead_zone = indexOf("dead_zone"),
      .extinction_event = indexOf("extinction_event"),
      .frozen_prism = indexOf("frozen_prism"),
      .frozen_symphony = indexOf("frozen_symphony"),
      .hivemind = indexOf("hivemind"),
      .perpetual_engine = indexOf("perpetual_engine"),
      .prismatic_barrage = indexOf("prismatic_barrage"),
      .shrapnel_storm = indexOf("shrapnel_storm"),
      .siege_battery = indexOf("siege_battery"),
      .thermal_cascade = indexOf("thermal_cascade"),
      .toxic_refraction = indexOf("toxic_refraction"),
  };
}

}  // namespace

const synergyIndexTable& synergyIDs() {
  static const synergyIndexTable table = resolve();
  return table;
}

}  // namespace lq::gameplay
