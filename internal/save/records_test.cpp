// The JSON form of the records nested in a profile, record by record.
#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "internal/save/profile.h"
#include "internal/save/test_profiles.h"

namespace lq::save {
namespace {

using testing::ToJSON;

// The member lines of a profile's text between two keys, for checks of one
// member in its place.
std::string MemberText(const PlayerData& d, std::string_view key) {
  std::string text = ToJSON(d);
  std::string start = "\n  \"" + std::string(key) + "\": ";
  std::size_t from = text.find(start);
  if (from == std::string::npos) return "";
  std::size_t to = text.find("\n  \"", from + start.size());
  if (to == std::string::npos) to = text.size() - 2;
  return text.substr(from + 1, to - from - 1);
}

TEST(RogueHistory, ARunWithOnlyItsRequiredFieldsWritesSixKeys) {
  RogueRunRecord run{.Archetype = 2, .Score = 100, .Act = 0, .Victory = false, .Shards = 5, .Timestamp = 1};
  run.RelicsFound = std::vector<std::string>{};
  run.Skills.emplace();
  EXPECT_EQ(ToJSON(run), R"({
  "archetype": 2,
  "score": 100,
  "act": 0,
  "victory": false,
  "shards": 5,
  "ts": 1
})");
}

TEST(RogueHistory, ARunOfWholeSecondsWritesAPlainNumber) {
  RogueRunRecord run{.DurationSec = 754};
  EXPECT_NE(ToJSON(run).find("\n  \"duration_sec\": 754\n"), std::string::npos);
}

TEST(RogueHistory, ArchetypeStatisticsAreKeyedByTheirNumbersText) {
  PlayerData d = defaultPlayerData();
  d.RogueArchetypeStats.emplace();
  (*d.RogueArchetypeStats)[0] = RogueArchetypeStat{.Runs = 3, .Wins = 1, .BestScore = 940, .BestAct = 3};
  (*d.RogueArchetypeStats)[4] = std::nullopt;
  EXPECT_EQ(MemberText(d, "rogue_archetype_stats"), R"(  "rogue_archetype_stats": {
    "0": {
      "runs": 3,
      "wins": 1,
      "best_score": 940,
      "best_act": 3
    },
    "4": null
  })");

  d.RogueArchetypeStats.emplace();
  for (std::int64_t k : {10, 0, 2, -1}) (*d.RogueArchetypeStats)[k] = RogueArchetypeStat{};
  std::string text = MemberText(d, "rogue_archetype_stats");
  EXPECT_LT(text.find("\"-1\""), text.find("\"0\""));
  EXPECT_LT(text.find("\"0\""), text.find("\"10\""));
  EXPECT_LT(text.find("\"10\""), text.find("\"2\""));
}

TEST(RogueHistory, HistoryIsNullUntilItExistsAndTheLogIsLeftOutWhileEmpty) {
  PlayerData d = defaultPlayerData();
  EXPECT_EQ(MemberText(d, "rogue_run_history"), R"(  "rogue_run_history": null,)");
  d.RogueRunHistory.emplace();
  d.RogueAnomalyLog.emplace();
  EXPECT_EQ(MemberText(d, "rogue_run_history"), R"(  "rogue_run_history": [],)");
  EXPECT_EQ(MemberText(d, "rogue_anomaly_log"), "");
}

TEST(RogueHistory, AnEventChoiceEntryStartsWithItsAct) {
  SavedAnomalyEncounter e{.Act = 2, .NodeType = -1, .Archetype = 0, .Victory = true, .HeatDelta = -3,
                          .EventID = "lost_signal"};
  EXPECT_EQ(ToJSON(e), R"({
  "act": 2,
  "node_type": -1,
  "archetype": 0,
  "victory": true,
  "heat_delta": -3,
  "event_id": "lost_signal"
})");
}

