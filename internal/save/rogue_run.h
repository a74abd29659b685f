// The roguelike run in progress as the profile keeps it: the run model's
// state with its four-act node map, plus the run screen's open view and the
// offers shown in it, so that a resumed run reopens where the player left.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "internal/save/record_types.h"

namespace lq::save {

struct SavedEliteDirective {
  std::string ID;
  double Intensity = 0;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("id", self.ID);
    f("intensity", self.Intensity, kOmitEmpty);
  }

  friend bool operator==(const SavedEliteDirective&, const SavedEliteDirective&) = default;
};

struct SavedAnomaly {
  std::string ID;
  double Intensity = 0;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("id", self.ID);
    f("intensity", self.Intensity);
  }

  friend bool operator==(const SavedAnomaly&, const SavedAnomaly&) = default;
};

struct SavedContract {
  std::string ID;
  double Intensity = 0;
  std::int64_t RewardCredits = 0;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("id", self.ID);
    f("intensity", self.Intensity);
    f("reward_credits", self.RewardCredits, kOmitEmpty);
  }

  friend bool operator==(const SavedContract&, const SavedContract&) = default;
};

// One node of the map.
struct SavedNode {
  std::int64_t ID = 0;
  std::int64_t Type = 0;  // 0 combat, 1 elite, 2 boss, 3 shop, 4 rest, 5 event, 6 upgrade
  std::int64_t Row = 0;
  std::int64_t Col = 0;
  std::int64_t Act = 0;
  double Progress = 0;   // 0 at the act's first row, 1 at its boss
  std::string PathRole;  // encounter route role; empty for non-combat nodes
  std::optional<SavedEliteDirective> EliteDirective;
  List<std::int64_t> Children;
  List<std::int64_t> Parents;
  bool Visited = false;
  List<SavedAnomaly> Anomalies;
  List<SavedContract> Contracts;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("id", self.ID);
    f("type", self.Type);
    f("row", self.Row);
    f("col", self.Col);
    f("act", self.Act);
    f("progress", self.Progress);
    f("path_role", self.PathRole, kOmitEmpty);
    f("elite_directive", self.EliteDirective, kOmitEmpty);
    f("children", self.Children, kOmitEmpty);
    f("parents", self.Parents, kOmitEmpty);
    f("visited", self.Visited, kOmitEmpty);
    f("anomalies", self.Anomalies, kOmitEmpty);
    f("contracts", self.Contracts, kOmitEmpty);
  }

  friend bool operator==(const SavedNode&, const SavedNode&) = default;
};

// One act: its rows of node identifiers and its boss.
struct SavedAct {
  List<List<std::int64_t>> Rows;
  std::int64_t BossNode = 0;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("rows", self.Rows);
    f("boss_node", self.BossNode);
  }

  friend bool operator==(const SavedAct&, const SavedAct&) = default;
};

struct SavedMap {
  std::array<SavedAct, 4> Acts;
  // Every node of all four acts, in no defined order.
  List<SavedNode> Nodes;
  std::int64_t NextID = 0;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("acts", self.Acts);
    f("nodes", self.Nodes);
    f("next_id", self.NextID);
  }

  friend bool operator==(const SavedMap&, const SavedMap&) = default;
};

// The outcome of the latest encounter, until the run screen applies it.
struct SavedEncounterResult {
  bool Victory = false;
  std::int64_t LivesRemaining = 0;
  std::int64_t CurrencyEarned = 0;
  std::int64_t ScoreEarned = 0;
  std::int64_t EnemiesKilled = 0;
  std::int64_t HeroXPEarned = 0;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("victory", self.Victory);
    f("lives_remaining", self.LivesRemaining);
    f("currency_earned", self.CurrencyEarned);
    f("score_earned", self.ScoreEarned);
    f("enemies_killed", self.EnemiesKilled);
    f("hero_xp_earned", self.HeroXPEarned);
  }

  friend bool operator==(const SavedEncounterResult&, const SavedEncounterResult&) = default;
};

// One draft offer.
struct SavedDraftChoice {
  std::string TowerID;
  std::string SkillID;
  List<std::string> SynergyIDs;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("tower_id", self.TowerID, kOmitEmpty);
    f("skill_id", self.SkillID, kOmitEmpty);
    f("synergy_ids", self.SynergyIDs, kOmitEmpty);
  }

  friend bool operator==(const SavedDraftChoice&, const SavedDraftChoice&) = default;
};

