#include "internal/data/versus_progression.h"

#include <algorithm>

namespace lq::data {
namespace {

struct Unlock {
  std::int64_t rank;
  std::string_view id;
  std::string_view name;
};

constexpr std::array<Unlock, 14> kUnlocks = {{
    {2, "loadout_delta", "Delta Deck Insignia"},
    {3, "waveform_phase", "Phase Waveform"},
    {4, "banner_first_breach", "First Breach Banner"},
    {5, "arena_resonant", "Resonant Arena Frame"},
    {6, "deploy_echo", "Echo Deployment"},
    {7, "waveform_spectral", "Spectral Waveform"},
    {8, "title_signal_runner", "Signal Runner Title"},
    {9, "ultimate_prismatic", "Prismatic Ultimate Flare"},
    {10, "announcer_breach", "Breach Verdict Glow"},
    {11, "arena_sudden_death", "Sudden Death Frame"},
    {12, "banner_countermeasure", "Countermeasure Banner"},
    {13, "waveform_dual_phase", "Dual-Phase Waveform"},
    {14, "title_breach_architect", "Breach Architect Title"},
    {15, "arena_mirror_master", "Mirror Master Frame"},
}};

VersusCareerUnlock record(const Unlock& u) { return {u.rank, std::string(u.id), std::string(u.name)}; }

std::int64_t botFactor(VersusBotDifficulty bot) {
  switch (bot.value) {
    case 1: return 5000;
    case 2: return 6500;
    case 3: return 8000;
    case 5: return 11000;
    default: return 10000;  // Expert, and a human opponent
  }
}

}  // namespace

base::Result<std::int64_t> VersusCareerMatchXP(VersusCareerOutcome outcome, std::int64_t wavesSurvived,
                                               VersusBotDifficulty bot, bool voided) {
  if (!outcome.Valid()) return base::Failf("invalid VS career outcome {}", outcome.value);
  if (wavesSurvived < 0 || wavesSurvived > 10000) return base::Failf("invalid VS waves survived {}", wavesSurvived);
  if (voided) return 0;
  constexpr std::int64_t kOutcomeXP[] = {0, 500, 750, 1000};
  const std::int64_t base = std::min<std::int64_t>(wavesSurvived, 25) * 60 + kOutcomeXP[outcome.value];
  return (base * botFactor(bot) + 5000) / 10000;
}

std::int64_t VersusCareerXPForRank(std::int64_t rank) {
  const std::int64_t r = std::clamp<std::int64_t>(rank, 1, VersusCareerMaxRank);
  return VersusCareerRankXP[static_cast<std::size_t>(r - 1)];
}

std::int64_t VersusCareerRankFromXP(std::int64_t xp) {
  if (xp <= 0) return 1;
  for (std::int64_t rank = VersusCareerMaxRank; rank >= 2; --rank) {
    if (VersusCareerRankXP[static_cast<std::size_t>(rank - 1)] <= xp) return rank;
  }
  return 1;
}

std::vector<VersusCareerUnlock> VersusCareerUnlocksThroughRank(std::int64_t rank) {
  std::vector<VersusCareerUnlock> unlocks;
  if (rank <= 0) return unlocks;
  rank = std::min(rank, VersusCareerMaxRank);
  for (const Unlock& u : kUnlocks) {
    if (u.rank <= rank) unlocks.push_back(record(u));
  }
  return unlocks;
}

std::optional<VersusCareerUnlock> VersusCareerUnlockForRank(std::int64_t rank) {
  auto it = std::ranges::find(kUnlocks, rank, &Unlock::rank);
  if (it == kUnlocks.end()) return std::nullopt;
  return record(*it);
}

std::optional<VersusCareerUnlock> VersusCareerUnlockByID(std::string_view id) {
  if (id.empty()) return std::nullopt;
  auto it = std::ranges::find(kUnlocks, id, &Unlock::id);
  if (it == kUnlocks.end()) return std::nullopt;
  return record(*it);
}

}  // namespace lq::data
