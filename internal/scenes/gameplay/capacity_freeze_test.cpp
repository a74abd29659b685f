#include "internal/scenes/gameplay/capacity_freeze.h"

#include <gtest/gtest.h>

#include "internal/scenes/gameplay/pools.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

TEST(CapacityFreeze, DisarmedObservesNothing) {
  Scene scene;
  EXPECT_EQ(scene.observeEncounterCapacityFreeze(), 0);
  EXPECT_EQ(scene.capacityFreeze.checks, 0u);
}

TEST(CapacityFreeze, ArmThenObserveWithoutGrowth) {
  Scene scene;
  scene.damageNumbers.reserve(30);
  scene.armEncounterCapacityFreeze();
  EXPECT_TRUE(scene.capacityFrozen);
  EXPECT_EQ(scene.observeEncounterCapacityFreeze(), 0);
  EXPECT_EQ(scene.capacityFreeze.checks, 1u);
  EXPECT_EQ(scene.capacityFreeze.breaches, 0u);
}

// The pools refuse instead of growing, so a refusal is no breach.
TEST(CapacityFreeze, AnEmptyFreeListRefusesAndGrowsNothing) {
  Scene scene;
  scene.damageNumbers.reserve(30);
  while (!damageNumberFreeList().empty()) delete damageNumberFreeList().Take();
  scene.armEncounterCapacityFreeze();
  EXPECT_EQ(scene.acquireDamageNumber(), nullptr);
  EXPECT_EQ(scene.observeEncounterCapacityFreeze(), 0);
  EXPECT_EQ(scene.capacityFreeze.breaches, 0u);
}

TEST(CapacityFreeze, TwoCountersGrownInOneFrameCountOneBreach) {
  Scene scene;
  scene.armEncounterCapacityFreeze();
  scene.damageNumbers.reserve(scene.damageNumbers.capacity() + 64);
  scene.impactEffects.reserve(scene.impactEffects.capacity() + 64);
  EXPECT_EQ(scene.observeEncounterCapacityFreeze(), 2);
  EXPECT_EQ(scene.capacityFreeze.breaches, 1u);
  // A capacity that grew stays above its baseline: every later check counts it.
  EXPECT_EQ(scene.observeEncounterCapacityFreeze(), 2);
  EXPECT_EQ(scene.capacityFreeze.breaches, 2u);
  EXPECT_EQ(scene.capacityFreeze.checks, 2u);
}

TEST(CapacityFreeze, ReleaseDisarms) {
  Scene scene;
  scene.armEncounterCapacityFreeze();
  scene.releaseEncounterState();
  EXPECT_FALSE(scene.capacityFrozen);
  EXPECT_EQ(scene.observeEncounterCapacityFreeze(), 0);
  EXPECT_EQ(scene.capacityFreeze.checks, 0u);
}

TEST(CapacityFreeze, CounterNamesAreUniqueAndKindsNamed) {
  auto counters = CapacityCounters();
  for (std::size_t i = 0; i < counters.size(); ++i) {
    for (std::size_t j = i + 1; j < counters.size(); ++j) EXPECT_NE(counters[i].name, counters[j].name);
  }
  EXPECT_EQ(DisplayName(CapacityCounterKind::SliceCapacity), "slice_capacity");
  EXPECT_EQ(DisplayName(CapacityCounterKind::ArenaCapacity), "arena_capacity");
}

}  // namespace
}  // namespace lq::gameplay
