// The co-op career as the profile keeps it: the story campaign with its
// operations, medals, flags and weekly anomaly claims, the per-suite Command
// progress, and the ledger of match results already applied.
#pragma once

#include <cstdint>
#include <string>

#include "internal/save/applied_results.h"
#include "internal/save/record_types.h"

namespace lq::save {

// Medals of one difficulty: bit 1 "clear", 2 "integrity", 4 "duet".
using CoopMedalMask = std::uint8_t;

// One co-op operation's clears and medals.
struct CoopOperationProgress {
  // Cleared while it was the story frontier, after an unbroken run of
  // in-order clears from operation 1.
  bool InOrderClear = false;
  // Cleared ahead of the frontier, or demoted from an in-order clear.
  bool AssistedClear = false;
  // Co-op difficulty (1 Easy to 4 Extreme) to the medals earned there.
  Map<std::uint8_t, CoopMedalMask> DifficultyMedals;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("in_order_clear", self.InOrderClear, kOmitEmpty);
    f("assisted_clear", self.AssistedClear, kOmitEmpty);
    f("difficulty_medals", self.DifficultyMedals, kOmitEmpty);
  }

  friend bool operator==(const CoopOperationProgress&, const CoopOperationProgress&) = default;
};

// The tiers of one week's co-op anomaly that the profile has claimed.
struct CoopAnomalyClaim {
  std::int64_t ScheduleVersion = 0;  // 1 to 65535
  std::string WeekID;
  // Bit k-1 set: the tier of difficulty k is claimed.
  std::uint8_t TierMask = 0;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("schedule_version", self.ScheduleVersion);
    f("week_id", self.WeekID);
    f("tier_mask", self.TierMask);
  }

  friend bool operator==(const CoopAnomalyClaim&, const CoopAnomalyClaim&) = default;
};

// The co-op story campaign.
struct CoopCampaignProgress {
  // The lowest operation (1 to 12) not yet cleared in story order; 13 once
  // all twelve are.
  std::int64_t NextStoryOperation = 0;
  Map<std::int64_t, std::optional<CoopOperationProgress>> Operations;
  Map<std::string, bool> StoryFlags;
  // One claim per schedule version and week, oldest first, at most 104.
  List<CoopAnomalyClaim> AnomalyClaims;
  Map<std::string, bool> CosmeticUnlocks;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("next_story_operation", self.NextStoryOperation);
    f("operations", self.Operations, kOmitEmpty);
    f("story_flags", self.StoryFlags, kOmitEmpty);
    f("anomaly_claims", self.AnomalyClaims, kOmitEmpty);
    f("cosmetic_unlocks", self.CosmeticUnlocks, kOmitEmpty);
  }

  friend bool operator==(const CoopCampaignProgress&, const CoopCampaignProgress&) = default;
};

// One Command Suite's progress.
struct CoopCommandProgress {
  std::int64_t CurrentCycleXP = 0;  // 0 to 36700 in the current cycle
  std::int64_t RecommissionCount = 0;
  Map<std::string, bool> UnlockedVariations;
  std::string ActiveVariation;  // empty for the suite's base form
  // Relay option to the points put into it.
  Map<std::string, std::int64_t> RelayAllocation;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("current_cycle_xp", self.CurrentCycleXP, kOmitEmpty);
    f("recommission_count", self.RecommissionCount, kOmitEmpty);
    f("unlocked_variations", self.UnlockedVariations, kOmitEmpty);
    f("active_variation", self.ActiveVariation, kOmitEmpty);
    f("relay_allocation", self.RelayAllocation, kOmitEmpty);
  }

  friend bool operator==(const CoopCommandProgress&, const CoopCommandProgress&) = default;
};

// A co-op match result already applied, so that a resent copy is recognised.
using AppliedCoopResult = AppliedResult;

struct PlayerData;

// Brings the co-op career of a profile into canonical form: format version at
// least 2, maps present, unknown operations, suites and variations dropped,
// malformed or false flags removed, medals, counters and Relay points within
// their ranges, the story frontier recomputed, anomaly claims and applied
// results deduplicated and bounded. Idempotent; the caller holds the data lock.
void initCoopProgress(PlayerData& d);

}  // namespace lq::save
