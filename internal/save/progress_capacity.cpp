// Room in the progress maps for every entry that an encounter can add, so
// that recording what the player saw, earned and heard during play, and the
// saves that follow, do not grow any map or key list.
#include "internal/save/progress_capacity.h"

#include <algorithm>

#include "internal/data/bosses.h"
#include "internal/data/evolution_selection.h"
#include "internal/data/heroes.h"
#include "internal/data/levels.h"
#include "internal/data/narrative.h"
#include "internal/data/star_upgrades.h"
#include "internal/data/synergies.h"
#include "internal/save/manager.h"

namespace lq::save {
namespace {

// Fixed margins for keys the catalogue does not list.
constexpr std::int64_t kEnemyMargin = 30;
constexpr std::int64_t kTransmissionMargin = 6;
constexpr std::int64_t kCorruptionMargin = 16;
// The least room a reserved map gets.
constexpr std::int64_t kMinimumRoom = 9;

template <class M>
std::int64_t Entries(const M& map) {
  return map ? static_cast<std::int64_t>(map->size()) : 0;
}

// Reserves room in a map; an absent map stays absent unless makePresent.
template <class M>
void Reserve(M& map, std::int64_t room, bool makePresent) {
  if (!map) {
    if (!makePresent) return;
    map.emplace();
  }
  map->reserve(static_cast<std::size_t>(std::max(room, kMinimumRoom)));
}

struct Reserves {
  std::int64_t seenEnemies, enemyIntroShown, heardMusic, seenTransmissions, seenSynergies, synergyXP,
      synergyPlusSeen, seenCorruptions, heroXP, starUpgrades, achievements, achievementProgress,
      evolutionRewardsProcessed;
};

Reserves ComputeReserves(const PlayerData& d, const ProgressCatalogueSizes& c, std::int64_t e,
                         std::int64_t a) {
  e = std::max<std::int64_t>(e, 0);
  a = std::max<std::int64_t>(a, 0);
  return Reserves{
      .seenEnemies = Entries(d.SeenEnemies) + c.mazeBosses + e + kEnemyMargin,
      .enemyIntroShown = Entries(d.EnemyIntroShown) + c.mazeBosses + e + kEnemyMargin,
      .heardMusic = Entries(d.HeardMusic) + c.musicTracks,
      .seenTransmissions = Entries(d.SeenTransmissions) + c.transmissions + kTransmissionMargin,
      .seenSynergies = Entries(d.SeenSynergies) + c.synergies,
      .synergyXP = Entries(d.SynergyXP) + c.synergies,
      .synergyPlusSeen = Entries(d.SynergyPlusSeen) + c.synergies,
      .seenCorruptions = Entries(d.SeenCorruptions) + kCorruptionMargin,
      .heroXP = Entries(d.HeroXP) + c.heroes,
      .starUpgrades = Entries(d.StarUpgrades) + c.starUpgrades,
      .achievements = Entries(d.Achievements) + a,
      .achievementProgress = Entries(d.AchievementProgress) + c.levels + a,
      .evolutionRewardsProcessed = Entries(d.EvolutionRewardsProcessed) + c.evolutionRecommendations,
  };
}

}  // namespace

ProgressCatalogueSizes progressCatalogueSizes() {
  return ProgressCatalogueSizes{
      .mazeBosses = static_cast<std::int64_t>(data::MazeBosses().size()),
      .transmissions = data::TransmissionDiscoveryCapacity(),
      .synergies = static_cast<std::int64_t>(data::Synergies().size()),
      .musicTracks = data::MusicDescriptionCount(),
      .heroes = static_cast<std::int64_t>(data::Heroes().size()),
      .starUpgrades = static_cast<std::int64_t>(data::StarUpgrades().size()),
      .levels = static_cast<std::int64_t>(data::Levels().size()),
      .evolutionRecommendations = data::EvolutionRecommendationCount(),
  };
}

void Manager::PrepareProgressCapacity(std::int64_t extraEnemies, std::int64_t extraAchievements) {
  std::lock_guard io(saveMu_);
  std::unique_lock lock(mu_);
  if (!data_) return;
  reserveProgressCapacityLocked(extraEnemies, extraAchievements);
  auto [textKeys, intKeys] = progressRootKeyCapacityLocked(extraEnemies, extraAchievements);
  reserveRootKeys(textKeys, intKeys);
}

void Manager::reserveProgressCapacityLocked(std::int64_t extraEnemies, std::int64_t extraAchievements) {
  PlayerData& d = *data_;
  Reserves r = ComputeReserves(d, progressCatalogueSizes(), extraEnemies, extraAchievements);
  Reserve(d.SeenEnemies, r.seenEnemies, false);
  Reserve(d.EnemyIntroShown, r.enemyIntroShown, true);
  Reserve(d.HeardMusic, r.heardMusic, false);
  Reserve(d.SeenTransmissions, r.seenTransmissions, false);
  Reserve(d.SeenSynergies, r.seenSynergies, false);
  Reserve(d.SynergyXP, r.synergyXP, true);
  Reserve(d.SynergyPlusSeen, r.synergyPlusSeen, true);
  Reserve(d.SeenCorruptions, r.seenCorruptions, false);
  Reserve(d.HeroXP, r.heroXP, true);
  Reserve(d.StarUpgrades, r.starUpgrades, false);
  Reserve(d.Achievements, r.achievements, false);
  Reserve(d.AchievementProgress, r.achievementProgress, false);
  Reserve(d.EvolutionRewardsProcessed, r.evolutionRewardsProcessed, true);
  if (d.EvolutionRewards) {
    d.EvolutionRewards->reserve(d.EvolutionRewards->size() +
                                static_cast<std::size_t>(progressCatalogueSizes().evolutionRecommendations));
  }
}

std::pair<std::int64_t, std::int64_t> Manager::progressRootKeyCapacityLocked(
    std::int64_t extraEnemies, std::int64_t extraAchievements) const {
  if (!data_) return {0, 0};
  Reserves r = ComputeReserves(*data_, progressCatalogueSizes(), extraEnemies, extraAchievements);
  std::int64_t textKeys = std::max({r.seenEnemies, r.enemyIntroShown, r.seenTransmissions, r.seenSynergies,
                                    r.synergyXP, r.synergyPlusSeen, r.seenCorruptions, r.heroXP,
                                    r.starUpgrades, r.achievements, r.achievementProgress,
                                    r.evolutionRewardsProcessed});
  return {textKeys, r.heardMusic};
}

}  // namespace lq::save
