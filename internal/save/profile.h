// The profile: everything one save slot keeps about a player, written to
// profile_N.json with its members in this order. Integer keys are level
// numbers, difficulty keys (level x 4 + tier), gate indices, archetype
// numbers, track numbers or maze map numbers, as each member says.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "internal/data/evolution_paths.h"
#include "internal/data/towers.h"
#include "internal/input/bindings/bindings.h"
#include "internal/save/coop_progression.h"
#include "internal/save/endless.h"
#include "internal/save/lifetime_stats.h"
#include "internal/save/record_types.h"
#include "internal/save/rogue.h"
#include "internal/save/rogue_run.h"
#include "internal/save/training.h"
#include "internal/save/versus_progression.h"

namespace lq::save {

// Format version of every profile this game creates.
inline constexpr std::int64_t kProfileVersion = 2;

struct PlayerData {
  std::int64_t Version = 0;
  std::int64_t Crystals = 0;
  Map<std::string, bool> UnlockedTowers;
  Map<std::string, List<std::string>> UnlockedSkills;  // tower to skills
  Map<std::string, std::string> ActiveModes;  // tower to mode name; "" standard
  Map<std::string, data::TargetMode> TargetingModes;
  Map<std::string, std::int8_t> TargetingFilters;
  Map<std::int64_t, bool> CompletedLevels;
  Map<std::int64_t, std::int64_t> HighScores;
  Map<std::int64_t, std::int64_t> EndlessHighWaves;
  Map<std::int64_t, std::int64_t> EndlessGateBestWaves;
  Map<std::int64_t, std::int64_t> EndlessGateBestScores;
  std::int64_t EndlessGateHighestUnlocked = 0;
  Map<std::int64_t, bool> EndlessGateFirstClearRewarded;
  Map<std::int64_t, std::int64_t> EndlessHighScores;
  Map<std::string, std::int64_t> DailyTrialWaves;   // by date "2026-03-09"
  Map<std::string, std::int64_t> DailyTrialScores;  // by date
  Map<std::int64_t, std::int64_t> StarRatings;
  Map<std::string, bool> SeenEnemies;
  Map<std::string, bool> EnemyIntroShown;
  Map<std::int64_t, bool> HeardMusic;  // by track number
  Map<std::string, bool> SeenTransmissions;
  Map<std::string, bool> SeenSynergies;
  Map<std::string, std::int64_t> SynergyXP;
  Map<std::string, bool> SynergyPlusSeen;
  Map<std::string, bool> SeenCorruptions;
  Map<std::int64_t, std::int64_t> RogueArchetypeStory;
  Map<std::string, bool> StarUpgrades;
  // Companion ability type in each slot; 0 is an empty slot.
  std::array<std::int64_t, 4> ARIASlots{};
  Map<std::string, bool> Achievements;
  Map<std::string, std::int64_t> AchievementProgress;
  Map<std::int64_t, bool> MasteryCompleted;
  Map<std::string, bool> MasteryPerks;
  Map<std::string, bool> GauntletCompleted;
  Map<std::int64_t, bool> DifficultyCompleted;
  Map<std::int64_t, std::int64_t> DifficultyHighScores;
  Map<std::int64_t, std::int64_t> DifficultyStars;
  Map<std::string, std::int64_t> CustomHighScores;
  Map<std::string, std::int64_t> CustomStarRatings;
  Map<std::string, std::int64_t> CustomBestWaves;
  std::int64_t CustomXP = 0;
  Map<std::int64_t, std::int64_t> MazeHighScores;
  Map<std::int64_t, bool> MazeCompletedMaps;
  Map<std::int64_t, std::int64_t> MazeStarRatings;
  Map<std::int64_t, std::int64_t> MazeEndlessHighWaves;
  Map<std::int64_t, std::int64_t> MazeEndlessHighScores;
  Map<std::int64_t, std::int64_t> EscalationHighScores;
  Map<std::int64_t, std::int64_t> EscalationHighWaves;
  Map<std::string, std::int64_t> HeroXP;
  std::string SelectedHero;
  Map<std::string, List<std::string>> HeroSkills;
  CoopCampaignProgress CoopCampaign;
  Map<std::string, std::optional<CoopCommandProgress>> CoopCommands;
  bool CoopRelayUnlocked = false;
  std::int64_t CoopRelayXP = 0;
  List<AppliedCoopResult> AppliedCoopResults;  // newest 256, oldest first
  VersusCareerProgress VersusCareer;
  List<AppliedVersusResult> AppliedVersusResults;  // newest 256, oldest first
  bool TutorialCompleted = false;
  bool HeroShowcaseCompleted = false;
  Map<std::string, bool> UpgradeTutorialsSeen;
  Map<std::string, bool> UpgradeTutorialsDone;
  Map<std::string, bool> CompletedChallenges;
  Map<std::string, bool> TowerShowcasesSeen;
  std::int64_t HeroShowcasePhase = 0;
  Map<std::string, TrainingLessonProgress> TrainingLessons;
  std::int64_t BonusStars = 0;
  std::int64_t BonusMasteryStars = 0;
  std::optional<bindings::BindingData> InputBindings;
  std::int64_t RogueDataShards = 0;
  Map<std::string, std::int64_t> RogueUpgrades;
  std::int64_t RogueTotalRuns = 0;
  std::int64_t RogueWins = 0;
  std::int64_t RogueBestScore = 0;
  std::int64_t RogueBestAct = 0;
  List<RogueRunRecord> RogueRunHistory;  // newest 50, oldest first
  Map<std::int64_t, std::optional<RogueArchetypeStat>> RogueArchetypeStats;
  List<SavedAnomalyEncounter> RogueAnomalyLog;  // newest 200, oldest first
  std::optional<RogueSaveData> ActiveRogueRun;
  std::optional<EndlessSaveData> ActiveEndlessRun;
  std::int64_t RogueAscensionLevel = 0;
  std::int64_t RogueSelectedAscension = 0;
  List<std::int64_t> RogueAscensionMilestones;
  Map<std::int64_t, std::int64_t> RogueArchetypeMastery;
  Map<std::string, bool> RogueRelicsDiscovered;
  Map<std::string, bool> RogueCardsDiscovered;
  std::string RogueInheritedRelicID;
  std::optional<RogueCrossoverAbilitySel> RogueCrossoverAbility;
  List<RogueSavedSeed> RogueSavedSeeds;
  std::int64_t RogueOuroborosAsc = 0;
  std::int64_t RogueStagedReplaySeed = 0;
  std::int64_t RogueStagedReplayArchetype = 0;
  std::int64_t RogueStagedReplayClears = 0;
  bool RogueStagedReplayActive = false;
  std::int64_t AchievementLastSeenCount = 0;
  std::optional<save::LifetimeStats> LifetimeStats;
  bool FirstEvolutionTutorialSeen = false;
  Map<std::string, bool> EvolutionRewardsProcessed;
  List<data::EvolutionReward> EvolutionRewards;
  List<data::Loadout> Loadouts;
  std::int64_t ActiveLoadoutIndex = 0;
  // Companion ability capacity before perks; below 1 means the default 50.
  std::int64_t ARIACapacityBase = 0;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("version", self.Version);
    f("crystals", self.Crystals);
    f("unlocked_towers", self.UnlockedTowers);
    f("unlocked_skills", self.UnlockedSkills);
    f("active_modes", self.ActiveModes);
    f("targeting_modes", self.TargetingModes, kOmitEmpty);
    f("targeting_filters", self.TargetingFilters, kOmitEmpty);
    f("completed_levels", self.CompletedLevels);
    f("high_scores", self.HighScores);
    f("endless_high_waves", self.EndlessHighWaves);
    f("endless_gate_best_waves", self.EndlessGateBestWaves, kOmitEmpty);
    f("endless_gate_best_scores", self.EndlessGateBestScores, kOmitEmpty);
    f("endless_gate_highest_unlocked", self.EndlessGateHighestUnlocked, kOmitEmpty);
    f("endless_gate_first_rewarded", self.EndlessGateFirstClearRewarded, kOmitEmpty);
    f("endless_high_scores", self.EndlessHighScores);
    f("daily_trial_waves", self.DailyTrialWaves);
    f("daily_trial_scores", self.DailyTrialScores);
    f("star_ratings", self.StarRatings);
    f("seen_enemies", self.SeenEnemies);
    f("enemy_intro_shown", self.EnemyIntroShown, kOmitEmpty);
    f("heard_music", self.HeardMusic);
    f("seen_transmissions", self.SeenTransmissions);
    f("seen_synergies", self.SeenSynergies);
    f("synergy_xp", self.SynergyXP, kOmitEmpty);
    f("synergy_plus_seen", self.SynergyPlusSeen, kOmitEmpty);
    f("seen_corruptions", self.SeenCorruptions);
    f("rogue_archetype_story", self.RogueArchetypeStory, kOmitEmpty);
    f("star_upgrades", self.StarUpgrades);
    f("aria_slots", self.ARIASlots);
    f("achievements", self.Achievements);
    f("achievement_progress", self.AchievementProgress);
    f("mastery_completed", self.MasteryCompleted);
    f("mastery_perks", self.MasteryPerks);
    f("gauntlet_completed", self.GauntletCompleted);
    f("difficulty_completed", self.DifficultyCompleted, kOmitEmpty);
    f("difficulty_high_scores", self.DifficultyHighScores, kOmitEmpty);
    f("difficulty_stars", self.DifficultyStars, kOmitEmpty);
    f("custom_high_scores", self.CustomHighScores);
    f("custom_star_ratings", self.CustomStarRatings);
    f("custom_best_waves", self.CustomBestWaves);
    f("custom_xp", self.CustomXP);
    f("maze_high_scores", self.MazeHighScores, kOmitEmpty);
    f("maze_completed_maps", self.MazeCompletedMaps, kOmitEmpty);
    f("maze_star_ratings", self.MazeStarRatings, kOmitEmpty);
    f("maze_endless_high_waves", self.MazeEndlessHighWaves, kOmitEmpty);
    f("maze_endless_high_scores", self.MazeEndlessHighScores, kOmitEmpty);
    f("escalation_high_scores", self.EscalationHighScores, kOmitEmpty);
    f("escalation_high_waves", self.EscalationHighWaves, kOmitEmpty);
    f("hero_xp", self.HeroXP, kOmitEmpty);
    f("selected_hero", self.SelectedHero, kOmitEmpty);
    f("hero_skills", self.HeroSkills, kOmitEmpty);
    f("coop_campaign", self.CoopCampaign);
    f("coop_commands", self.CoopCommands, kOmitEmpty);
    f("coop_relay_unlocked", self.CoopRelayUnlocked, kOmitEmpty);
    f("coop_relay_xp", self.CoopRelayXP, kOmitEmpty);
    f("applied_coop_results", self.AppliedCoopResults, kOmitEmpty);
    f("versus_career", self.VersusCareer);
    f("applied_versus_results", self.AppliedVersusResults, kOmitEmpty);
    f("tutorial_completed", self.TutorialCompleted);
    f("hero_showcase_completed", self.HeroShowcaseCompleted, kOmitEmpty);
    f("upgrade_tutorials_seen", self.UpgradeTutorialsSeen, kOmitEmpty);
    f("upgrade_tutorials_done", self.UpgradeTutorialsDone, kOmitEmpty);
    f("completed_challenges", self.CompletedChallenges, kOmitEmpty);
    f("tower_showcases_seen", self.TowerShowcasesSeen, kOmitEmpty);
    f("hero_showcase_phase", self.HeroShowcasePhase, kOmitEmpty);
    f("training_lessons", self.TrainingLessons, kOmitEmpty);
    f("bonus_stars", self.BonusStars, kOmitEmpty);
    f("bonus_mastery_stars", self.BonusMasteryStars, kOmitEmpty);
    f("input_bindings", self.InputBindings, kOmitEmpty);
    f("rogue_data_shards", self.RogueDataShards);
    f("rogue_upgrades", self.RogueUpgrades);
    f("rogue_total_runs", self.RogueTotalRuns);
    f("rogue_wins", self.RogueWins);
    f("rogue_best_score", self.RogueBestScore);
    f("rogue_best_act", self.RogueBestAct);
    f("rogue_run_history", self.RogueRunHistory);
    f("rogue_archetype_stats", self.RogueArchetypeStats);
    f("rogue_anomaly_log", self.RogueAnomalyLog, kOmitEmpty);
    f("active_rogue_run", self.ActiveRogueRun, kOmitEmpty);
    f("active_endless_run", self.ActiveEndlessRun, kOmitEmpty);
    f("rogue_ascension_level", self.RogueAscensionLevel, kOmitEmpty);
    f("rogue_selected_ascension", self.RogueSelectedAscension, kOmitEmpty);
    f("rogue_ascension_milestones", self.RogueAscensionMilestones, kOmitEmpty);
    f("rogue_archetype_mastery", self.RogueArchetypeMastery, kOmitEmpty);
    f("rogue_relics_discovered", self.RogueRelicsDiscovered, kOmitEmpty);
    f("rogue_cards_discovered", self.RogueCardsDiscovered, kOmitEmpty);
    f("rogue_inherited_relic", self.RogueInheritedRelicID, kOmitEmpty);
    f("rogue_crossover_ability", self.RogueCrossoverAbility, kOmitEmpty);
    f("rogue_saved_seeds", self.RogueSavedSeeds, kOmitEmpty);
    f("rogue_ouroboros_asc", self.RogueOuroborosAsc, kOmitEmpty);
    f("rogue_staged_replay_seed", self.RogueStagedReplaySeed, kOmitEmpty);
    f("rogue_staged_replay_archetype", self.RogueStagedReplayArchetype, kOmitEmpty);
    f("rogue_staged_replay_clears", self.RogueStagedReplayClears, kOmitEmpty);
    f("rogue_staged_replay_active", self.RogueStagedReplayActive, kOmitEmpty);
    f("achievement_last_seen_count", self.AchievementLastSeenCount, kOmitEmpty);
    f("lifetime_stats", self.LifetimeStats, kOmitEmpty);
    f("first_evolution_tutorial_seen", self.FirstEvolutionTutorialSeen, kOmitEmpty);
    f("evolution_rewards_processed", self.EvolutionRewardsProcessed, kOmitEmpty);
    f("evolution_rewards", self.EvolutionRewards, kOmitEmpty);
    f("loadouts", self.Loadouts, kOmitEmpty);
    f("active_loadout_index", self.ActiveLoadoutIndex, kOmitEmpty);
    f("aria_capacity_base", self.ARIACapacityBase, kOmitEmpty);
  }

  friend bool operator==(const PlayerData&, const PlayerData&) = default;
};

// A brand-new profile: version 2, "pulse" and "missile" unlocked, the co-op
// campaign at its first story operation and the progress maps present and
// empty. Every call makes maps of its own.
PlayerData defaultPlayerData();

// Brings a profile that becomes active (created, loaded, recovered or swapped
// in) into the form the game relies on: co-op and versus careers normalised,
// every progress map present, results from before difficulty tiers copied
// into the Normal tier, "pulse" and "missile" unlocked, towers unlocked up to
// the level after the highest completed one, and the first Reprise star
// upgrade owned once the Reprise introduction was seen. Returns whether a
// tower was newly unlocked, in which case the caller requests a save.
bool normalizeProfile(PlayerData& d);

}  // namespace lq::save

// The profile's JSON form is the largest in the game and takes the compiler
// long to build: profile_codec.cpp builds it once, and every other file that
// encodes or decodes a profile uses that copy.
extern template base::Result<std::string_view> base::json::Encode<lq::save::PlayerData>(
    base::json::Writer& w, const lq::save::PlayerData& value);
extern template base::Status base::json::Decode<lq::save::PlayerData>(std::string_view text,
                                                                      lq::save::PlayerData& out);
