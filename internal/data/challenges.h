// Challenges: short authored scenarios that teach one idea each. Twenty
// follow campaign stages; five, one per hero, are offered from the hub's hero
// panel. Their display texts come from the challenge copy table.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "internal/data/types.h"
#include "internal/data/waves.h"

namespace lq::data {

using ChallengeID = std::string;

// How the encounter judges an objective.
using ObjectiveType = std::int64_t;
inline constexpr ObjectiveType ObjectiveSurvive = 0;       // every wave done, nothing alive
inline constexpr ObjectiveType ObjectiveNoLivesLost = 1;
inline constexpr ObjectiveType ObjectiveUseARIA = 2;       // a ZAVO ability was used
inline constexpr ObjectiveType ObjectiveSynergy = 3;       // a synergy was active
inline constexpr ObjectiveType ObjectiveSellTower = 4;
inline constexpr ObjectiveType ObjectivePlaceTower = 5;    // a tower whose ID is Param
inline constexpr ObjectiveType ObjectiveUpgradeTower = 6;
inline constexpr ObjectiveType ObjectiveMaxTowers = 7;     // at most Param towers on the field

struct Objective {
  ObjectiveType Type = 0;
  std::string Label;
  std::string Param;
};

// A tower standing on the field when the challenge starts: at (X, Y) when
// either is set, else PathPercent along route PathIndex.
struct PrePlacedTower {
  std::string TowerID;
  double X = 0;
  double Y = 0;
  std::int64_t PathIndex = 0;
  double PathPercent = 0;
  std::int64_t Level = 0;
  bool Locked = false;  // the scenario's, not the player's to sell or move
};

struct ChallengeReward {
  std::int64_t Crystals = 0;
  std::int64_t Stars = 0;
};

struct ChallengeConstraints {
  std::int64_t MaxTowers = 0;  // 0: no limit
  bool NoUpgrades = false;
  bool NoSelling = false;
  double EnemyHealthMult = 0;
  bool NoPlacement = false;
};

struct ChallengeDef {
  ChallengeID ID;
  std::int64_t AfterLevel = 0;  // the stage it follows; -1 for hero challenges
  std::string Name;
  std::string Description;
  std::string AriaText;
  std::int64_t UsesLevelMap = 0;  // the level whose layout it is played on
  std::vector<TowerID> AvailableTowers;
  std::vector<PrePlacedTower> PrePlaced;
  std::int64_t StartCurrency = 0;
  std::int64_t StartLives = 0;
  std::vector<WaveDef> Waves;
  ObjectiveType Victory = ObjectiveSurvive;
  std::vector<Objective> Objectives;  // all must be met
  ChallengeReward Reward;
  ChallengeConstraints Constraints;
  bool AllowHero = false;
  TowerID HeroID;  // the hero a hero challenge belongs to
};

// The display texts of one challenge.
struct ChallengeCopy {
  std::string_view Name;
  std::string_view Description;
  std::string_view AriaText;
};

// The campaign challenges and the hero challenges, in authored order.
std::span<const ChallengeDef> CampaignChallenges();
std::span<const ChallengeDef> HeroChallenges();

// The shared copy entry of a challenge, or nullptr.
const ChallengeCopy* GetChallengeCopy(std::string_view id);

// Replaces each text of the challenge by its copy's, where the copy has one.
void applyChallengeCopy(ChallengeDef& challenge, const ChallengeCopy& copy);

// A fresh copy of the challenge with its texts applied; nothing for an
// unknown ID.
std::optional<ChallengeDef> GetChallenge(std::string_view id);

// The hero challenge of a hero tower, copied with its texts applied.
std::optional<ChallengeDef> HeroChallengeForHero(std::string_view heroID);

// Number of challenges in the index.
std::size_t ChallengeIndexSize();

// Start-up step: builds the index over both lists.
void RegisterChallengeIndex();

}  // namespace lq::data
