#include <gtest/gtest.h>

#include "internal/scenes/gameplay/scene_test_util.h"

namespace lq::gameplay {
namespace {

using testing::SceneTest;

class EnemyPassTest : public SceneTest {};

TEST_F(EnemyPassTest, SurvivorsKeepOrderAndNewcomersComeLast) {
  Enemy* a = Spawn("basic", 100);
  Enemy* b = Spawn("basic", 200);
  Enemy* spawner = Spawn("spawner", 300);
  Enemy* d = Spawn("basic", 400);
  b->Dead = true;
  spawner->Dead = true;  // releases 8 swarmers into the spawn buffer
  scene->updateEnemiesSequential(1.0 / 60);

  ASSERT_EQ(scene->enemies.size(), 2u + 8u);
  EXPECT_EQ(scene->enemies[0], a);
  EXPECT_EQ(scene->enemies[1], d);
  for (std::size_t i = 2; i < scene->enemies.size(); ++i) {
    const Enemy* child = scene->enemies[i];
    EXPECT_EQ(child->Def->ID, "swarm");
    // Newcomers wait for the next tick before they move.
    EXPECT_NEAR(child->Pos.Distance({300, 100}), 15, 1e-9);
  }
}

TEST_F(EnemyPassTest, ASinglePlayerKillPaysByTheCurrencyFactor) {
  scene->starCurrencyMult = 1.5;
  Enemy* e = Spawn("basic", 100);
  e->TakeDamage(1000, 0, 0, 0, 0, 0);
  scene->updateEnemiesSequential(1.0 / 60);
  EXPECT_EQ(scene->currency, 15);
  EXPECT_EQ(scene->currentWaveIncome, 15);
  EXPECT_EQ(scene->enemiesKilled, 1);
  EXPECT_TRUE(scene->enemies.empty());
  ASSERT_EQ(scene->mcpEvents.size(), 1u);
  EXPECT_EQ(scene->mcpEvents[0].Kind, "kill");
  EXPECT_EQ(scene->mcpEvents[0].Detail(), "basic");
}

TEST_F(EnemyPassTest, TheCoreCostsALifeAndRecordsTheBreach) {
  Enemy* e = Spawn("basic", 999.5, 3);
  scene->waveMgr.number = 3;
  scene->updateEnemiesSequential(1.0 / 60);  // reaches the last point: retired at once
  EXPECT_EQ(scene->lives, 19);
  EXPECT_EQ(scene->matchStats.livesLost, 1);
  ASSERT_EQ(scene->coreBreaches.size(), 1u);
  EXPECT_EQ(scene->coreBreaches[0].EnemyID, "basic");
  EXPECT_EQ(scene->coreBreaches[0].Wave, 3);
  EXPECT_TRUE(scene->enemies.empty());
  EXPECT_EQ(e->Def, nullptr);  // the record went back to the pool, zeroed
}

// One HELIX-7 twin dying while the other lives hands the boss bar over and
// starts no death sequence; its record goes back to the pool, zeroed, like
// any other retired enemy (dropping it would lose a pool slot).
TEST_F(EnemyPassTest, AHelixTwinsRecordReturnsToThePool) {
  Enemy* first = Spawn("boss_helix7", 400);
  Enemy* twin = Spawn("boss_helix7", 600);
  scene->boss.active = first;
  first->Dead = true;
  const std::size_t pooled = enemyFreeList().size();
  scene->updateEnemiesSequential(1.0 / 60);
  ASSERT_EQ(scene->enemies.size(), 1u);
  EXPECT_EQ(scene->enemies[0], twin);
  EXPECT_EQ(scene->boss.active, twin);
  EXPECT_FALSE(scene->boss.deathActive);
  EXPECT_EQ(scene->hitstopTimer, 0);
  EXPECT_EQ(enemyFreeList().size(), pooled + 1);
  EXPECT_EQ(first->Def, nullptr);

  twin->Dead = true;  // the last twin's death is the boss's death
  scene->updateEnemiesSequential(1.0 / 60);
  EXPECT_TRUE(scene->enemies.empty());
  EXPECT_TRUE(scene->boss.deathActive);
  EXPECT_EQ(enemyFreeList().size(), pooled + 2);
}

TEST_F(EnemyPassTest, PoisonDeathIsRetiredByTheNextPass) {
  Enemy* e = Spawn("basic", 100);
  e->PoisonDamage = 6000;
  e->PoisonTimer = 1;
  scene->updateEnemiesSequential(1.0 / 60);
  ASSERT_EQ(scene->enemies.size(), 1u);
  EXPECT_TRUE(e->Dead);
  scene->updateEnemiesSequential(1.0 / 60);
  EXPECT_TRUE(scene->enemies.empty());
  EXPECT_EQ(scene->enemiesKilled, 1);
}

TEST_F(EnemyPassTest, TenPlagueSpreadersPerTick) {
  std::vector<Enemy*> spreaders;
  for (int i = 0; i < 11; ++i) {
    Enemy* e = Spawn("tank", 100 + i * 200);
    e->PoisonTimer = 10;
    e->PoisonSpreads = true;
    e->PoisonSpreadTimer = -1;
    spreaders.push_back(e);
  }
  scene->updateEnemiesSequential(0);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(spreaders[i]->PoisonSpreadTimer, 0.5) << i;
  EXPECT_EQ(spreaders[10]->PoisonSpreadTimer, -1);
}

// A boss whose minion timer runs out mid-list calls its minions during the
// pass; they join after the last survivor, not beside the boss.
TEST_F(EnemyPassTest, MinionsCalledDuringThePassJoinAfterTheLastSurvivor) {
  data::EnemyDef bossDef = *data::GetEnemy("boss");
  bossDef.SpawnMinionType = "basic";
  bossDef.SpawnMinionCount = 3;
  bossDef.SpawnMinionInterval = 10;
  Enemy* a = Spawn("basic", 100);
  Enemy* b = Spawn("boss", 300);
  b->Def = &bossDef;
  Enemy* dead = Spawn("basic", 400);
  Enemy* d = Spawn("basic", 500);
  dead->Dead = true;
  scene->updateEnemiesSequential(1.0 / 60);

  ASSERT_EQ(scene->enemies.size(), 3u + 3u);
  EXPECT_EQ(scene->enemies[0], a);
  EXPECT_EQ(scene->enemies[1], b);
  EXPECT_EQ(scene->enemies[2], d);
  for (std::size_t i = 3; i < 6; ++i) {
    EXPECT_EQ(scene->enemies[i]->Def->ID, "basic");
    EXPECT_NEAR(scene->enemies[i]->Pos.Distance({0, 100}), 20, 1e-9);  // at the route start
  }
  EXPECT_EQ(b->MinionSpawnTimer, 10);
}

TEST_F(EnemyPassTest, BossMinionsRingTheRouteStart) {
  data::EnemyDef bossDef = *data::GetEnemy("boss");
  bossDef.SpawnMinionType = "basic";
  bossDef.SpawnMinionCount = 4;
  bossDef.SpawnMinionInterval = 10;
  Enemy* b = Spawn("boss", 500, 2);
  b->Def = &bossDef;
  b->WaveMult = 1.5;
  scene->spawnBossMinions(b);
  ASSERT_EQ(scene->spawnBuffer.size(), 4u);
  for (std::size_t i = 0; i < 4; ++i) {
    const Enemy* m = scene->spawnBuffer[i];
    EXPECT_NEAR(m->Pos.Distance({0, 100}), 20, 1e-9);
    EXPECT_EQ(m->PathIndex, 0);
    EXPECT_EQ(m->WaveMult, 1.5);
    EXPECT_EQ(m->SourceWaveNum, 2);
  }
  EXPECT_NEAR(scene->spawnBuffer[1]->Pos.Y - 100, 20, 1e-9);  // 90° steps
}

}  // namespace
}  // namespace lq::gameplay
