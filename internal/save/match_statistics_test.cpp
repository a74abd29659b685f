#include "internal/save/match_statistics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string_view>
#include <utility>

#include "base/json/bind.h"
#include "base/json/writer.h"
#include "internal/save/progression_test_util.h"

namespace lq::save {
namespace {

using namespace testing;

using TowerDamage = std::pair<std::string_view, double>;
using EnemyKills = std::pair<std::string_view, std::int64_t>;

// The totals as the profile file writes them, on one line.
std::string Compact(const LifetimeStats& s) {
  base::json::Writer writer(1 << 12, base::json::Layout::Compact);
  base::Result<std::string_view> bytes = base::json::Encode(writer, s);
  return bytes ? std::string(*bytes) : "error: " + bytes.error().Text();
}

std::function<std::string(Manager&)> Record(MatchStatsReport report) {
  return [report](Manager& m) {
    m.RecordMatchStats(report);
    return Compact(m.GetLifetimeStats());
  };
}

constexpr std::string_view kPulseTesla[] = {"Pulse Cannon", "Arc Tesla", "Pulse Cannon"};
constexpr TowerDamage kPulseTeslaDamage[] = {{"Pulse Cannon", 1000.25}, {"Arc Tesla", 500.25}};
constexpr EnemyKills kDronesAndTanks[] = {{"Drone", 30}, {"Tank", 10}};
constexpr std::string_view kTesla[] = {"Arc Tesla"};
constexpr TowerDamage kTeslaDamage[] = {{"Arc Tesla", 99.5}};
constexpr EnemyKills kDrones[] = {{"Drone", 7}};
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr TowerDamage kBadDamage[] = {{"Arc Tesla", kNaN}, {"Prism", -kInf}};

using MatchStatisticsTest = ProgressionTest;

TEST_F(MatchStatisticsTest, SummariesFoldIntoTotalsRecordsAndBreakdowns) {
  const std::string zeros =
      R"("currency_earned":0,"currency_spent":0,"reprises_used":0,"stars_earned":0,"bosses_defeated":0,)";
  RunSteps(
      *manager,
      {
          {"GetLifetimeStats() of a fresh profile", [](Manager& m) { return Compact(m.GetLifetimeStats()); },
           R"({"enemies_killed":0,"damage_dealt":0,"time_played":0,"levels_completed":0,"levels_attempted":0,)"
           R"("towers_placed":0,)" +
               zeros +
               R"("lives_lost":0,"upgrade_count":0,"ability_uses":0,"highest_score":0,"highest_endless_score":0,)"
               R"("highest_wave_reached":0,"tower_usage_counts":{},"tower_damage_dealt":{},"enemy_kill_counts":{},)"
               R"("mode_stats":{}})",
           0},
          {"RecordMatchStats(normal, won)",
           Record({.GameMode = "normal",
                   .Victory = true,
                   .EnemiesKilled = 40,
                   .DamageDealt = 1500.5,
                   .Score = 1200,
                   .TimePlayed = 300,
                   .TowersPlaced = 3,
                   .TowerTypes = kPulseTesla,
                   .TowerDamage = kPulseTeslaDamage,
                   .CurrencyEarned = 0,
                   .CurrencySpent = 450,
                   .ReprisesUsed = 1,
                   .LivesLost = 2,
                   .StarsAwarded = 3,
                   .UpgradeCount = 4,
                   .AbilityUses = 5,
                   .WaveReached = 10,
                   .BossesDefeated = 1,
                   .EnemyKills = kDronesAndTanks}),
           R"({"enemies_killed":40,"damage_dealt":1500.5,"time_played":300,"levels_completed":1,)"
           R"("levels_attempted":1,"towers_placed":3,"currency_earned":0,"currency_spent":450,"reprises_used":1,)"
           R"("stars_earned":3,"bosses_defeated":1,"lives_lost":2,"upgrade_count":4,"ability_uses":5,)"
           R"("highest_score":1200,"highest_endless_score":0,"highest_wave_reached":10,)"
           R"("tower_usage_counts":{"Arc Tesla":1,"Pulse Cannon":1},)"
           R"("tower_damage_dealt":{"Arc Tesla":500.25,"Pulse Cannon":1000.25},)"
           R"("enemy_kill_counts":{"Drone":30,"Tank":10},)"
           R"("mode_stats":{"normal":{"played":1,"won":1,"time_played":300,"total_score":1200,"best_score":1200}}})",
           1},
          {"RecordMatchStats(endless, lost, score 5000, wave 25)",
           Record({.GameMode = "endless",
                   .EnemiesKilled = 200,
                   .DamageDealt = 0.25,
                   .Score = 5000,
                   .TimePlayed = 60.5,
                   .TowersPlaced = 1,
                   .TowerTypes = kTesla,
                   .TowerDamage = kTeslaDamage,
                   .CurrencyEarned = 7,
                   .WaveReached = 25,
                   .EnemyKills = kDrones}),
           R"({"enemies_killed":240,"damage_dealt":1500.75,"time_played":360.5,"levels_completed":1,)"
           R"("levels_attempted":2,"towers_placed":4,"currency_earned":7,"currency_spent":450,"reprises_used":1,)"
           R"("stars_earned":3,"bosses_defeated":1,"lives_lost":2,"upgrade_count":4,"ability_uses":5,)"
           R"("highest_score":1200,"highest_endless_score":5000,"highest_wave_reached":25,)"
           R"("tower_usage_counts":{"Arc Tesla":2,"Pulse Cannon":1},)"
           R"("tower_damage_dealt":{"Arc Tesla":599.75,"Pulse Cannon":1000.25},)"
           R"("enemy_kill_counts":{"Drone":37,"Tank":10},)"
           R"("mode_stats":{"endless":{"played":1,"won":0,"time_played":60.5,"total_score":5000,"best_score":5000},)"
           R"("normal":{"played":1,"won":1,"time_played":300,"total_score":1200,"best_score":1200}}})",
           1},
          {"RecordMatchStats(normal, lost, score 900, wave 3; damage NaN, time +Inf)",
           Record({.GameMode = "normal",
                   .DamageDealt = kNaN,
                   .Score = 900,
                   .TimePlayed = kInf,
                   .TowerDamage = kBadDamage,
                   .WaveReached = 3}),
           R"({"enemies_killed":240,"damage_dealt":1500.75,"time_played":360.5,"levels_completed":1,)"
           R"("levels_attempted":3,"towers_placed":4,"currency_earned":7,"currency_spent":450,"reprises_used":1,)"
           R"("stars_earned":3,"bosses_defeated":1,"lives_lost":2,"upgrade_count":4,"ability_uses":5,)"
           R"("highest_score":1200,"highest_endless_score":5000,"highest_wave_reached":25,)"
           R"("tower_usage_counts":{"Arc Tesla":2,"Pulse Cannon":1},)"
           R"("tower_damage_dealt":{"Arc Tesla":599.75,"Prism":0,"Pulse Cannon":1000.25},)"
           R"("enemy_kill_counts":{"Drone":37,"Tank":10},)"
           R"("mode_stats":{"endless":{"played":1,"won":0,"time_played":60.5,"total_score":5000,"best_score":5000},)"
           R"("normal":{"played":2,"won":1,"time_played":300,"total_score":2100,"best_score":1200}}})",
           1},
      });
}

TEST_F(MatchStatisticsTest, ALostStageCountsAnAttemptAndNoCompletion) {
  manager->RecordMatchStats({.GameMode = "normal", .Victory = false, .Score = 80});
  const LifetimeStats s = manager->GetLifetimeStats();
  EXPECT_EQ(s.LevelsAttempted, 1);
  EXPECT_EQ(s.LevelsCompleted, 0);
  EXPECT_EQ(s.HighestScore, 80);
  ASSERT_TRUE(s.ModeStat && s.ModeStat->at("normal"));
  EXPECT_EQ(*s.ModeStat->at("normal"), (ModeStats{1, 0, 0, 80, 80}));
}

TEST_F(MatchStatisticsTest, TotalsAreCreatedWhenAbsentAndAModeWrittenAsNullStartsAtZero) {
  Given([](PlayerData& d) { d.LifetimeStats.reset(); });
  const LifetimeStats none = manager->GetLifetimeStats();
  EXPECT_EQ(none, LifetimeStats{});
  EXPECT_FALSE(none.TowerUsageCounts || none.TowerDamageDealt || none.EnemyKillCounts || none.ModeStat);

  manager->RecordMatchStats({.GameMode = "daily", .Victory = true, .Score = 10});
  Given([](PlayerData& d) { (*d.LifetimeStats->ModeStat)["daily"].reset(); });
  manager->RecordMatchStats({.GameMode = "daily", .Score = 4});
  const LifetimeStats s = manager->GetLifetimeStats();
  EXPECT_EQ(s.LevelsAttempted, 2);
  EXPECT_EQ(*s.ModeStat->at("daily"), (ModeStats{1, 0, 0, 4, 4}));
  EXPECT_EQ(s.TowerUsageCounts, (Map<std::string, std::int64_t>{HashMap<std::string, std::int64_t>{}}));
}

TEST_F(MatchStatisticsTest, CountersWrapAroundAsTheFileDoes) {
  Given([](PlayerData& d) { d.LifetimeStats->EnemiesKilled = std::numeric_limits<std::int64_t>::max(); });
  manager->RecordMatchStats({.GameMode = "normal", .EnemiesKilled = 2});
  EXPECT_EQ(manager->GetLifetimeStats().EnemiesKilled, std::numeric_limits<std::int64_t>::min() + 1);
}

TEST_F(MatchStatisticsTest, TheCopySharesNothingWithTheProfile) {
  manager->RecordMatchStats({.GameMode = "normal", .TowerTypes = kTesla, .EnemyKills = kDrones});
  LifetimeStats copy = manager->GetLifetimeStats();
  (*copy.TowerUsageCounts)["Arc Tesla"] = 50;
  copy.ModeStat->clear();
  const LifetimeStats again = manager->GetLifetimeStats();
  EXPECT_EQ(again.TowerUsageCounts->at("Arc Tesla"), 1);
  EXPECT_EQ(again.ModeStat->size(), 1u);

  // Another profile replaces the record; the copy stays readable.
  ASSERT_TRUE(manager->LoadProfile(1));
  EXPECT_EQ(manager->GetLifetimeStats().LevelsAttempted, 0);
  EXPECT_EQ(again.EnemyKillCounts->at("Drone"), 7);
}

TEST_F(MatchStatisticsTest, AchievementsSeenCountIsStoredUnchecked) {
  auto set = [](std::int64_t n) {
    return [=](Manager& m) {
      m.SetAchievementLastSeenCount(n);
      return Show(m.GetAchievementLastSeenCount());
    };
  };
  RunSteps(*manager, {
                         {"GetAchievementLastSeenCount()",
                          [](Manager& m) { return Show(m.GetAchievementLastSeenCount()); }, "0", 0},
                         {"SetAchievementLastSeenCount(5)", set(5), "5", 1},
                         {"SetAchievementLastSeenCount(5) again", set(5), "5", 1},
                         {"SetAchievementLastSeenCount(-3)", set(-3), "-3", 1},
                     });
}

}  // namespace
}  // namespace lq::save
