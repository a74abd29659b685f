#include "internal/data/daily.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "base/testing/scoped_time_zone.h"
#include "internal/data/levels.h"
#include "internal/data/wave_test_env.h"

namespace lq::data {
namespace {

using namespace std::chrono;
using ::testing::ElementsAre;

class DailyTest : public WaveDataTest {};

std::vector<std::string> idsOf(const std::vector<Modifier>& mods) {
  std::vector<std::string> ids;
  for (const Modifier& m : mods) ids.push_back(m.ID);
  return ids;
}

TEST_F(DailyTest, TheCampaignHasFifteenLevels) { ASSERT_EQ(TotalLevels(), 15); }

TEST_F(DailyTest, December15th2026) {
  DailyTrialConfig trial = GetDailyTrialConfigForDate(2026y / December / 15d);
  EXPECT_EQ(trial.Seed, 20261215);
  EXPECT_EQ(trial.Level, 13);
  EXPECT_THAT(idsOf(trial.Modifiers), ElementsAre("long_range", "cheap_towers", "resilient"));
  EXPECT_EQ(trial.Date, "2026-12-15");
  EXPECT_EQ(trial.Modifiers[0].Name, "Eagle Eye");
  EXPECT_EQ(trial.Modifiers[0].TowerRangeMult, 1.25);
}

TEST_F(DailyTest, January1st2026) {
  DailyTrialConfig trial = GetDailyTrialConfigForDate(2026y / January / 1d);
  EXPECT_EQ(trial.Seed, 20260101);
  EXPECT_EQ(trial.Level, 7);
  EXPECT_THAT(idsOf(trial.Modifiers), ElementsAre("fragile", "rich_start"));
  EXPECT_EQ(trial.Date, "2026-01-01");
}

TEST_F(DailyTest, LevelDrawWithSeventyFiveLevels) {
  dailyRNG december(20261215);
  EXPECT_EQ(december.Intn(75) + 1, 73);
  dailyRNG january(20260101);
  EXPECT_EQ(january.Intn(75) + 1, 67);
}

TEST_F(DailyTest, PoolEntries) {
  std::span<const Modifier> pool = DailyModifierPool();
  ASSERT_EQ(pool.size(), 12u);
  const Modifier& glass = pool[4];
  EXPECT_EQ(glass.ID, "glass_cannon");
  EXPECT_EQ(glass.Description, "Towers deal 50% more damage but cost 20% more");
  EXPECT_EQ(glass.TowerDamageMult, 1.5);
  EXPECT_EQ(glass.TowerCostMult, 1.2);
  EXPECT_EQ(glass.EnemyHealthMult, 1.0);
  EXPECT_EQ(glass.TowerFireRateMult, 0);
  EXPECT_EQ(pool[9].Description, "Start with only 10 lives");
  EXPECT_EQ(pool[9].StartingLivesMult, 0.5);
  EXPECT_EQ(pool[11].EnemyHealthMult, 1.25);
  EXPECT_EQ(pool[11].CurrencyMult, 1.25);
}

TEST_F(DailyTest, CombiningPoolModifiers) {
  std::span<const Modifier> pool = DailyModifierPool();
  Modifier glassSale = CombineModifiers(std::vector<Modifier>{pool[4], pool[2]});
  EXPECT_EQ(glassSale.TowerCostMult, 0.8999999999999999);
  EXPECT_EQ(glassSale.TowerDamageMult, 1.5);
  EXPECT_EQ(glassSale.TowerFireRateMult, 1.0);
  EXPECT_EQ(glassSale.EnemyHealthMult, 1.0);
  EXPECT_EQ(glassSale.ID, "combined");
  EXPECT_EQ(glassSale.Name, "Daily Modifiers");
  Modifier tough = CombineModifiers(std::vector<Modifier>{pool[1], pool[11]});
  EXPECT_EQ(tough.EnemyHealthMult, 1.75);
  EXPECT_EQ(tough.CurrencyMult, 1.25);
}

TEST_F(DailyTest, DrawsAreDistinctAndTwelveComeBackShuffled) {
  for (std::int64_t seed = 20260101; seed < 20260131; ++seed) {
    dailyRNG rng(seed);
    std::vector<std::string> ids = idsOf(pickRandomModifiers(rng, 12));
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 12u);
    dailyRNG more(seed);
    EXPECT_EQ(pickRandomModifiers(more, 20).size(), 12u);
  }
}

TEST_F(DailyTest, TheSameInstantFallsOnDifferentDatesAcrossMidnight) {
  // 2026-12-15 23:30 UTC.
  sys_seconds instant = sys_days{2026y / December / 15d} + 23h + 30min;
  year_month_day east, west;
  {
    base::testing::ScopedTimeZone zone("XST-05:30");
    east = LocalDate(instant);
  }
  {
    base::testing::ScopedTimeZone zone("UTC0");
    west = LocalDate(instant);
  }
  EXPECT_EQ(east, 2026y / December / 16d);
  EXPECT_EQ(west, 2026y / December / 15d);
  EXPECT_NE(GetDailyTrialConfigForDate(east).Date, GetDailyTrialConfigForDate(west).Date);
}

}  // namespace
}  // namespace lq::data
