// The evolution records that the profile stores: rewards waiting to be
// placed and the named loadouts of equipped paths.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "base/json/bind.h"

namespace lq::data {

// Names one synergy evolution path.
using EvolutionPathID = std::string;

// An evolution path earned by a synergy's top level, waiting to be placed
// into a loadout; the hub prepares it once and records the loadout's state
// at that moment.
struct EvolutionReward {
  std::string SynergyID;
  EvolutionPathID PathID;
  bool Prepared = false;
  bool Equipped = false;      // placed into the active loadout, or already there
  std::int64_t Used = 0;      // capacity in use when prepared
  std::int64_t Capacity = 0;  // total capacity when prepared
  std::int64_t Shortfall = 0; // capacity missing when the path did not fit

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("synergy_id", self.SynergyID);
    f("path_id", self.PathID);
    f("prepared", self.Prepared, base::json::kOmitEmpty);
    f("equipped", self.Equipped, base::json::kOmitEmpty);
    f("used", self.Used, base::json::kOmitEmpty);
    f("capacity", self.Capacity, base::json::kOmitEmpty);
    f("shortfall", self.Shortfall, base::json::kOmitEmpty);
  }

  friend bool operator==(const EvolutionReward&, const EvolutionReward&) = default;
};

// A named set of equipped evolution paths.
struct Loadout {
  std::string Name;
  // Absent when the loadout has never held a path.
  std::optional<std::vector<EvolutionPathID>> EquippedPaths;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("name", self.Name);
    f("equipped_paths", self.EquippedPaths, base::json::kOmitEmpty);
  }

  friend bool operator==(const Loadout&, const Loadout&) = default;
};

}  // namespace lq::data
