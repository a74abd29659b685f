#include "internal/data/faction_choice.h"

#include <algorithm>
#include <vector>

#include "internal/data/seeded_rng.h"
#include "internal/data/themes.h"

namespace lq::data {
namespace {

// When and how a further faction joins a faction wave.
struct JoinRule {
  std::int64_t minLevel;         // none below this level
  std::int64_t mix;              // the theme must mix this many factions
  std::int64_t seedPerLevel;     // the join draw's seed: level × this + wave × seedPerWave
  std::int64_t seedPerWave;
  std::int64_t laterLevel;       // from this level on the threshold rises
  std::int64_t threshold;        // the draw of 100 must fall below it
  std::int64_t laterThreshold;
};

constexpr JoinRule secondFaction = {45, 2, 2000, 3, 71, 35, 70};
constexpr JoinRule thirdFaction = {60, 3, 3000, 7, 73, 20, 40};

// A faction other than the taken ones, from the themed choices, when the
// theme mixes enough factions and the rule's own draw lets one join.
FactionID joiningFaction(const JoinRule& rule, std::int64_t level, std::int64_t wave,
                         FactionID taken1, FactionID taken2) {
  LevelThemeDef theme = LevelThemeForLevel(level);
  if (theme.MaxFactionMix < rule.mix) return 0;
  std::vector<FactionID> choices = themedAvailableFactions(level, theme);
  if (static_cast<std::int64_t>(choices.size()) < rule.mix) return 0;
  seededRNG rng = newSeededRNG(level * rule.seedPerLevel + wave * rule.seedPerWave);
  if (rng.Intn(100) >= (level < rule.laterLevel ? rule.threshold : rule.laterThreshold)) return 0;
  std::erase_if(choices, [&](FactionID f) { return f == taken1 || f == taken2; });
  if (choices.empty()) return 0;
  return choices[static_cast<std::size_t>(rng.Intn(static_cast<std::int64_t>(choices.size())))];
}

}  // namespace

double factionWaveChance(std::int64_t level) {
  if (level <= 20) return 0.3;
  if (level <= 25) return 0.45;
  if (level <= 35) return 0.55;
  if (level <= 45) return 0.7;
  if (level <= 60) return 0.8;
  if (level <= 74) return 0.9;
  return 1.0;
}

FactionID FactionForWave(std::int64_t level, std::int64_t wave, std::int64_t /*waveCount*/) {
  if (level < 16) return 0;
  LevelThemeDef theme = LevelThemeForLevel(level);
  std::vector<FactionID> choices = themedAvailableFactions(level, theme);
  if (choices.empty()) return 0;
  seededRNG rng = newSeededRNG(level * 1000 + wave);
  double roll = static_cast<double>(rng.Intn(1000)) / 1000.0;
  if (roll >= factionWaveChance(level)) return 0;
  return choices[static_cast<std::size_t>(rng.Intn(static_cast<std::int64_t>(choices.size())))];
}

FactionID SecondaryFactionForWave(std::int64_t level, std::int64_t wave, std::int64_t waveCount) {
  if (level < secondFaction.minLevel) return 0;
  FactionID primary = FactionForWave(level, wave, waveCount);
  if (primary == 0) return 0;
  return joiningFaction(secondFaction, level, wave, primary, primary);
}

FactionID TertiaryFactionForWave(std::int64_t level, std::int64_t wave, std::int64_t waveCount) {
  if (level < thirdFaction.minLevel) return 0;
  FactionID primary = FactionForWave(level, wave, waveCount);
  FactionID secondary = SecondaryFactionForWave(level, wave, waveCount);
  if (primary == 0 || secondary == 0) return 0;
  return joiningFaction(thirdFaction, level, wave, primary, secondary);
}

}  // namespace lq::data
