// Synergy levels and XP: the effect bonus a saved level gives, what waves
// and bosses earn, the modes that earn nothing, and the seen marks.
#include <gtest/gtest.h>

#include "internal/scenes/gameplay/synergy_test_util.h"

namespace lq::gameplay::testing {
namespace {

using SynergyLevels = SynergyTest;

TEST_F(SynergyLevels, SavedXPScalesTheEffects) {
  struct Case {
    std::int64_t xp;
    double factor;
  };
  for (const Case c :
       {Case{0, 1.0}, Case{19, 1.0}, Case{20, 1.125}, Case{100, 1.375}, Case{1099, 1.5}, Case{1100, 1.5}}) {
    SetUp();
    saves.xp["barrage_protocol"] = c.xp;
    UseSaves();
    Tower* missile = Place("missile", 400, 400);
    Place("pulse", 500, 400);
    Place("pulse", 400, 500);
    const double one = 1 + 0.2 * c.factor;
    EXPECT_NEAR(missile->SynergyFireRateMult, one * one, 1e-12) << "xp " << c.xp;
  }
}

TEST_F(SynergyLevels, PlusFromLevelFive) {
  saves.xp["barrage_protocol"] = 175;
  UseSaves();
  Place("missile", 400, 400);
  Place("pulse", 500, 400);
  ASSERT_EQ(Count("barrage_protocol"), 1);
  EXPECT_TRUE(scene->activeSynergies[0].IsPlus);
  const std::size_t i = synergyIndexOf(data::GetSynergyByID("barrage_protocol"));
  EXPECT_TRUE(scene->synergyPlusActive[i]);

  saves.xp["barrage_protocol"] = 174;
  scene->recalculateSynergies();
  EXPECT_FALSE(scene->activeSynergies[0].IsPlus);
  EXPECT_FALSE(scene->synergyPlusActive[i]);
}

TEST_F(SynergyLevels, WithoutAProfileEverySynergyIsLevelOne) {
  saves.xp["barrage_protocol"] = 1100;
  Tower* missile = Place("missile", 400, 400);
  Place("pulse", 500, 400);
  EXPECT_DOUBLE_EQ(missile->SynergyFireRateMult, 1.2);
  EXPECT_FALSE(scene->activeSynergies[0].IsPlus);
}

TEST_F(SynergyLevels, AWaveEarnsFourWhenEveryMemberDealtDamageElseOne) {
  UseSaves();
  Tower* missile = Place("missile", 400, 400);
  Tower* p1 = Place("pulse", 500, 400);
  Place("pulse", 400, 500);
  scene->snapshotSynergyWaveDamage();
  missile->TotalDamage += 50;
  p1->TotalDamage += 5;  // the second pulse dealt nothing
  scene->awardSynergyXP();
  ASSERT_EQ(saves.added.size(), 2u);
  EXPECT_EQ(saves.added[0].second, 4);
  EXPECT_EQ(saves.added[1].second, 1);

  // A member placed after the wave began has no mark: 1.
  saves.added.clear();
  scene->snapshotSynergyWaveDamage();
  Tower* late = Place("pulse", 300, 400);
  late->TotalDamage = 100;
  missile->TotalDamage += 1;
  p1->TotalDamage += 1;
  scene->awardSynergyXP();
  ASSERT_EQ(saves.added.size(), 3u);
  EXPECT_EQ(saves.added[0].second, 4);
  EXPECT_EQ(saves.added[2].second, 1);
}

TEST_F(SynergyLevels, ABossKillEarnsTenPerRecord) {
  UseSaves();
  Place("missile", 400, 400);
  Place("pulse", 500, 400);
  Place("pulse", 400, 500);
  scene->awardSynergyBossXP();
  EXPECT_EQ(saves.Added("barrage_protocol"), 20);
}

// Only the boss's death earns: a HELIX-7 copy that dies while another lives
// hands the fight over and earns nothing.
TEST_F(SynergyLevels, OnlyTheLastHelixCopyEarnsTheBossKill) {
  UseSaves();
  Place("missile", 400, 400);
  Place("pulse", 500, 400);
  Enemy* first = Spawn("boss_helix7", 300);
  Enemy* second = Spawn("boss_helix7", 600);
  scene->boss.active = first;
  first->Dead = true;
  scene->updateEnemiesSequential(1.0 / 60);
  EXPECT_EQ(saves.Added("barrage_protocol"), 0);
  second->Dead = true;
  scene->updateEnemiesSequential(1.0 / 60);
  EXPECT_EQ(saves.Added("barrage_protocol"), 10);
}

TEST_F(SynergyLevels, SomeModesEarnNothing) {
  for (const GameMode m : {GameMode::Rogue, GameMode::Versus, GameMode::Coop, GameMode::Tutorial,
                           GameMode::TutorialChallenge, GameMode::Demo, GameMode::HeroShowcase}) {
    SetUp();
    saves.added.clear();
    scene->gameMode = m;
    UseSaves();
    Place("missile", 400, 400);
    Place("pulse", 500, 400);
    scene->snapshotSynergyWaveDamage();
    scene->awardSynergyXP();
    scene->awardSynergyBossXP();
    EXPECT_TRUE(saves.added.empty()) << static_cast<int>(m);
  }
  SetUp();
  scene->gameMode = GameMode::Endless;
  UseSaves();
  scene->devConsolePerfTest = true;
  Place("missile", 400, 400);
  Place("pulse", 500, 400);
  scene->awardSynergyBossXP();
  EXPECT_TRUE(saves.added.empty());
}

TEST_F(SynergyLevels, AFormedSynergyIsMarkedSeenOutsideSeatedMatches) {
  UseSaves();
  Place("missile", 400, 400);
  Place("pulse", 500, 400);
  EXPECT_TRUE(saves.seen.contains("barrage_protocol"));

  SetUp();
  saves.seen.clear();
  scene->gameMode = GameMode::Versus;
  UseSaves();
  Place("missile", 400, 400);
  Place("pulse", 500, 400);
  EXPECT_TRUE(saves.seen.empty());
}

TEST_F(SynergyLevels, TheOwnersPerkScalesTheBonus) {
  saves.perks.SynergyBonusMult = 1.5;
  UseSaves();
  Tower* missile = Place("missile", 400, 400);
  Place("pulse", 500, 400);
  EXPECT_NEAR(missile->SynergyFireRateMult, 1.3, 1e-12);
}

TEST_F(SynergyLevels, ARunFromOneSixtyToOneNinetyReportsItsPlusForm) {
  saves.xp["barrage_protocol"] = 160;
  saves.xp["hivemind"] = 20;
  UseSaves();
  scene->snapshotSynergyRunStartXP();
  saves.AddSynergyXP("barrage_protocol", 30);
  scene->computeEndSynergyProgress();
  ASSERT_EQ(scene->finalSynergyProgressCount, 1u);
  const endSynergyProgress& row = scene->finalSynergyProgress[0];
  EXPECT_EQ(row.ID, "barrage_protocol");
  EXPECT_EQ(row.XPDelta, 30);
  EXPECT_EQ(row.LevelBefore, 4);
  EXPECT_EQ(row.LevelAfter, 5);
  EXPECT_TRUE(row.PlusUnlocked);

  for (const GameMode m : {GameMode::Rogue, GameMode::Versus}) {
    scene->gameMode = m;
    scene->snapshotSynergyRunStartXP();
    saves.AddSynergyXP("barrage_protocol", 30);
    scene->computeEndSynergyProgress();
    EXPECT_EQ(scene->finalSynergyProgressCount, 0u) << static_cast<int>(m);
  }
}

TEST(EndSynergyProgress, RowsGoByLevelThenGainThenName) {
  data::Init();
  synergyXPTable start{}, now{};
  auto at = [](std::string_view id) { return synergyIndexOf(data::GetSynergyByID(id)); };
  now[at("killzone")] = 4;
  now[at("hivemind")] = 4;
  start[at("overwatch")] = 50;
  now[at("overwatch")] = 60;
  start[at("dead_zone")] = 10;
  now[at("dead_zone")] = 10;  // no gain, no row
  std::array<endSynergyProgress, data::SynergyCount> rows{};
  ASSERT_EQ(endSynergyProgressRows(start, now, rows), 3u);
  EXPECT_EQ(rows[0].ID, "overwatch");
  EXPECT_EQ(rows[0].LevelAfter, 3);
  EXPECT_LT(rows[1].Name, rows[2].Name);
  EXPECT_EQ(rows[1].XPDelta, 4);
  EXPECT_FALSE(rows[1].PlusUnlocked);
}

}  // namespace
}  // namespace lq::gameplay::testing