// One post-combat reward offer.
struct SavedRewardChoice {
  // 0 credits, 1 lives, 2 relic, 3 tower, 4 skill, 5 mutation, 6 card.
  std::int64_t Type = 0;
  std::int64_t Amount = 0;
  std::string RelicID;
  std::string CardID;
  std::string TowerID;
  std::string SkillID;
  std::string Label;
  std::string Desc;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("type", self.Type);
    f("amount", self.Amount, kOmitEmpty);
    f("relic_id", self.RelicID, kOmitEmpty);
    f("card_id", self.CardID, kOmitEmpty);
    f("tower_id", self.TowerID, kOmitEmpty);
    f("skill_id", self.SkillID, kOmitEmpty);
    f("label", self.Label, kOmitEmpty);
    f("desc", self.Desc, kOmitEmpty);
  }

  friend bool operator==(const SavedRewardChoice&, const SavedRewardChoice&) = default;
};

// One item of the shop's stock.
struct SavedShopItem {
  // 0 tower, 1 skill, 2 repair, 3 relic, 4 system upgrade.
  std::int64_t Type = 0;
  std::string TowerID;
  std::string SkillID;
  std::string RelicID;
  std::int64_t HealAmount = 0;
  std::int64_t Cost = 0;
  bool Sold = false;
  std::string Label;
  std::string Desc;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("type", self.Type);
    f("tower_id", self.TowerID, kOmitEmpty);
    f("skill_id", self.SkillID, kOmitEmpty);
    f("relic_id", self.RelicID, kOmitEmpty);
    f("heal_amount", self.HealAmount, kOmitEmpty);
    f("cost", self.Cost);
    f("sold", self.Sold, kOmitEmpty);
    f("label", self.Label, kOmitEmpty);
    f("desc", self.Desc, kOmitEmpty);
  }

  friend bool operator==(const SavedShopItem&, const SavedShopItem&) = default;
};

// One offer of the mutation draft.
struct SavedMutationChoice {
  std::int64_t Type = 0;
  std::string Name;
  std::string Desc;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("type", self.Type);
    f("name", self.Name, kOmitEmpty);
    f("desc", self.Desc, kOmitEmpty);
  }

  friend bool operator==(const SavedMutationChoice&, const SavedMutationChoice&) = default;
};

// A mutation applied to one of the run's towers.
struct SavedAppliedMutation {
  std::string TowerID;
  std::int64_t Mutation = 0;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("tower_id", self.TowerID);
    f("mutation", self.Mutation);
  }

  friend bool operator==(const SavedAppliedMutation&, const SavedAppliedMutation&) = default;
};

// The record names its node map "Map", so the container alias is spelled
// save::Map inside it.
struct RogueSaveData {
  // The run model's state.
  std::int64_t Seed = 0;
  std::int64_t Archetype = 0;
  std::int64_t StartTime = 0;
  std::int64_t CurrentNodeID = 0;  // -1 before the first node
  std::int64_t Act = 0;
  List<std::string> Towers;
  save::Map<std::string, List<std::string>> Skills;
  save::Map<std::string, std::string> TowerModes;
  List<std::string> Relics;
  List<std::string> Cards;
  std::int64_t HeroXP = 0;
  std::int64_t Lives = 0;
  std::int64_t MaxLives = 0;
  std::int64_t Currency = 0;
  save::Map<std::string, bool> SeenEvents;
  double EMDamageMult = 0;
  double EMRangeMult = 0;
  double EMFireRateMult = 0;
  double EMCooldownMult = 0;
  std::int64_t EMExtraReprise = 0;
  std::int64_t EMBonusCurrency = 0;
  std::int64_t Score = 0;
  std::int64_t EnemiesKilled = 0;
  std::int64_t NodesCompleted = 0;
  std::int64_t ElitesDefeated = 0;
  std::int64_t BossesDefeated = 0;
  std::int64_t RestNodesUsed = 0;
  // Read only when the record has no map with nodes.
  List<std::int64_t> VisitedNodes;
  std::optional<SavedMap> Map;
  std::string LastTemplateName;
  List<std::string> RecentLayoutTags;
  std::int64_t AscensionLevel = 0;
  std::int64_t Heat = 0;
  std::int64_t HeatPeak = 0;
  double CrescendoBuff = 0;
  double MotifCooldownBonus = 0;
  std::int64_t StarterRerollsLeft = 0;
  std::int64_t DraftRerollsLeft = 0;
  std::int64_t CardRarePity = 0;
  std::int64_t EventRerollsLeft = 0;
  std::int64_t EmergencyShieldCharges = 0;
  bool StoryEventShownThisRun = false;
  bool SecondWindUsed = false;
  std::optional<SavedContract> ActiveContract;
  std::optional<SavedEncounterResult> LastResult;

  // The run screen's view and its offers.
  std::int64_t SceneState = 0;
  std::int64_t PreviousNodeID = 0;
  std::int64_t PreCombatNodeID = 0;
  bool PreCombatContractAccepted = false;
  List<SavedDraftChoice> DraftChoices;
  List<SavedRewardChoice> RewardChoices;
  std::string ActiveEventID;
  std::string EventOutcome;
  List<SavedShopItem> ShopItems;
  std::int64_t ShopRerollCost = 0;
  std::int64_t ShopRerollNum = 0;
  std::int64_t ShopFreeRerolls = 0;
  bool UpgradeFallbackReward = false;
  std::string MutationTowerID;
  List<SavedMutationChoice> MutationChoices;
  bool MutationPickTower = false;
  std::int64_t RestHealAmount = 0;
  std::int64_t RestOldLives = 0;
  bool RestComplete = false;

