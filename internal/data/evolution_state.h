// What the evolution rules answer about a setup of equipped paths: its state
// (which stored paths are usable, which are dormant, what they cost against
// the capacity) and the result of a proposed change.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "internal/data/evolution_paths.h"

namespace lq::data {

struct EvolutionState {
  std::int64_t ActiveSetup = 0;                 // the index asked for, also when out of range
  std::vector<const EvolutionPath*> Equipped;   // usable paths, stored order, each once
  std::vector<EvolutionPathID> StoredIDs;       // the stored list as it is
  std::vector<EvolutionPathID> UnsupportedIDs;  // unknown to the path table
  std::vector<EvolutionPathID> LockedIDs;       // synergy below level 10
  std::int64_t Used = 0;
  std::int64_t Capacity = 0;
  std::int64_t Available = 0;  // capacity left, never below 0
  bool OverBudget = false;
};

struct EvolutionChangeResult {
  bool OK = false;
  std::string Reason;  // empty when accepted
  std::int64_t Used = 0;
  std::int64_t Capacity = 0;
  std::int64_t Shortfall = 0;

  friend bool operator==(const EvolutionChangeResult&, const EvolutionChangeResult&) = default;
};

}  // namespace lq::data
