#include "internal/data/faction_choice.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "internal/data/seeded_rng.h"
#include "internal/data/themes.h"

namespace lq::data {
namespace {

// The choices without the factions already taken, in their order; an entry
// drawn from them by the generator's second draw, or 0 when none is left.
FactionID drawOther(seededRNG& rng, std::vector<FactionID> choices, FactionID taken1,
                    FactionID taken2) {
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
  if (level < 45) return 0;
  LevelThemeDef theme = LevelThemeForLevel(level);
  if (theme.MaxFactionMix < 2) return 0;
  FactionID primary = FactionForWave(level, wave, waveCount);
  if (primary == 0) return 0;
  std::vector<FactionID> choices = themedAvailableFactions(level, theme);
  if (choices.size() < 2) return 0;
  seededRNG rng = newSeededRNG(level * 2000 + wave * 3);
  std::int64_t threshold = level < 71 ? 35 : 70;
  if (rng.Intn(100) >= threshold) return 0;
  return drawOther(rng, std::move(choices), primary, primary);
}

FactionID TertiaryFactionForWave(std::int64_t level, std::int64_t wave, std::int64_t waveCount) {
  if (level < 60) return 0;
  LevelThemeDef theme = LevelThemeForLevel(level);
  if (theme.MaxFactionMix < 3) return 0;
  FactionID primary = FactionForWave(level, wave, waveCount);
  FactionID secondary = SecondaryFactionForWave(level, wave, waveCount);
  if (primary == 0 || secondary == 0) return 0;
  std::vector<FactionID> choices = themedAvailableFactions(level, theme);
  if (choices.size() < 3) return 0;
  seededRNG rng = newSeededRNG(level * 3000 + wave * 7);
  std::int64_t threshold = level < 73 ? 20 : 40;
  if (rng.Intn(100) >= threshold) return 0;
  return drawOther(rng, std::move(choices), primary, secondary);
}

}  // namespace lq::data
