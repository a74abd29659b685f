// Test helpers of the save package: profiles written and read the way the
// save service does, and a profile with every member filled.
#pragma once

#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <string_view>

#include "base/json/bind.h"
#include "base/json/writer.h"
#include "internal/save/profile.h"

namespace lq::save::testing {

// The JSON text of a record, or the write's error text prefixed with "error: ".
template <typename T>
std::string ToJSON(const T& record) {
  base::json::Writer writer(1 << 16);
  base::Result<std::string_view> bytes = base::json::Encode(writer, record);
  if (!bytes) return "error: " + bytes.error().Text();
  return std::string(*bytes);
}

// Reads text into a zeroed record the way a profile is loaded.
template <typename T>
base::Status FromJSON(std::string_view text, T& out) {
  out = T{};
  return base::json::Decode(text, out);
}

inline std::string ReadTestFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Sets an absent-or-present container to the given contents.
template <typename C>
void Fill(std::optional<C>& target, C contents) {
  target = std::move(contents);
}

// A profile with every member set to a value that is written: no member is
// left out, so reading its file back must give exactly this record.
inline PlayerData RichProfile() {
  PlayerData d = defaultPlayerData();
  d.Version = 2;
  d.Crystals = 1250;
  (*d.UnlockedTowers)["beam"] = true;
  (*d.UnlockedTowers)["splash"] = false;
  (*d.UnlockedSkills)["pulse"] = std::vector<std::string>{"pulse_dmg_1", "pulse_dmg_2"};
  (*d.UnlockedSkills)["beam"] = std::nullopt;
  (*d.UnlockedSkills)["tesla"] = std::vector<std::string>{};
  (*d.ActiveModes)["pulse"] = "overclock";
  (*d.ActiveModes)["beam"] = "";
  (*d.TargetingModes)["sniper"] = data::TargetMode::Strongest;
  (*d.TargetingModes)["pulse"] = data::TargetMode::First;
  (*d.TargetingFilters)["missile"] = 3;
  (*d.TargetingFilters)["rapid"] = -1;
  for (std::int64_t level : {1, 2, 10, 20, -5}) (*d.CompletedLevels)[level] = level != 20;
  (*d.HighScores)[1] = 1200;
  (*d.HighScores)[10] = 5400;
  (*d.HighScores)[2] = 800;
  (*d.EndlessHighWaves)[12] = 41;
  Fill(d.EndlessGateBestWaves, {{0, 12}, {3, 30}});
  Fill(d.EndlessGateBestScores, {{0, 9000}, {4, std::numeric_limits<std::int64_t>::min()}});
  d.EndlessGateHighestUnlocked = 3;
  Fill(d.EndlessGateFirstClearRewarded, {{0, true}, {1, true}});
  (*d.EndlessHighScores)[12] = 77000;
  (*d.DailyTrialWaves)["2026-03-09"] = 18;
  (*d.DailyTrialScores)["2026-03-09"] = 31000;
  (*d.StarRatings)[1] = 3;
  (*d.StarRatings)[2] = 2;
  (*d.SeenEnemies)["basic"] = true;
  (*d.SeenEnemies)["Zeta"] = true;
  Fill(d.EnemyIntroShown, {{"basic", true}});
  (*d.HeardMusic)[1] = true;
  (*d.HeardMusic)[17] = true;
  (*d.SeenTransmissions)["reprise_intro_complete"] = true;
  (*d.SeenSynergies)["b"] = true;
  (*d.SeenSynergies)["a"] = true;
  (*d.SeenSynergies)["ab"] = true;
  (*d.SynergyXP)["storm_front"] = 2600;
  (*d.SynergyPlusSeen)["storm_front"] = true;
  Fill(d.SeenCorruptions, {{"overheat", true}});
  Fill(d.RogueArchetypeStory, {{0, 3}, {4, 1}});
  (*d.StarUpgrades)["star_rp_1"] = true;
  d.ARIASlots = {1, 0, 4, 6};
  (*d.Achievements)["overclocked"] = true;
  (*d.AchievementProgress)["kills_10000"] = 8123;
  (*d.MasteryCompleted)[3] = true;
  (*d.MasteryPerks)["perk_aria_capacity"] = true;
  (*d.GauntletCompleted)["gauntlet_1"] = true;
  (*d.DifficultyCompleted)[50] = true;
  (*d.DifficultyHighScores)[50] = 4200;
  (*d.DifficultyStars)[50] = 3;
  (*d.CustomHighScores)["my level"] = 999;
  (*d.CustomStarRatings)["my level"] = 2;
  (*d.CustomBestWaves)["my level"] = 15;
  d.CustomXP = 40;
  Fill(d.MazeHighScores, {{1, 100}});
  Fill(d.MazeCompletedMaps, {{1, true}, {30, true}});
  Fill(d.MazeStarRatings, {{1, 2}});
  Fill(d.MazeEndlessHighWaves, {{2, 9}});
  Fill(d.MazeEndlessHighScores, {{2, 1900}});
  Fill(d.EscalationHighScores, {{5, 3100}});
  Fill(d.EscalationHighWaves, {{5, 22}});
  Fill(d.HeroXP, {{"hero_adagio", 700}});
  d.SelectedHero = "hero_adagio";
  Fill(d.HeroSkills, {{"hero_adagio", std::vector<std::string>{"adagio_1", "adagio_2"}}});

  CoopOperationProgress cleared;
  cleared.InOrderClear = true;
  Fill(cleared.DifficultyMedals, {{3, 5}, {1, 1}});
  d.CoopCampaign.NextStoryOperation = 2;
  (*d.CoopCampaign.Operations)[1] = cleared;
  (*d.CoopCampaign.Operations)[7] = std::nullopt;
  (*d.CoopCampaign.StoryFlags)["met_relay"] = true;
  Fill(d.CoopCampaign.AnomalyClaims, {{1, "2026-W10", 3}, {2, "2026-W11", 15}});
  (*d.CoopCampaign.CosmeticUnlocks)["coop_banner"] = true;
  CoopCommandProgress command;
  command.CurrentCycleXP = 3700;
  command.RecommissionCount = 1;
  Fill(command.UnlockedVariations, {{"adagio_v1_thin_ice", true}});
  command.ActiveVariation = "adagio_v1_thin_ice";
  Fill(command.RelayAllocation, {{"hero_output", 4}});
  (*d.CoopCommands)["adagio"] = command;
  (*d.CoopCommands)["overture"] = std::nullopt;
  d.CoopRelayUnlocked = true;
  d.CoopRelayXP = 4500;
  Fill(d.AppliedCoopResults, {{"session-1", "nonce-1"}, {"session-1", "nonce-2"}});
  d.VersusCareer.XP = 5200;
  d.VersusCareer.Matches = 9;
  d.VersusCareer.Wins = 5;
  d.VersusCareer.Draws = 1;
  (*d.VersusCareer.TowerMastery)["tesla"] = 40;
  (*d.VersusCareer.CosmeticUnlocks)["loadout_delta"] = true;
  Fill(d.AppliedVersusResults, {{"mirror-00000000000000ff", "encounter-1-seat-0-result-3"}});
  d.TutorialCompleted = true;
  d.HeroShowcaseCompleted = true;
  Fill(d.UpgradeTutorialsSeen, {{"upgrade_tut_tower_skills", true}});
  Fill(d.UpgradeTutorialsDone, {{"upgrade_tut_tower_skills", true}});
  (*d.CompletedChallenges)["no_leaks"] = true;
  Fill(d.TowerShowcasesSeen, {{"pulse", true}});
  d.HeroShowcasePhase = 4;
  Fill(d.TrainingLessons, {{"lesson_basics", {true, false, false, false}}, {"lesson_modes", {true, true, false, true}}});
  d.BonusStars = -3;
  d.BonusMasteryStars = 2;
  bindings::BindingEntry pause;
  pause.Keys = std::vector<std::string>{"Escape", "P"};
  pause.Button = "Start";
  bindings::BindingEntry speed;
  speed.Button = "RB";
  speed.Modifier = "LB";
  d.InputBindings = bindings::BindingData{{"pause", pause}, {"speed_up", speed}, {"unused", std::nullopt}};

  d.RogueDataShards = 310;
  Fill(d.RogueUpgrades, {{"shard_bonus", 2}, {"seed_memory", 1}});
  d.RogueTotalRuns = 4;
  d.RogueWins = 1;
  d.RogueBestScore = 9400;
  d.RogueBestAct = 3;
  RogueRunRecord run;
  run.Archetype = 3;
  run.Score = 9400;
  run.Act = 3;
  run.Victory = true;
  run.Shards = 120;
  run.Timestamp = 1767225600;
  run.RelicsFound = std::vector<std::string>{"metronome"};
  run.CardsFound = std::vector<std::string>{"card_a", "card_b"};
  run.MutationsUsed = 2;
  run.NodesCleared = 19;
  run.Seed = -42;
  run.Towers = std::vector<std::string>{"pulse", "tesla"};
  Fill(run.Skills, {{"pulse", std::vector<std::string>{"pulse_dmg_1"}}, {"tesla", std::nullopt}});
  Fill(run.TowerModes, {{"pulse", "overclock"}});
  run.EnemiesKilled = 1800;
  run.ElitesDefeated = 3;
  run.BossesDefeated = 4;
  run.LivesRemaining = 7;
  run.MaxLives = 15;
  run.DurationSec = 754;
  run.AscensionLevel = 2;
  run.HeatPeak = 12;
  Fill(d.RogueRunHistory, {run});
  d.RogueArchetypeStats.emplace();
  (*d.RogueArchetypeStats)[0] = RogueArchetypeStat{3, 1, 940, 3};
  (*d.RogueArchetypeStats)[4] = std::nullopt;
  (*d.RogueArchetypeStats)[10] = RogueArchetypeStat{1, 0, 10, 0};
  SavedAnomalyEncounter anomaly;
  anomaly.AnomalyID = "fog";
  anomaly.AnomalyIDs = std::vector<std::string>{"fog", "surge"};
  anomaly.Intensity = 0.1;
  anomaly.Act = 1;
  anomaly.NodeID = 12;
  anomaly.NodeType = 1;
  anomaly.PathRole = "elite";
  anomaly.Archetype = 3;
  anomaly.Victory = true;
  anomaly.LivesLost = 2;
  anomaly.EnemiesKilled = 80;
  anomaly.CurrencyEarned = -25;
  anomaly.ScoreEarned = 640;
  anomaly.BuildPressure = 3;
  anomaly.HeatBefore = 4;
  anomaly.HeatAfter = 2;
  anomaly.HeatDelta = -2;
  anomaly.HeatPeak = 9;
  anomaly.ContractID = "no_sell";
  anomaly.ContractAccepted = true;
  anomaly.ContractRewardCredits = 50;
  anomaly.EliteDirectiveID = "armored_escort";
  anomaly.EliteDirectiveReward = 30;
  anomaly.EventID = "lost_signal";
  anomaly.EventChoice = 2;
  anomaly.EventChoiceLabel = "Trace it";
  anomaly.Timestamp = 1767225000;
  Fill(d.RogueAnomalyLog, {anomaly});

  RogueSaveData r;
  r.Seed = 9007199254740993;
  r.Archetype = 1;
  r.StartTime = 1767220000;
  r.CurrentNodeID = -1;
  r.Act = 1;
  r.Towers = std::vector<std::string>{"pulse"};
  Fill(r.Skills, {{"pulse", std::vector<std::string>{"pulse_dmg_1"}}});
  Fill(r.TowerModes, {{"pulse", "overclock"}});
  r.Relics = std::vector<std::string>{"a<b>&\"c\"\\", "caf\xc3\xa9\ttab"};
  r.Cards = std::vector<std::string>{"card_a"};
  r.HeroXP = 55;
  r.Lives = 12;
  r.MaxLives = 15;
  r.Currency = 340;
  Fill(r.SeenEvents, {{"lost_signal", true}});
  r.EMDamageMult = 1;
  r.EMRangeMult = 1.1;
  r.EMFireRateMult = 1e21;
  r.EMCooldownMult = 1e-7;
  r.EMExtraReprise = 1;
  r.EMBonusCurrency = 25;
  r.Score = 4100;
  r.EnemiesKilled = 600;
  r.NodesCompleted = 8;
  r.ElitesDefeated = 1;
  r.BossesDefeated = 1;
  r.RestNodesUsed = 1;
  r.VisitedNodes = std::vector<std::int64_t>{0, 3};
  SavedMap map;
  map.Acts[0].Rows = std::vector<List<std::int64_t>>{std::vector<std::int64_t>{0, 1}, std::vector<std::int64_t>{2}};
  map.Acts[0].BossNode = 2;
  map.Acts[1].Rows = std::vector<List<std::int64_t>>{};
  map.Acts[2].Rows = std::vector<List<std::int64_t>>{std::nullopt};
  SavedNode node;
  node.ID = 1;
  node.Type = 1;
  node.Row = 0;
  node.Col = 1;
  node.Act = 0;
  node.Progress = 0.5;
  node.PathRole = "elite";
  node.EliteDirective = SavedEliteDirective{"armored_escort", 1.5};
  node.Children = std::vector<std::int64_t>{2};
  node.Parents = std::vector<std::int64_t>{0};
  node.Visited = true;
  node.Anomalies = std::vector<SavedAnomaly>{{"fog", 0}};
  node.Contracts = std::vector<SavedContract>{{"no_sell", 0.25, -10}};
  map.Nodes = std::vector<SavedNode>{node, SavedNode{.ID = 2, .Type = 2, .Progress = 1}};
  map.NextID = 3;
  r.Map = map;
  r.LastTemplateName = "spiral";
  r.RecentLayoutTags = std::vector<std::string>{"open", "choke"};
  r.AscensionLevel = 2;
  r.Heat = 6;
  r.HeatPeak = 9;
  r.CrescendoBuff = 0.35;
  r.MotifCooldownBonus = -0.0001;
  r.StarterRerollsLeft = 1;
  r.DraftRerollsLeft = 2;
  r.CardRarePity = 3;
  r.EventRerollsLeft = 1;
  r.EmergencyShieldCharges = 2;
  r.StoryEventShownThisRun = true;
  r.SecondWindUsed = true;
  r.ActiveContract = SavedContract{"no_sell", 1, 50};
  r.LastResult = SavedEncounterResult{false, 0, 10, 20, 30, 40};
  r.SceneState = 7;
  r.PreviousNodeID = -1;
  r.PreCombatNodeID = 2;
  r.PreCombatContractAccepted = true;
  r.DraftChoices = std::vector<SavedDraftChoice>{{}, {"tesla", "", std::vector<std::string>{"storm_front"}}};
  r.RewardChoices = std::vector<SavedRewardChoice>{{0, 100, "", "", "", "", "Credits", "+100"},
                                                    {4, 0, "", "", "pulse", "pulse_dmg_2", "", ""}};
  r.ActiveEventID = "lost_signal";
  r.EventOutcome = "You found it.";
  r.ShopItems = std::vector<SavedShopItem>{{0, "beam", "", "", 0, 0, false, "Beam", ""},
                                            {2, "", "", "", 3, 40, true, "", "Repair"}};
  r.ShopRerollCost = 15;
  r.ShopRerollNum = 1;
  r.ShopFreeRerolls = 1;
  r.UpgradeFallbackReward = true;
  r.MutationTowerID = "pulse";
  r.MutationChoices = std::vector<SavedMutationChoice>{{3, "Overclock", "Faster"}};
  r.MutationPickTower = true;
  r.RestHealAmount = 4;
  r.RestOldLives = 8;
  r.RestComplete = true;
  r.Mutations = std::vector<SavedAppliedMutation>{{"pulse", 3}, {"tesla", 0}};
  r.EncounterInProgress = true;
  d.ActiveRogueRun = r;

  EndlessSaveData e;
  e.LevelID = 12;
  e.GateIndex = 2;
  e.Wave = 31;
  e.Lives = 9;
  e.Currency = 870;
  e.Score = 52000;
  e.Seed = -7;
  SavedEndlessTower plain{.TowerID = "pulse", .X = 120.5, .Y = 0.000001, .Level = 0};
  SavedEndlessTower tuned{.TowerID = "sniper", .X = 3, .Y = 4, .Level = 3, .Locked = true,
                          .TargetingOverride = data::TargetMode::Default, .TargetFilter = 3, .ActiveMode = 15,
                          .Skills = std::vector<std::string>{"sniper_dmg_1"}};
  e.Towers = std::vector<SavedEndlessTower>{plain, tuned};
  e.StartTime = 1767000000;
  e.SavedAt = 1767000100;
  d.ActiveEndlessRun = e;

  d.RogueAscensionLevel = 5;
  d.RogueSelectedAscension = 4;
  d.RogueAscensionMilestones = std::vector<std::int64_t>{5};
  Fill(d.RogueArchetypeMastery, {{3, 250}});
  Fill(d.RogueRelicsDiscovered, {{"metronome", true}});
  Fill(d.RogueCardsDiscovered, {{"card_a", true}});
  d.RogueInheritedRelicID = "metronome";
  d.RogueCrossoverAbility = RogueCrossoverAbilitySel{0, 0};
  d.RogueSavedSeeds = std::vector<RogueSavedSeed>{{-42, 3, 2, 9400, 1, 1767225600}};
  d.RogueOuroborosAsc = 1;
  d.RogueStagedReplaySeed = -42;
  d.RogueStagedReplayArchetype = 3;
  d.RogueStagedReplayClears = 1;
  d.RogueStagedReplayActive = true;
  d.AchievementLastSeenCount = 1;

  LifetimeStats stats;
  stats.EnemiesKilled = 1800;
  stats.DamageDealt = 123456.75;
  stats.TimePlayed = 3600.5;
  stats.LevelsCompleted = 3;
  stats.LevelsAttempted = 4;
  stats.HighestScore = 5400;
  stats.HighestEndlessScore = 77000;
  Fill(stats.TowerUsageCounts, {{"Pulse Cannon", 4}});
  Fill(stats.TowerDamageDealt, {{"Pulse Cannon", 0.1}, {"Arc Tesla", 1e20}});
  Fill(stats.EnemyKillCounts, {{"Drone", 900}});
  stats.ModeStat.emplace();
  (*stats.ModeStat)["rogue"] = ModeStats{1, 1, 1200, 9400, 9400};
  (*stats.ModeStat)["endless"] = ModeStats{2, 0, 600.25, 77000, 77000};
  (*stats.ModeStat)["daily"] = std::nullopt;
  d.LifetimeStats = stats;
  d.FirstEvolutionTutorialSeen = true;
  Fill(d.EvolutionRewardsProcessed, {{"storm_front", true}});
  d.EvolutionRewards = std::vector<data::EvolutionReward>{{"storm_front", "storm_front_a", true, false, 30, 40, 5},
                                                           {"zeal", "zeal_b", false, false, 0, 0, 0}};
  d.Loadouts = std::vector<data::Loadout>{{"Loadout I", std::vector<std::string>{"storm_front_a"}}, {"Loadout II", {}}};
  d.ActiveLoadoutIndex = 1;
  d.ARIACapacityBase = 60;
  return d;
}

}  // namespace lq::save::testing
