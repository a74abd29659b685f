#include "internal/save/coop_progression.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "internal/save/applied_results.h"
#include "internal/save/bounded_id.h"
#include "internal/save/profile.h"

namespace lq::save {
namespace {

constexpr std::int64_t kOperationCount = 12;  // operations 1 to 12
constexpr std::size_t kRewardIDBytes = 96;
constexpr std::size_t kWeekIDBytes = 32;
constexpr std::size_t kMaxAnomalyClaims = 104;
constexpr std::int64_t kMaxScheduleVersion = 65535;
constexpr std::int64_t kMaxCycleXP = 36700;  // the rank-15 minimum
constexpr std::int64_t kMaxRecommissions = 255;

// The Relay matrix: earned points, XP per point, points per option, and the
// options of its three axes in axis order.
constexpr std::int64_t kRelayMaxPoints = 60;
constexpr std::int64_t kRelayXPPerPoint = 1000;
constexpr std::int64_t kRelayMaxOptionPoints = 20;
constexpr std::array<std::string_view, 6> kRelayOptions = {
    "hero_output", "hero_uptime", "personal_economy", "transfer_efficiency", "link_potency", "unison_duration",
};

struct Variation {
  std::string_view id;
  std::string_view suite;
  std::int64_t recommissionRequired;
};

// The Command Suites in suite order, and their variations in lookup order.
constexpr std::array<std::string_view, 5> kSuites = {"overture", "adagio", "staccato", "crescendo", "cacophony"};
constexpr std::array<Variation, 5> kVariations = {{
    {"overture_v1_divided_baton", "overture", 1},
    {"adagio_v1_thin_ice", "adagio", 1},
    {"staccato_v1_single_measure", "staccato", 1},
    {"crescendo_v1_chamber_score", "crescendo", 1},
    {"cacophony_v1_loaded_dice", "cacophony", 1},
}};

bool knownSuite(std::string_view id) { return std::find(kSuites.begin(), kSuites.end(), id) != kSuites.end(); }

const Variation* findVariation(std::string_view id) {
  for (const Variation& v : kVariations) {
    if (v.id == id) return &v;
  }
  return nullptr;
}

void keepValidFlags(HashMap<std::string, bool>& flags) {
  absl::erase_if(flags, [](const auto& e) { return !e.second || !validBoundedID(e.first, kRewardIDBytes); });
}

void normalizeOperations(CoopCampaignProgress& c) {
  absl::erase_if(*c.Operations, [](const auto& e) { return e.first < 1 || e.first > kOperationCount; });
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
  for (std::int64_t op = 1; op <= kOperationCount; ++op) {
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
  std::int64_t budget = std::min(earned, kRelayMaxPoints);
  for (std::string_view option : kRelayOptions) {
    auto it = allocation.find(option);
    std::int64_t points = it == allocation.end() ? 0 : it->second;
    points = std::min(std::clamp<std::int64_t>(points, 0, kRelayMaxOptionPoints), budget);
    if (points > 0) {
      out.emplace(std::string(option), points);
      budget -= points;
    }
  }
  return out;
}

void normalizeCommand(PlayerData& d, std::string_view suite, CoopCommandProgress& p, std::int64_t earnedPoints) {
  if (!p.UnlockedVariations) p.UnlockedVariations.emplace();
  if (!p.RelayAllocation) p.RelayAllocation.emplace();
  p.CurrentCycleXP = std::clamp<std::int64_t>(p.CurrentCycleXP, 0, kMaxCycleXP);
  if (p.CurrentCycleXP == kMaxCycleXP || p.RecommissionCount > 0) d.CoopRelayUnlocked = true;
  p.RecommissionCount = std::clamp<std::int64_t>(p.RecommissionCount, 0, kMaxRecommissions);
  absl::erase_if(*p.UnlockedVariations, [&](const auto& e) {
    const Variation* v = findVariation(e.first);
    return !e.second || v == nullptr || v->suite != suite || v->recommissionRequired > p.RecommissionCount;
  });
  if (!p.ActiveVariation.empty() && !p.UnlockedVariations->contains(p.ActiveVariation)) p.ActiveVariation.clear();
  p.RelayAllocation = canonicalCoopRelayAllocation(*p.RelayAllocation, earnedPoints);
}

void normalizeCommands(PlayerData& d) {
  if (!d.CoopCommands) d.CoopCommands.emplace();
  d.CoopRelayXP = std::clamp<std::int64_t>(d.CoopRelayXP, 0, kRelayMaxPoints * kRelayXPPerPoint);
  if (d.CoopRelayXP > 0) d.CoopRelayUnlocked = true;
  const std::int64_t earned = d.CoopRelayXP < 1 ? 0 : std::min(d.CoopRelayXP / kRelayXPPerPoint, kRelayMaxPoints);

  auto& commands = *d.CoopCommands;
  std::vector<std::string> suites;
  suites.reserve(commands.size());
  for (const auto& [id, record] : commands) suites.push_back(id);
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
