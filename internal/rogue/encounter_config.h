// What a roguelike run hands the encounter it starts. So far it carries what
// the encounter's tower price reads: the anomalies rolled onto the map node
// and the ascension level's cost factor.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace lq::rogue {

// "credit_siphon", "surge_pricing", "salvage_tariff", "cooldown_debt",
// "manual_override" or "emp_lattice".
using AnomalyID = std::string;

struct AnomalyInstance {
  AnomalyID ID;
  double Intensity = 0;
};

struct AscensionMods {
  double TowerCostMult = 1;
};

struct RogueEncounterConfig {
  std::vector<AnomalyInstance> Anomalies;
  std::optional<rogue::AscensionMods> AscensionMods;  // absent below the first ascension
};

}  // namespace lq::rogue
