// Command Suites: the progression track a player brings into a two-seat
// co-op operation. Each of the five belongs to one hero and fixes what its
// seat may field: a rank-one kit, fifteen ranks of unlock packages and one
// variation for a recommissioned suite. Every lookup hands out copies.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"
#include "internal/data/contract_json.h"
#include "internal/data/star_upgrades.h"

namespace lq::data {

using CoopCommandSuiteID = std::string;
using CoopUnlockPackageID = std::string;  // "adagio-r07"
using CoopVariationID = std::string;
using CoopUnlockKind = std::string;
using CoopCapability = std::string;

// The capabilities every rank-one kit must cover, in their standard order.
inline constexpr std::array<std::string_view, 8> CoopStandardCapabilities = {
    "air", "armor", "control", "duet_setup", "duet_response", "handoff", "resonance", "unison"};

struct CoopUnlockPackage {
  CoopUnlockPackageID ID;
  CoopUnlockKind Kind;
  std::string Name;
  std::string Description;
  std::vector<std::string> TowerUnlocks;
  std::vector<ARIAAbilityType> ARIAUnlocks;
  std::vector<std::string> LinkModifierIDs;
  std::string ModifierID;        // how the co-op runtime recognises the package
  std::int64_t LoadoutSlots = 0; // non-zero: the regular tower slots from this rank on
  std::int64_t PowerBudgetBPS = 0;
  bool VisibleChange = false;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("ID", self.ID);
    f("Kind", self.Kind);
    f("Name", self.Name);
    f("Description", self.Description);
    NullWhenEmpty towers{self.TowerUnlocks};
    f("TowerUnlocks", towers);
    NullWhenEmpty aria{self.ARIAUnlocks};
    f("ARIAUnlocks", aria);
    NullWhenEmpty links{self.LinkModifierIDs};
    f("LinkModifierIDs", links);
    f("ModifierID", self.ModifierID);
    f("LoadoutSlots", self.LoadoutSlots);
    f("PowerBudgetBPS", self.PowerBudgetBPS);
    f("VisibleChange", self.VisibleChange);
  }
};

struct CoopCommandRankDef {
  std::int64_t Rank = 0;
  std::int64_t RequiredXP = 0;
  CoopUnlockPackage Package;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("Rank", self.Rank);
    f("RequiredXP", self.RequiredXP);
    f("Package", self.Package);
  }
};

struct CoopVariationDef {
  CoopVariationID ID;
  CoopCommandSuiteID SuiteID;
  std::int64_t RecommissionRequired = 0;
  std::string Name;
  std::string Advantage;
  std::string Drawback;
  std::string ModifierID;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("ID", self.ID);
    f("SuiteID", self.SuiteID);
    f("RecommissionRequired", self.RecommissionRequired);
    f("Name", self.Name);
    f("Advantage", self.Advantage);
    f("Drawback", self.Drawback);
    f("ModifierID", self.ModifierID);
  }
};

struct CoopCommandDef {
  std::uint16_t Version = 0;
  CoopCommandSuiteID ID;
  std::string HeroID;
  std::string Name;
  std::string Identity;
  std::string BasePassive;
  std::array<std::string, 4> RankOneRoster;
  std::array<ARIAAbilityType, 2> RankOneARIA{};
  std::vector<std::string> RosterSpine;
  std::vector<CoopCapability> CoreCapabilities;
  std::array<CoopCommandRankDef, 15> Ranks;  // position i holds rank i + 1
  std::vector<CoopVariationDef> Variations;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("Version", self.Version);
    f("ID", self.ID);
    f("HeroID", self.HeroID);
    f("Name", self.Name);
    f("Identity", self.Identity);
    f("BasePassive", self.BasePassive);
    f("RankOneRoster", self.RankOneRoster);
    f("RankOneARIA", self.RankOneARIA);
    NullWhenEmpty spine{self.RosterSpine};
    f("RosterSpine", spine);
    NullWhenEmpty capabilities{self.CoreCapabilities};
    f("CoreCapabilities", capabilities);
    f("Ranks", self.Ranks);
    NullWhenEmpty variations{self.Variations};
    f("Variations", variations);
  }
};

// The five suite IDs in suite order.
std::vector<CoopCommandSuiteID> AllCoopCommandSuiteIDs();

// A copy of the suite, or nothing for an unknown ID.
std::optional<CoopCommandDef> GetCoopCommandDef(std::string_view id);

// Copies of all five suites in suite order.
std::vector<CoopCommandDef> AllCoopCommandDefs();

// The suite of a hero tower.
std::optional<CoopCommandSuiteID> CoopCommandSuiteForHero(std::string_view hero);

// What a suite has unlocked at a rank (clamped to 1..15); nothing for an
// unknown suite.
std::optional<std::vector<CoopUnlockPackage>> CoopCommandUnlockedPackages(std::string_view id, std::int64_t rank);
std::optional<std::vector<std::string>> CoopCommandUnlockedTowers(std::string_view id, std::int64_t rank);
std::optional<std::vector<ARIAAbilityType>> CoopCommandUnlockedARIA(std::string_view id, std::int64_t rank);

// Regular tower slots at a rank: 3, 4 from rank 4, 5 from rank 10.
std::int64_t CoopCommandLoadoutSlots(std::int64_t rank);

std::optional<CoopVariationDef> GetCoopVariation(std::string_view id);

// Whether the rank-one kit covers and claims every standard capability; the
// first failure, or success. A null suite fails.
base::Status ValidateCoopRankOneCapabilities(const CoopCommandDef* def);
// The whole record: identity, version and hero, the rank-one kit, the fifteen
// ranks, the total power budget and the variations; the first failure.
base::Status ValidateCoopCommandDef(const CoopCommandDef* def);
bool CoopVariationUnlocked(std::string_view id, std::int64_t recommissions);

}  // namespace lq::data
