// Whether a Command Suite is fit to be fielded: its rank-one kit covers every
// standard capability it claims, and the fifteen ranks, power budget and
// variations are well formed. Peers' claimed suites are checked this way.
#include <algorithm>
#include <set>
#include <string_view>

#include "base/quote.h"
#include "internal/data/coop_commands.h"
#include "internal/data/coop_progression.h"
#include "internal/data/hero_towers.h"
#include "internal/data/towers.h"

namespace lq::data {
namespace {

using Provided = std::set<std::string_view, std::less<>>;

// The regular towers that cover each field capability.
struct FieldCoverage {
  std::string_view capability;
  std::array<std::string_view, 6> towers;
};
constexpr std::array<FieldCoverage, 3> kFieldCoverage = {{
    {"air", {"sniper", "missile", "disruptor", "drone", "sentinel"}},
    {"armor", {"beam", "sniper", "disruptor", "poison", "sentinel", "gravity"}},
    {"control", {"slowing", "gravity", "disruptor", "sentinel"}},
}};

// Which partner capabilities each ZAVO ability (1 to 6) covers.
struct DuetCoverage {
  bool setup;
  bool response;
};
constexpr std::array<DuetCoverage, 7> kDuetCoverage = {{
    {false, false},  // none
    {true, false},   // Da Capo
    {false, true},   // Dissonance
    {true, false},   // Fortissimo
    {true, true},    // Reprise
    {true, true},    // Fermata
    {false, true},   // Sforzando
}};

constexpr std::int64_t kMinPowerBudgetBPS = 2500;
constexpr std::int64_t kMaxPowerBudgetBPS = 3500;

bool regularTower(std::string_view id) { return !id.empty() && GetTower(id) != nullptr && !IsHeroTower(id); }

std::string q(std::string_view text) { return base::Quote(text); }

// Whether entry i of a list already stood at an earlier position.
template <class List>
bool seenBefore(const List& list, std::size_t i) {
  const auto end = list.begin() + static_cast<std::ptrdiff_t>(i);
  return std::find(list.begin(), end, list[i]) != end;
}

}  // namespace

base::Status ValidateCoopRankOneCapabilities(const CoopCommandDef* def) {
  if (def == nullptr) return base::Fail("nil Command Suite");
  const std::string suite = q(def->ID);
  Provided provided = {"handoff", "resonance", "unison"};
  for (std::size_t i = 0; i < def->RankOneRoster.size(); ++i) {
    const std::string& tower = def->RankOneRoster[i];
    if (!regularTower(tower)) return base::Failf("suite {} has invalid rank-1 tower {}", suite, q(tower));
    if (seenBefore(def->RankOneRoster, i)) {
      return base::Failf("suite {} repeats rank-1 tower {}", suite, q(tower));
    }
    for (const FieldCoverage& row : kFieldCoverage) {
      if (std::find(row.towers.begin(), row.towers.end(), tower) != row.towers.end()) provided.insert(row.capability);
    }
  }
  for (std::size_t i = 0; i < def->RankOneARIA.size(); ++i) {
    const ARIAAbilityType ability = def->RankOneARIA[i];
    if (ability < ARIADaCapo || ability > ARIASforzando) {
      return base::Failf("suite {} has invalid rank-1 ZAVO ability {}", suite, ability);
    }
    if (seenBefore(def->RankOneARIA, i)) {
      return base::Failf("suite {} repeats rank-1 ZAVO ability {}", suite, ability);
    }
    const DuetCoverage& duet = kDuetCoverage[static_cast<std::size_t>(ability)];
    if (duet.setup) provided.insert("duet_setup");
    if (duet.response) provided.insert("duet_response");
  }
  const Provided claimed(def->CoreCapabilities.begin(), def->CoreCapabilities.end());
  for (std::string_view capability : CoopStandardCapabilities) {
    if (!provided.contains(capability)) {
      return base::Failf("suite {} cannot provide rank-1 capability {}", suite, q(capability));
    }
    if (!claimed.contains(capability)) {
      return base::Failf("suite {} omits claimed rank-1 capability {}", suite, q(capability));
    }
  }
  return {};
}

base::Status ValidateCoopCommandDef(const CoopCommandDef* def) {
  if (def == nullptr || def->ID.empty() || def->HeroID.empty() || def->Name.empty() || def->Identity.empty() ||
      def->BasePassive.empty()) {
    return base::Fail("incomplete Command Suite definition");
  }
  const std::string suite = q(def->ID);
  if (def->Version != 2 || !IsHeroTower(def->HeroID)) {
    return base::Failf("suite {} has invalid version or hero", suite);
  }
  if (base::Status kit = ValidateCoopRankOneCapabilities(def); !kit) return kit;
  std::set<std::string_view, std::less<>> packages;
  std::int64_t budget = 0;
  for (std::size_t i = 0; i < def->Ranks.size(); ++i) {
    const CoopCommandRankDef& rank = def->Ranks[i];
    const std::int64_t r = static_cast<std::int64_t>(i) + 1;
    const CoopUnlockPackage& p = rank.Package;
    if (rank.Rank != r || rank.RequiredXP != CoopCommandXPForRank(r)) {
      return base::Failf("suite {} has invalid rank entry {}", suite, r);
    }
    if (p.ID.empty() || p.Name.empty() || p.Description.empty() || !p.VisibleChange) {
      return base::Failf("suite {} rank {} is not a visible package", suite, r);
    }
    if (!packages.insert(p.ID).second) return base::Failf("suite {} repeats package {}", suite, q(p.ID));
    if (p.LoadoutSlots != 0 && (p.LoadoutSlots < 3 || p.LoadoutSlots > 5)) {
      return base::Failf("suite {} rank {} has invalid loadout capacity", suite, r);
    }
    for (const std::string& tower : p.TowerUnlocks) {
      if (!regularTower(tower)) return base::Failf("suite {} rank {} unlocks invalid tower {}", suite, r, q(tower));
    }
    budget += p.PowerBudgetBPS;
  }
  if (budget < kMinPowerBudgetBPS || budget > kMaxPowerBudgetBPS) {
    return base::Failf("suite {} rank-15 power budget is {} BPS", suite, budget);
  }
  for (const CoopVariationDef& v : def->Variations) {
    if (v.ID.empty() || v.SuiteID != def->ID || v.RecommissionRequired < 1 || v.Name.empty() || v.Advantage.empty() ||
        v.Drawback.empty() || v.ModifierID.empty()) {
      return base::Failf("suite {} has invalid Variation {}", suite, q(v.ID));
    }
  }
  return {};
}

}  // namespace lq::data
