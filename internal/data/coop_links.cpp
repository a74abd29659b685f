#include "internal/data/coop_links.h"

namespace lq::data {

std::vector<CoopLinkDef> AllCoopLinkDefs() {
  return {
      {"spotter_relay", "Spotter Relay", "drone", "sentinel", 230, 800, 0, 0, 20000,
       "Drone reconnaissance feeds a partner Sentinel's firing solution."},
      {"cadence_bus", "Cadence Bus", "tempo", "pulse", 240, 0, 900, 0, 20000,
       "A partner Pulse network rides Tempo's shared clock."},
      {"intercept_bus", "Intercept Bus", "sentinel", "missile", 250, 500, 0, 500, 20000,
       "A partner Sentinel supplies long-range tracks to a Missile network."},
      {"mirror_well", "Mirror Well", "gravity", "gravity", 235, 0, 500, 700, 20000,
       "Opposing Gravity Wells braid into one cross-owner control field."},
  };
}

}  // namespace lq::data