  List<SavedAppliedMutation> Mutations;
  bool EncounterInProgress = false;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("seed", self.Seed);
    f("archetype", self.Archetype);
    f("start_time", self.StartTime);
    f("current_node", self.CurrentNodeID);
    f("act", self.Act);
    f("towers", self.Towers);
    f("skills", self.Skills);
    f("tower_modes", self.TowerModes, kOmitEmpty);
    f("relics", self.Relics);
    f("cards", self.Cards, kOmitEmpty);
    f("hero_xp", self.HeroXP, kOmitEmpty);
    f("lives", self.Lives);
    f("max_lives", self.MaxLives);
    f("currency", self.Currency);
    f("seen_events", self.SeenEvents);
    f("em_damage_mult", self.EMDamageMult);
    f("em_range_mult", self.EMRangeMult);
    f("em_fire_rate_mult", self.EMFireRateMult);
    f("em_cooldown_mult", self.EMCooldownMult);
    f("em_extra_reprise", self.EMExtraReprise);
    f("em_bonus_currency", self.EMBonusCurrency);
    f("score", self.Score);
    f("enemies_killed", self.EnemiesKilled);
    f("nodes_completed", self.NodesCompleted);
    f("elites_defeated", self.ElitesDefeated);
    f("bosses_defeated", self.BossesDefeated);
    f("rest_nodes_used", self.RestNodesUsed);
    f("visited_nodes", self.VisitedNodes);
    f("map", self.Map, kOmitEmpty);
    f("last_template_name", self.LastTemplateName, kOmitEmpty);
    f("recent_layout_tags", self.RecentLayoutTags, kOmitEmpty);
    f("ascension_level", self.AscensionLevel, kOmitEmpty);
    f("heat", self.Heat, kOmitEmpty);
    f("heat_peak", self.HeatPeak, kOmitEmpty);
    f("crescendo_buff", self.CrescendoBuff, kOmitEmpty);
    f("motif_cooldown_bonus", self.MotifCooldownBonus, kOmitEmpty);
    f("starter_rerolls_left", self.StarterRerollsLeft, kOmitEmpty);
    f("draft_rerolls_left", self.DraftRerollsLeft, kOmitEmpty);
    f("card_rare_pity", self.CardRarePity, kOmitEmpty);
    f("event_rerolls_left", self.EventRerollsLeft, kOmitEmpty);
    f("emergency_shield_charges", self.EmergencyShieldCharges, kOmitEmpty);
    f("story_event_shown_this_run", self.StoryEventShownThisRun, kOmitEmpty);
    f("second_wind_used", self.SecondWindUsed, kOmitEmpty);
    f("active_contract", self.ActiveContract, kOmitEmpty);
    f("last_result", self.LastResult, kOmitEmpty);
    f("scene_state", self.SceneState, kOmitEmpty);
    f("previous_node_id", self.PreviousNodeID, kOmitEmpty);
    f("precombat_node_id", self.PreCombatNodeID, kOmitEmpty);
    f("precombat_contract_accepted", self.PreCombatContractAccepted, kOmitEmpty);
    f("draft_choices", self.DraftChoices, kOmitEmpty);
    f("reward_choices", self.RewardChoices, kOmitEmpty);
    f("active_event_id", self.ActiveEventID, kOmitEmpty);
    f("event_outcome", self.EventOutcome, kOmitEmpty);
    f("shop_items", self.ShopItems, kOmitEmpty);
    f("shop_reroll_cost", self.ShopRerollCost, kOmitEmpty);
    f("shop_reroll_num", self.ShopRerollNum, kOmitEmpty);
    f("shop_free_rerolls", self.ShopFreeRerolls, kOmitEmpty);
    f("upgrade_fallback_reward", self.UpgradeFallbackReward, kOmitEmpty);
    f("mutation_tower_id", self.MutationTowerID, kOmitEmpty);
    f("mutation_choices", self.MutationChoices, kOmitEmpty);
    f("mutation_pick_tower", self.MutationPickTower, kOmitEmpty);
    f("rest_heal_amount", self.RestHealAmount, kOmitEmpty);
    f("rest_old_lives", self.RestOldLives, kOmitEmpty);
    f("rest_complete", self.RestComplete, kOmitEmpty);
    f("mutations", self.Mutations, kOmitEmpty);
    f("encounter_in_progress", self.EncounterInProgress, kOmitEmpty);
  }

  friend bool operator==(const RogueSaveData&, const RogueSaveData&) = default;
};

}  // namespace lq::save