TEST(RogueRun, AJustStartedRunWritesItsTwentyFiveRequiredKeys) {
  RogueSaveData r{.Seed = 77, .CurrentNodeID = -1, .Lives = 15, .MaxLives = 15, .EMDamageMult = 1,
                  .EMRangeMult = 1, .EMFireRateMult = 1, .EMCooldownMult = 1};
  EXPECT_EQ(ToJSON(r), R"({
  "seed": 77,
  "archetype": 0,
  "start_time": 0,
  "current_node": -1,
  "act": 0,
  "towers": null,
  "skills": null,
  "relics": null,
  "lives": 15,
  "max_lives": 15,
  "currency": 0,
  "seen_events": null,
  "em_damage_mult": 1,
  "em_range_mult": 1,
  "em_fire_rate_mult": 1,
  "em_cooldown_mult": 1,
  "em_extra_reprise": 0,
  "em_bonus_currency": 0,
  "score": 0,
  "enemies_killed": 0,
  "nodes_completed": 0,
  "elites_defeated": 0,
  "bosses_defeated": 0,
  "rest_nodes_used": 0,
  "visited_nodes": null
})");
}

TEST(RogueRun, OptionalFloatsAreLeftOutOnlyWhenZero) {
  RogueSaveData r{.CrescendoBuff = -0.0, .MotifCooldownBonus = 0.0};
  std::string text = ToJSON(r);
  EXPECT_EQ(text.find("crescendo_buff"), std::string::npos);
  EXPECT_EQ(text.find("motif_cooldown_bonus"), std::string::npos);
  r.CrescendoBuff = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(ToJSON(r), "error: json: unsupported value: NaN");
}

TEST(RogueRun, EmptyListsAreWrittenOrLeftOutByTheirMark) {
  RogueSaveData r;
  r.Towers.emplace();
  r.Cards.emplace();
  std::string text = ToJSON(r);
  EXPECT_NE(text.find("\"towers\": [],"), std::string::npos);
  EXPECT_EQ(text.find("\"cards\""), std::string::npos);
}

TEST(RogueRun, KeysFollowTheRecordOrderNotTheAlphabet) {
  RogueSaveData r{.RestComplete = true, .Mutations = std::vector<SavedAppliedMutation>{{"pulse", 0}},
                  .EncounterInProgress = true};
  std::string text = ToJSON(r);
  EXPECT_LT(text.find("rest_complete"), text.find("\"mutations\""));
  EXPECT_LT(text.find("\"mutations\""), text.find("encounter_in_progress"));
}

TEST(RogueRun, AShopViewWritesOnlyItsOwnFields) {
  RogueSaveData r{.SceneState = 7, .ShopRerollCost = 20};
  r.ShopItems = std::vector<SavedShopItem>{{.Type = 0, .TowerID = "beam", .Cost = 0}};
  std::string text = ToJSON(r);
  EXPECT_NE(text.find(R"(  "scene_state": 7,
  "shop_items": [
    {
      "type": 0,
      "tower_id": "beam",
      "cost": 0
    }
  ],
  "shop_reroll_cost": 20
})"),
            std::string::npos);
}

TEST(RogueRun, ANodeWithNothingOptionalWritesSixKeys) {
  SavedNode n{.ID = 4, .Type = 3, .Row = 2, .Col = 1, .Act = 0, .Progress = 0.25};
  n.Children.emplace();
  EXPECT_EQ(ToJSON(n), R"({
  "id": 4,
  "type": 3,
  "row": 2,
  "col": 1,
  "act": 0,
  "progress": 0.25
})");
}

TEST(RogueRun, IntensityIsWrittenByItsRecordsRule) {
  EXPECT_EQ(ToJSON(SavedEliteDirective{.ID = "escort"}), "{\n  \"id\": \"escort\"\n}");
  EXPECT_EQ(ToJSON(SavedAnomaly{.ID = "fog"}), "{\n  \"id\": \"fog\",\n  \"intensity\": 0\n}");
  EXPECT_EQ(ToJSON(SavedContract{.ID = "c", .RewardCredits = -5}),
            "{\n  \"id\": \"c\",\n  \"intensity\": 0,\n  \"reward_credits\": -5\n}");
  EXPECT_EQ(ToJSON(SavedContract{.ID = "c"}), "{\n  \"id\": \"c\",\n  \"intensity\": 0\n}");
}

