#include <gtest/gtest.h>
#include <malloc.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "internal/data/init.h"
#include "internal/scenes/gameplay/poison_cloud.h"
#include "internal/scenes/gameplay/pools.h"
#include "internal/scenes/gameplay/projectile_pool.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

std::size_t threadCount() {
  std::size_t n = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) ++n;
  return n;
}

// A joined thread can stay listed for a moment while the kernel finishes its
// exit (longer on a busy machine); one that was left running stays for good.
std::size_t threadCountOnceSettled(std::size_t expected) {
  std::size_t n = threadCount();
  for (int i = 0; i < 2000 && n != expected; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    n = threadCount();
  }
  return n;
}

std::size_t heapInUse() { return mallinfo2().uordblks; }

class Lifecycle : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { data::Init(); }
};

// A hundred encounters in a row leave nothing behind: no thread, no growing
// heap, pools trimmed, and the same prepared capacities every time.
TEST_F(Lifecycle, EnterExitAHundredTimes) {
  Scene scene;
  scene.SetMode(1);
  const std::size_t threadsBefore = threadCount();
  sceneCapacitySnapshot secondBaseline;
  std::size_t heapAfterSecond = 0;
  for (int round = 0; round < 100; ++round) {
    scene.mcpForcedSeed = 1000 + round % 3;
    scene.OnEnter();
    ASSERT_TRUE(scene.capacityFreeze.armed);
    if (round == 1) secondBaseline = scene.capacityFreeze.baseline;
    if (round >= 1) {
      ASSERT_EQ(scene.capacityFreeze.baseline.values, secondBaseline.values) << "round " << round;
    }
    scene.OnExit();
    ASSERT_EQ(threadCountOnceSettled(threadsBefore), threadsBefore) << "round " << round;
    ASSERT_LE(enemyFreeList().size(), kEnemyPoolLimit);
    if (round == 1) heapAfterSecond = heapInUse();
  }
  // Allow a little slack for the allocator's own bookkeeping.
  EXPECT_LE(heapInUse(), heapAfterSecond + (1u << 20));
}

TEST_F(Lifecycle, ExitTrimsTheFreeLists) {
  FreeList<ImpactEffect>& impacts = impactEffectFreeList();
  impacts.Fill(600);
  Scene scene;
  scene.OnExit();
  EXPECT_EQ(impacts.size(), kImpactEffectPoolLimit);
}

// Every pool an encounter fills is cut back when it ends, the shot pool from
// 5000 records to the 4000 it keeps; a pool below its size is left alone.
TEST_F(Lifecycle, ExitTrimsEveryPoolToItsKeptSize) {
  projectilePool().Fill(5000);
  hitSetPool().Fill(kHitSetPoolKeep + 100);
  cloudPool().Fill(kCloudPoolKeep + 40);
  enemyFreeList().Fill(kEnemyPoolLimit + 8);
  Scene scene;
  scene.OnExit();
  EXPECT_EQ(projectilePool().size(), 4000u);
  EXPECT_EQ(hitSetPool().size(), kHitSetPoolKeep);
  EXPECT_EQ(cloudPool().size(), kCloudPoolKeep);
  EXPECT_EQ(enemyFreeList().size(), kEnemyPoolLimit);

  while (projectilePool().size() > 3000) delete projectilePool().Take();
  scene.OnExit();
  EXPECT_EQ(projectilePool().size(), 3000u);
}

TEST_F(Lifecycle, ReleaseTwiceIsHarmless) {
  Scene scene;
  scene.OnEnter();
  scene.releaseEncounterState();
  scene.releaseEncounterState();
  EXPECT_TRUE(scene.enemies.empty());
  EXPECT_FALSE(scene.capacityFrozen);
}

}  // namespace
}  // namespace lq::gameplay
