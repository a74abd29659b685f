// Evolution paths: every synergy's two permanent upgrades, A and B, that the
// player equips with evolution points once the synergy reaches level 10;
// and the records the profile keeps of them: rewards waiting to be placed and
// the named loadouts of equipped paths.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json/bind.h"

namespace lq::data {

// Names one synergy evolution path: the synergy's ID and "_a" or "_b".
using EvolutionPathID = std::string;
// "A" or "B".
using EvolutionPathLetter = std::string;

struct EvolutionPath {
  EvolutionPathID ID;
  std::string SynergyID;
  EvolutionPathLetter PathLetter;
  std::string Name;  // not unique: two pairs of paths share a name
  std::string Description;
  std::int64_t Cost = 0;  // evolution points taken while equipped

  // Peers compare this form: the field names as keys, in field order.
  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("ID", self.ID);
    f("SynergyID", self.SynergyID);
    f("PathLetter", self.PathLetter);
    f("Name", self.Name);
    f("Description", self.Description);
    f("Cost", self.Cost);
  }
};

// The level a synergy must reach before its paths can be equipped.
inline constexpr std::int64_t EvolutionUnlockLevel = 10;

using EvolutionPathRegistry = std::map<EvolutionPathID, std::unique_ptr<const EvolutionPath>, std::less<>>;

// Every registered path by ID. Empty until start-up fills it; its order is
// nobody's business.
const EvolutionPathRegistry& EvolutionPaths();

// The registered path with this ID, or nullptr.
const EvolutionPath* GetEvolutionPath(std::string_view id);

// Start-up only: enters one path. A second path under the same ID is a broken
// build and stops the program.
void registerEvolutionPath(EvolutionPath path);

// Enters the 100 authored paths. Start-up calls it once.
void RegisterEvolutionPaths();

// The paths of one synergy, A before B; empty for an ID with no paths.
std::vector<const EvolutionPath*> EvolutionPathsForSynergy(std::string_view synergyID);

// Whether a synergy at this level may equip its paths.
constexpr bool IsEvolutionUnlocked(std::int64_t level) { return level >= EvolutionUnlockLevel; }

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