TEST(RogueRun, AMapAlwaysWritesFourActs) {
  SavedMap m;
  std::string absent = ToJSON(m);
  EXPECT_EQ(absent, R"({
  "acts": [
    {
      "rows": null,
      "boss_node": 0
    },
    {
      "rows": null,
      "boss_node": 0
    },
    {
      "rows": null,
      "boss_node": 0
    },
    {
      "rows": null,
      "boss_node": 0
    }
  ],
  "nodes": null,
  "next_id": 0
})");
  m.Nodes.emplace();
  EXPECT_NE(ToJSON(m).find("\"nodes\": [],"), std::string::npos);
}

TEST(RogueRun, EmptyDraftChoicesAreEmptyObjects) {
  RogueSaveData r;
  r.DraftChoices = std::vector<SavedDraftChoice>{{}, {}};
  EXPECT_NE(ToJSON(r).find("  \"draft_choices\": [\n    {},\n    {}\n  ]"), std::string::npos);
}

TEST(RogueRun, TheLastResultAlwaysCarriesItsSixKeys) {
  EXPECT_EQ(ToJSON(SavedEncounterResult{}), R"({
  "victory": false,
  "lives_remaining": 0,
  "currency_earned": 0,
  "score_earned": 0,
  "enemies_killed": 0,
  "hero_xp_earned": 0
})");
}

TEST(EndlessRun, ASnapshotFromGateZeroWithSeedZeroAndNoTowers) {
  EndlessSaveData e{.LevelID = 3, .Wave = 7, .Lives = 10, .Currency = 250, .Score = 4000, .SavedAt = 1767000000};
  e.Towers.emplace();
  EXPECT_EQ(ToJSON(e), R"({
  "level_id": 3,
  "wave": 7,
  "lives": 10,
  "currency": 250,
  "score": 4000,
  "saved_at": 1767000000
})");
}

TEST(EndlessRun, TowersWriteTheirChoicesOnlyWhenSet) {
  SavedEndlessTower first{.TowerID = "pulse", .X = 1.5, .Y = 2, .Level = 1};
  EXPECT_EQ(ToJSON(first), "{\n  \"tower_id\": \"pulse\",\n  \"x\": 1.5,\n  \"y\": 2,\n  \"level\": 1\n}");
  SavedEndlessTower chosen{.TowerID = "sniper", .Locked = true, .TargetingOverride = data::TargetMode::Default,
                           .TargetFilter = 3};
  EXPECT_EQ(ToJSON(chosen), R"({
  "tower_id": "sniper",
  "x": 0,
  "y": 0,
  "level": 0,
  "locked": true,
  "targeting_override": -1,
  "target_filter": 3
})");
}

TEST(RogueMeta, CrossoverAndSavedSeedsAreWrittenOnlyWhilePresent) {
  PlayerData d = defaultPlayerData();
  d.RogueSavedSeeds.emplace();
  std::string text = ToJSON(d);
  for (const char* key : {"active_endless_run", "rogue_crossover_ability", "rogue_saved_seeds"}) {
    EXPECT_EQ(text.find(key), std::string::npos) << key;
  }
  d.RogueCrossoverAbility = RogueCrossoverAbilitySel{};
  d.RogueSavedSeeds = std::vector<RogueSavedSeed>{{.Seed = -9, .ClearCount = 1}};
  EXPECT_EQ(MemberText(d, "rogue_crossover_ability"), R"(  "rogue_crossover_ability": {
    "archetype": 0,
    "ability_idx": 0
  },)");
  EXPECT_EQ(MemberText(d, "rogue_saved_seeds"), R"(  "rogue_saved_seeds": [
    {
      "seed": -9,
      "archetype": 0,
      "ascension": 0,
      "best_score": 0,
      "clears": 1,
      "ts": 0
    }
  ])");
}

