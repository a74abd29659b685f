// Roguelike meta records of the profile: the history of finished runs, the
// per-archetype totals, the anomaly log, the crossover ability chosen for the
// next run and the remembered seeds of won runs.
#pragma once

#include <cstdint>
#include <string>

#include "internal/save/record_types.h"

namespace lq::save {

// One finished run; the history keeps the newest 50, oldest first.
struct RogueRunRecord {
  std::int64_t Archetype = 0;  // 0 Overture to 4 Cacophony
  std::int64_t Score = 0;
  std::int64_t Act = 0;  // from 0
  bool Victory = false;
  std::int64_t Shards = 0;
  std::int64_t Timestamp = 0;  // Unix seconds
  List<std::string> RelicsFound;
  List<std::string> CardsFound;
  std::int64_t MutationsUsed = 0;
  std::int64_t NodesCleared = 0;
  std::int64_t Seed = 0;
  List<std::string> Towers;
  // Tower to the skills learned for it during the run.
  Map<std::string, List<std::string>> Skills;
  // Tower to the name of its alternate firing mode.
  Map<std::string, std::string> TowerModes;
  std::int64_t EnemiesKilled = 0;
  std::int64_t ElitesDefeated = 0;
  std::int64_t BossesDefeated = 0;
  std::int64_t LivesRemaining = 0;
  std::int64_t MaxLives = 0;
  double DurationSec = 0;
  std::int64_t AscensionLevel = 0;
  std::int64_t HeatPeak = 0;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("archetype", self.Archetype);
    f("score", self.Score);
    f("act", self.Act);
    f("victory", self.Victory);
    f("shards", self.Shards);
    f("ts", self.Timestamp);
    f("relics", self.RelicsFound, kOmitEmpty);
    f("cards", self.CardsFound, kOmitEmpty);
    f("mutations", self.MutationsUsed, kOmitEmpty);
    f("nodes", self.NodesCleared, kOmitEmpty);
    f("seed", self.Seed, kOmitEmpty);
    f("towers", self.Towers, kOmitEmpty);
    f("skills", self.Skills, kOmitEmpty);
    f("tower_modes", self.TowerModes, kOmitEmpty);
    f("enemies_killed", self.EnemiesKilled, kOmitEmpty);
    f("elites_defeated", self.ElitesDefeated, kOmitEmpty);
    f("bosses_defeated", self.BossesDefeated, kOmitEmpty);
    f("lives_remaining", self.LivesRemaining, kOmitEmpty);
    f("max_lives", self.MaxLives, kOmitEmpty);
    f("duration_sec", self.DurationSec, kOmitEmpty);
    f("ascension_level", self.AscensionLevel, kOmitEmpty);
    f("heat_peak", self.HeatPeak, kOmitEmpty);
  }

  friend bool operator==(const RogueRunRecord&, const RogueRunRecord&) = default;
};

// One archetype's totals.
struct RogueArchetypeStat {
  std::int64_t Runs = 0;
  std::int64_t Wins = 0;
  std::int64_t BestScore = 0;
  std::int64_t BestAct = 0;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("runs", self.Runs);
    f("wins", self.Wins);
    f("best_score", self.BestScore);
    f("best_act", self.BestAct);
  }

  friend bool operator==(const RogueArchetypeStat&, const RogueArchetypeStat&) = default;
};

// One resolved node or event choice of a run; the log keeps the newest 200.
struct SavedAnomalyEncounter {
  std::string AnomalyID;  // the node's first anomaly
  List<std::string> AnomalyIDs;
  double Intensity = 0;
  std::int64_t Act = 0;
  std::int64_t NodeID = 0;
  std::int64_t NodeType = 0;  // -1 for an event choice
  std::string PathRole;
  std::int64_t Archetype = 0;
  bool Victory = false;
  std::int64_t LivesLost = 0;
  std::int64_t EnemiesKilled = 0;
  std::int64_t CurrencyEarned = 0;
  std::int64_t ScoreEarned = 0;
  std::int64_t BuildPressure = 0;
  std::int64_t HeatBefore = 0;
  std::int64_t HeatAfter = 0;
  std::int64_t HeatDelta = 0;
  std::int64_t HeatPeak = 0;
  std::string ContractID;
  bool ContractAccepted = false;
  std::int64_t ContractRewardCredits = 0;
  std::string EliteDirectiveID;
  std::int64_t EliteDirectiveReward = 0;
  std::string EventID;
  std::int64_t EventChoice = 0;
  std::string EventChoiceLabel;
  std::int64_t Timestamp = 0;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("id", self.AnomalyID, kOmitEmpty);
    f("anomaly_ids", self.AnomalyIDs, kOmitEmpty);
    f("intensity", self.Intensity, kOmitEmpty);
    f("act", self.Act);
    f("node_id", self.NodeID, kOmitEmpty);
    f("node_type", self.NodeType);
    f("path_role", self.PathRole, kOmitEmpty);
    f("archetype", self.Archetype);
    f("victory", self.Victory);
    f("lives_lost", self.LivesLost, kOmitEmpty);
    f("enemies_killed", self.EnemiesKilled, kOmitEmpty);
    f("currency_earned", self.CurrencyEarned, kOmitEmpty);
    f("score_earned", self.ScoreEarned, kOmitEmpty);
    f("build_pressure", self.BuildPressure, kOmitEmpty);
    f("heat_before", self.HeatBefore, kOmitEmpty);
    f("heat_after", self.HeatAfter, kOmitEmpty);
    f("heat_delta", self.HeatDelta, kOmitEmpty);
    f("heat_peak", self.HeatPeak, kOmitEmpty);
    f("contract_id", self.ContractID, kOmitEmpty);
    f("contract_accepted", self.ContractAccepted, kOmitEmpty);
    f("contract_reward_credits", self.ContractRewardCredits, kOmitEmpty);
    f("elite_directive_id", self.EliteDirectiveID, kOmitEmpty);
    f("elite_directive_reward", self.EliteDirectiveReward, kOmitEmpty);
    f("event_id", self.EventID, kOmitEmpty);
    f("event_choice", self.EventChoice, kOmitEmpty);
    f("event_choice_label", self.EventChoiceLabel, kOmitEmpty);
    f("ts", self.Timestamp, kOmitEmpty);
  }

  friend bool operator==(const SavedAnomalyEncounter&, const SavedAnomalyEncounter&) = default;
};

// The ability of another archetype borrowed for the next run.
struct RogueCrossoverAbilitySel {
  std::int64_t SourceArchetype = 0;
  std::int64_t AbilityIndex = 0;  // 0 to 3 in that archetype's list

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("archetype", self.SourceArchetype);
    f("ability_idx", self.AbilityIndex);
  }

  friend bool operator==(const RogueCrossoverAbilitySel&, const RogueCrossoverAbilitySel&) = default;
};

// One remembered seed of won runs; at most five, best score first.
struct RogueSavedSeed {
  std::int64_t Seed = 0;
  std::int64_t Archetype = 0;
  std::int64_t Ascension = 0;
  std::int64_t BestScore = 0;
  std::int64_t ClearCount = 0;
  std::int64_t Timestamp = 0;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("seed", self.Seed);
    f("archetype", self.Archetype);
    f("ascension", self.Ascension);
    f("best_score", self.BestScore);
    f("clears", self.ClearCount);
    f("ts", self.Timestamp);
  }

  friend bool operator==(const RogueSavedSeed&, const RogueSavedSeed&) = default;
};

}  // namespace lq::save
