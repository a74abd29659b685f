// Stage 1 as a fresh profile meets it: the roster holds the selected hero
// alone. The Overture, placed beside the route and upgraded as the credits
// allow, holds the stage to the end with every life, allocates nothing once
// armed, and plays the same with one worker and with four.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/testing/alloc_counter.h"
#include "internal/geom/geom.h"
#include "internal/scenes/gameplay/hero_test_util.h"
#include "internal/scenes/gameplay/stage_play_test_util.h"

namespace lq::gameplay {
namespace {

using testing::coveringSpot;
using testing::HeroSaves;

struct stageRun {
  GameState state = GameState::Playing;
  std::int64_t lives = 0, startingLives = 0, upgrades = 0, launches = 0;
  std::int64_t enemiesKilled = 0, heroKills = 0, towerKills = 0;
  double damageDealt = 0, reportedDamage = 0, heroDamage = 0;
  std::uint64_t armedAllocations = 0;
  std::string digest;
  std::vector<std::pair<std::string, std::int64_t>> storedXP;
};

stageRun playStageOne(std::int64_t workers) {
  stageRun run;
  HeroSaves saves;  // outlives the scene, whose exit flushes it
  auto scene = std::make_unique<Scene>();
  saves.selectedHero = "hero_overture";
  saves.heroXP["hero_overture"] = 0; // a fresh profile
  scene->SetSaveManager(&saves);
  scene->SetLevel(1);
  scene->SetDifficulty(static_cast<std::int64_t>(data::DifficultyTier::Normal));
  scene->mcpForcedSeed = 11;
  scene->forcedWorkerSlots = workers;
  scene->mcpSkipBriefing = true;  // no player here to read ZAVO's briefing or intro
  scene->OnEnter();
  EXPECT_TRUE(scene->capacityFrozen);
  EXPECT_EQ(scene->sel.cachedUnlocked,
            std::vector<data::TowerID>{"hero_overture"});
  const geom::Vec2 spot = coveringSpot(*scene);
  const auto placed = scene->MCPPlaceTower("hero_overture", spot.X, spot.Y);
  EXPECT_TRUE(placed.has_value()) << (placed ? "" : placed.error().Text());
  Tower *hero = scene->heroTower;
  if (hero == nullptr)
    return run;
  run.startingLives = scene->startingLives;
  constexpr int kTickLimit = 60 * 60 * 30;
  for (int tick = 0; tick < kTickLimit && scene->state == GameState::Playing;
       ++tick) {
    if (tick % 30 == 0) {
      if (scene->MCPUpgradeTower(hero->ID))
        ++run.upgrades;
      if (scene->waveMgr.activeLen == 0 && scene->enemies.empty())
        (void)scene->MCPStartWave();
    }
    base::testing::AllocationProbe probe;
    (void)scene->Update();
    run.armedAllocations += probe.Count();
  }
  run.state = scene->state;
  run.lives = scene->lives;
  run.launches = hero->HeroLaunchCount;
  run.enemiesKilled = scene->enemiesKilled;
  run.heroKills = hero->HeroKills;
  run.towerKills = hero->TotalKills;
  run.damageDealt = scene->totalDamageDealt.load();
  run.reportedDamage = scene->endDamageDealt();
  run.heroDamage = hero->TotalDamage;
  run.digest = scene->MCPStateDigest();
  run.storedXP = saves.added;
  scene->OnExit();
  return run;
}

class HeroStageOne : public ::testing::Test {
protected:
  static void SetUpTestSuite() { data::Init(); }
};

TEST_F(HeroStageOne,
       TheOvertureAloneWinsWithEveryLifeTheSameOnOneAndFourWorkers) {
  const stageRun one = playStageOne(1);
  EXPECT_EQ(one.state, GameState::Victory);
  EXPECT_EQ(one.startingLives, 20);
  EXPECT_EQ(one.lives, 20);
  EXPECT_GT(one.upgrades, 0);
  EXPECT_GT(one.launches, 0);
  // The hero alone killed every enemy, each once.
  EXPECT_GT(one.enemiesKilled, 0);
  EXPECT_EQ(one.heroKills, one.enemiesKilled);
  EXPECT_EQ(one.towerKills, one.enemiesKilled);
  // Every orbital contact is totalled: the report's DAMAGE DEALT is all the
  // damage the hero was credited with (it has no splash, and no shockwave
  // before level 15).
  EXPECT_GT(one.damageDealt, 0);
  EXPECT_DOUBLE_EQ(one.damageDealt, one.heroDamage);
  EXPECT_EQ(one.reportedDamage, one.damageDealt);
  EXPECT_EQ(one.armedAllocations, 0u);
  ASSERT_EQ(one.storedXP.size(), 1u);
  EXPECT_EQ(one.storedXP[0].first, "hero_overture");
  EXPECT_GT(one.storedXP[0].second, 50);

  const stageRun four = playStageOne(4);
  EXPECT_EQ(four.state, GameState::Victory);
  EXPECT_EQ(four.digest, one.digest);
  EXPECT_EQ(four.damageDealt, one.damageDealt);
  EXPECT_EQ(four.armedAllocations, 0u);
}

} // namespace
} // namespace lq::gameplay