TEST(LifetimeStatistics, ModeTotalsAreWrittenInKeyOrder) {
  LifetimeStats s;
  s.ModeStat.emplace();
  (*s.ModeStat)["rogue"] = ModeStats{.Played = 1};
  (*s.ModeStat)["endless"] = ModeStats{.TimePlayed = 0.5};
  std::string text = ToJSON(s);
  EXPECT_NE(text.find(R"(  "tower_usage_counts": null,
  "tower_damage_dealt": null,
  "enemy_kill_counts": null,
  "mode_stats": {
    "endless": {
      "played": 0,
      "won": 0,
      "time_played": 0.5,
      "total_score": 0,
      "best_score": 0
    },
    "rogue": {)"),
            std::string::npos);
}

TEST(Evolution, RewardsAndLoadoutsWriteWhatTheyHold) {
  EXPECT_EQ(ToJSON(data::EvolutionReward{.SynergyID = "s", .PathID = "s_a"}),
            "{\n  \"synergy_id\": \"s\",\n  \"path_id\": \"s_a\"\n}");
  EXPECT_EQ(ToJSON(data::EvolutionReward{.SynergyID = "s", .PathID = "s_a", .Prepared = true, .Equipped = true,
                                         .Used = 12, .Capacity = 40}),
            "{\n  \"synergy_id\": \"s\",\n  \"path_id\": \"s_a\",\n  \"prepared\": true,\n  \"equipped\": true,\n"
            "  \"used\": 12,\n  \"capacity\": 40\n}");
  EXPECT_EQ(ToJSON(data::Loadout{}), "{\n  \"name\": \"\"\n}");
  EXPECT_EQ(ToJSON(data::Loadout{.Name = "Loadout I", .EquippedPaths = std::vector<std::string>{"a", "b"}}),
            "{\n  \"name\": \"Loadout I\",\n  \"equipped_paths\": [\n    \"a\",\n    \"b\"\n  ]\n}");
}

TEST(CoopCareer, OperationsMedalsAndClaimsAsTheFileHoldsThem) {
  CoopCampaignProgress c{.NextStoryOperation = 1};
  c.Operations.emplace();
  for (std::int64_t op = 1; op <= 12; ++op) (*c.Operations)[op] = CoopOperationProgress{};
  (*c.Operations)[2] = CoopOperationProgress{.AssistedClear = true};
  (*c.Operations)[2]->DifficultyMedals.emplace();
  (*(*c.Operations)[2]->DifficultyMedals)[3] = 5;
  c.AnomalyClaims = std::vector<CoopAnomalyClaim>{{.ScheduleVersion = 1, .WeekID = "w", .TierMask = 3}};
  c.StoryFlags.emplace();
  EXPECT_EQ(ToJSON(c), R"({
  "next_story_operation": 1,
  "operations": {
    "1": {},
    "10": {},
    "11": {},
    "12": {},
    "2": {
      "assisted_clear": true,
      "difficulty_medals": {
        "3": 5
      }
    },
    "3": {},
    "4": {},
    "5": {},
    "6": {},
    "7": {},
    "8": {},
    "9": {}
  },
  "anomaly_claims": [
    {
      "schedule_version": 1,
      "week_id": "w",
      "tier_mask": 3
    }
  ]
})");
}

TEST(CoopCareer, AbsentCommandRecordsAndBindingsAreNull) {
  PlayerData d = defaultPlayerData();
  (*d.CoopCommands)["adagio"] = std::nullopt;
  d.InputBindings = bindings::BindingData{{"pause", std::nullopt}, {"build", bindings::BindingEntry{.Button = "A"}}};
  d.AppliedCoopResults.emplace();
  d.AppliedVersusResults.emplace();
  d.CoopCampaign.AnomalyClaims.emplace();
  std::string text = ToJSON(d);
  EXPECT_NE(text.find("  \"coop_commands\": {\n    \"adagio\": null\n  },"), std::string::npos);
  EXPECT_NE(text.find("  \"input_bindings\": {\n    \"build\": {\n      \"button\": \"A\"\n    },\n    \"pause\": null\n  },"),
            std::string::npos);
  for (const char* key : {"applied_coop_results", "applied_versus_results", "anomaly_claims"}) {
    EXPECT_EQ(text.find(key), std::string::npos) << key;
  }
}

TEST(Training, LessonsWriteTheirFlagsInOrder) {
  EXPECT_EQ(ToJSON(TrainingLessonProgress{.Introduced = true}), "{\n  \"introduced\": true\n}");
  EXPECT_EQ(ToJSON(TrainingLessonProgress{.Introduced = true, .Practiced = true, .Completed = true}),
            "{\n  \"introduced\": true,\n  \"practiced\": true,\n  \"completed\": true\n}");
}

}  // namespace
}  // namespace lq::save
