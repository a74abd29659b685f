#include "internal/save/coop_progression.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "internal/data/coop_campaign.h"
#include "internal/data/coop_commands.h"
#include "internal/data/coop_progression.h"
#include "internal/save/applied_results.h"
#include "internal/save/bounded_id.h"
#include "internal/save/profile.h"

namespace lq::save {
namespace {

constexpr std::size_t kRewardIDBytes = 96;
constexpr std::size_t kWeekIDBytes = 32;
constexpr std::size_t kMaxAnomalyClaims = 104;
constexpr std::int64_t kMaxScheduleVersion = 65535;
constexpr std::int64_t kMaxRecommissions = 255;

bool knownSuite(std::string_view id) { return data::GetCoopCommandDef(id).has_value(); }

void keepValidFlags(HashMap<std::string, bool>& flags) {
  absl::erase_if(flags, [](const auto& e) { return !e.second || !validBoundedID(e.first, kRewardIDBytes); });
}

void normalizeOperations(CoopCampaignProgress& c) {
  absl::erase_if(*c.Operations, [](const auto& e) { return e.first < 1 || e.first > data::CoopOperationCount; });
  for (auto& [op, record] : *c.Operations) {
    if (!record) record.emplace();
    if (!record->DifficultyMedals) record->DifficultyMedals.emplace();
    auto& medals = *record->DifficultyMedals;
    absl::erase_if(medals, [](const auto& e) { return e.first < 1 || e.first > 4 || (e.second & 7) == 0; });
    for (auto& [difficulty, mask] : medals) mask &= 7;
  }
}

// The story frontier: the first operation not cleared in story order. In-order
// clears beyond a gap become assisted clears.
void recomputeCoopFrontier(CoopCampaignProgress& c) {
  std::int64_t frontier = 1;
  bool gap = false;
  for (std::int64_t op = 1; op <= data::CoopOperationCount; ++op) {
    auto it = c.Operations->find(op);
    CoopOperationProgress* record = it != c.Operations->end() && it->second ? &*it->second : nullptr;
    const bool inOrder = record != nullptr && record->InOrderClear;
    if (!gap) {
      if (inOrder) {
        frontier = op + 1;
      } else {
        gap = true;
      }
    } else if (inOrder) {
      record->InOrderClear = false;
      record->AssistedClear = true;
    }
  }
  c.NextStoryOperation = frontier;
}

// One claim per schedule version and week at its newest place, tiers merged,
// at most 104, oldest first.
void canonicalCoopAnomalyClaims(List<CoopAnomalyClaim>& claims) {
  if (!claims) return;
  std::vector<CoopAnomalyClaim>& all = *claims;
  std::vector<CoopAnomalyClaim*> kept;  // newest first
  for (std::size_t i = all.size(); i-- > 0;) {
    CoopAnomalyClaim& c = all[i];
    const std::uint8_t mask = c.TierMask & 0x0F;
    if (c.ScheduleVersion < 1 || c.ScheduleVersion > kMaxScheduleVersion || !validBoundedID(c.WeekID, kWeekIDBytes) ||
        mask == 0) {
      continue;
    }
    auto same = std::find_if(kept.begin(), kept.end(), [&](const CoopAnomalyClaim* k) {
      return k->ScheduleVersion == c.ScheduleVersion && k->WeekID == c.WeekID;
    });
    if (same != kept.end()) {
      (*same)->TierMask |= mask;
      continue;
    }
    if (kept.size() == kMaxAnomalyClaims) continue;
    c.TierMask = mask;
    kept.push_back(&c);
  }
  std::vector<CoopAnomalyClaim> out;
  out.reserve(kept.size());
  for (auto it = kept.rbegin(); it != kept.rend(); ++it) out.push_back(std::move(**it));
  all = std::move(out);
}

// Points per Relay option within the option cap and the earned budget, cut
// from the options that come last.
HashMap<std::string, std::int64_t> canonicalCoopRelayAllocation(
    const HashMap<std::string, std::int64_t>& allocation, std::int64_t earned) {
  HashMap<std::string, std::int64_t> out;
  std::int64_t budget = std::min(earned, data::CoopRelayMaxPoints);
  for (const data::CoopRelayBranchDef& branch : data::CoopRelayBranches) {
    for (std::string_view axis : {branch.AxisA, branch.AxisB}) {
      auto it = allocation.find(axis);
      std::int64_t points = it == allocation.end() ? 0 : it->second;
      points = std::min(std::clamp<std::int64_t>(points, 0, data::CoopRelayMaxAxisPoints), budget);
      if (points > 0) {
        out.emplace(std::string(axis), points);
        budget -= points;
      }
    }
  }
  return out;
}

void normalizeCommand(PlayerData& d, std::string_view suite, CoopCommandProgress& p, std::int64_t earnedPoints) {
  if (!p.UnlockedVariations) p.UnlockedVariations.emplace();
  if (!p.RelayAllocation) p.RelayAllocation.emplace();
  p.CurrentCycleXP = std::clamp<std::int64_t>(p.CurrentCycleXP, 0, data::CoopMaxCommandXP);
  if (p.CurrentCycleXP == data::CoopMaxCommandXP || p.RecommissionCount > 0) d.CoopRelayUnlocked = true;
  p.RecommissionCount = std::clamp<std::int64_t>(p.RecommissionCount, 0, kMaxRecommissions);
  absl::erase_if(*p.UnlockedVariations, [&](const auto& e) {
    std::optional<data::CoopVariationDef> v = data::GetCoopVariation(e.first);
    return !e.second || !v || v->SuiteID != suite || v->RecommissionRequired > p.RecommissionCount;
  });
  if (!p.ActiveVariation.empty() && !p.UnlockedVariations->contains(p.ActiveVariation)) p.ActiveVariation.clear();
  p.RelayAllocation = canonicalCoopRelayAllocation(*p.RelayAllocation, earnedPoints);
}

void normalizeCommands(PlayerData& d) {
  if (!d.CoopCommands) d.CoopCommands.emplace();
  d.CoopRelayXP =
      std::clamp<std::int64_t>(d.CoopRelayXP, 0, data::CoopRelayMaxPoints * data::CoopRelayXPPerPoint);
  if (d.CoopRelayXP > 0) d.CoopRelayUnlocked = true;
  const std::int64_t earned = data::CoopRelayPointsFromXP(d.CoopRelayXP);

  auto& commands = *d.CoopCommands;
  std::vector<std::string> suites;
  suites.reserve(commands.size());
  for (const auto& [id, record] : commands) suites.emplace_back(id.view());
  std::sort(suites.begin(), suites.end());
  for (const std::string& id : suites) {
    if (!knownSuite(id)) {
      commands.erase(id);
      continue;
    }
    std::optional<CoopCommandProgress>& record = commands[id];
    if (!record) record.emplace();
    normalizeCommand(d, id, *record, earned);
  }
}

}  // namespace

void initCoopProgress(PlayerData& d) {
  if (d.Version < kProfileVersion) d.Version = kProfileVersion;
  CoopCampaignProgress& c = d.CoopCampaign;
  if (!c.Operations) c.Operations.emplace();
  if (!c.StoryFlags) c.StoryFlags.emplace();
  if (!c.CosmeticUnlocks) c.CosmeticUnlocks.emplace();
  normalizeOperations(c);
  keepValidFlags(*c.StoryFlags);
  keepValidFlags(*c.CosmeticUnlocks);
  recomputeCoopFrontier(c);
  canonicalCoopAnomalyClaims(c.AnomalyClaims);
  normalizeCommands(d);
  canonicalAppliedResults(d.AppliedCoopResults);
}

}  // namespace lq::save
