// Nexus auras: the best three per tower, the tie-breaks, the modes that
// narrow or extend an aura, and the plus doubling.
#include <gtest/gtest.h>

#include "internal/scenes/gameplay/synergy_test_util.h"
#include "internal/scenes/gameplay/tower_modes.h"

namespace lq::gameplay::testing {
namespace {

using NexusBuffs = SynergyTest;

double auraDamage(const Tower& n) { return 1 + n.NexusAuraDmgBuff * n.SynergyAuraBuffMult; }

TEST_F(NexusBuffs, FourEqualNexusKeepTheNearestThree) {
  Tower* rapid = Place("rapid", 600, 600);
  Tower* far = Place("nexus", 600, 690);
  Tower* n1 = Place("nexus", 660, 600);
  Tower* n2 = Place("nexus", 600, 540);
  Tower* n3 = Place("nexus", 540, 600);
  const double f = auraDamage(*n1);
  EXPECT_NEAR(rapid->NexusDamageBuff, f * f * f, 1e-12);
  EXPECT_TRUE(far->NexusBuffedTowers.empty());
  for (const Tower* n : {n1, n2, n3}) {
    ASSERT_EQ(n->NexusBuffedTowers.size(), 1u);
    EXPECT_EQ(n->NexusBuffedTowers[0], rapid);
  }
  // On equal distance the lower tower IDs win: move the far one level.
  far->Pos = {600, 660};
  scene->recalculateSynergies();
  EXPECT_EQ(far->NexusBuffedTowers.size(), 1u);  // placed first: lowest ID
  EXPECT_EQ(n3->NexusBuffedTowers.size(), 0u);   // placed last: highest ID
}

TEST_F(NexusBuffs, ANexusNeverBuffsItselfAnotherNexusOrACorruptedTower) {
  Tower* n1 = Place("nexus", 600, 600);
  Tower* n2 = Place("nexus", 650, 600);
  Tower* rapid = Place("rapid", 600, 650);
  rapid->CorruptionEffect = 2;
  scene->recalculateSynergies();
  EXPECT_DOUBLE_EQ(n1->NexusDamageBuff, 1);
  EXPECT_DOUBLE_EQ(n2->NexusDamageBuff, 1);
  EXPECT_DOUBLE_EQ(rapid->NexusDamageBuff, 1);
  EXPECT_TRUE(n1->NexusBuffedTowers.empty());
}

TEST_F(NexusBuffs, ADisabledNexusGivesNothing) {
  Tower* n = Place("nexus", 600, 600);
  Tower* rapid = Place("rapid", 650, 600);
  ASSERT_GT(rapid->NexusDamageBuff, 1);
  n->Disabled = true;
  scene->recalculateSynergies();
  EXPECT_DOUBLE_EQ(rapid->NexusDamageBuff, 1);
  EXPECT_TRUE(n->NexusBuffedTowers.empty());
}

TEST_F(NexusBuffs, TacticalBuffsOneNearestTargetThreeFoldAndLowerIDOnTies) {
  Tower* n = Place("nexus", 600, 600);
  Tower* left = Place("rapid", 550, 600);
  Tower* right = Place("rapid", 650, 600);
  n->ActiveMode = ParseTowerMode("tactical").first;
  scene->recalculateSynergies();
  EXPECT_NEAR(left->NexusDamageBuff, 1 + n->NexusAuraDmgBuff * 3, 1e-12);
  EXPECT_DOUBLE_EQ(right->NexusDamageBuff, 1);
  n->UltActive = true;
  scene->recalculateNexusBuffsAndStats();
  EXPECT_NEAR(left->NexusDamageBuff, 1 + n->NexusAuraDmgBuff * 9, 1e-12);
}

TEST_F(NexusBuffs, ANetworkNodeReachesOneHopThroughALinkedNexus) {
  Tower* node = Place("nexus", 400, 600);
  Tower* link = Place("nexus", 500, 600);
  Tower* beyond = Place("rapid", 600 + node->Range * 0.5, 600);
  node->ActiveMode = ParseTowerMode("network_node").first;
  scene->recalculateSynergies();
  ASSERT_GT(beyond->Pos.X - node->Pos.X, node->Range);  // out of the node's own reach
  EXPECT_NEAR(beyond->NexusDamageBuff, auraDamage(*node) * auraDamage(*link), 1e-12);
  EXPECT_EQ(node->NexusBuffedTowers.size(), 1u);
}

TEST_F(NexusBuffs, ThePlusDoublingDoublesDamageAndRateButNotRange) {
  Tower* n = Place("nexus", 600, 600);
  Tower* rapid = Place("rapid", 650, 600);
  n->NexusAuraDmgBuff = n->NexusAuraRateBuff = n->NexusAuraRngBuff = 0.2;
  n->SynergyPlusNexusDoubleBuff = 3;
  scene->recalculateNexusBuffs();
  EXPECT_NEAR(rapid->NexusDamageBuff, 1.4, 1e-12);
  EXPECT_NEAR(rapid->NexusFireRateBuff, 1.4, 1e-12);
  EXPECT_NEAR(rapid->NexusRangeBuff, 1.2, 1e-12);
}

TEST(NexusContributions, AFourthNexusDisplacesTheWorstOnlyWhenBetter) {
  Tower a, b, c, d, e;
  a.ID = 1;
  b.ID = 2;
  c.ID = 3;
  d.ID = 4;
  e.ID = 5;
  std::array<nexusContribution, 3> slots{};
  std::int64_t count = 0;
  auto offer = [&](Tower* n, double score, double d2) {
    insertNexusContributionBest(slots, count, {.nexus = n, .score = score, .distSq = d2});
  };
  offer(&a, 2, 10);
  offer(&b, 1, 10);
  offer(&c, 2, 5);
  offer(&d, 1, 20);  // worse than b: kept out
  EXPECT_EQ(count, 4);
  EXPECT_EQ(slots[1].nexus, &b);
  offer(&e, 3, 20);  // better than all: replaces b, the worst
  EXPECT_EQ(slots[1].nexus, &e);
  EXPECT_EQ(count, 5);
  offer(&a, 5, 99);  // a's own better offer replaces a's entry
  EXPECT_EQ(slots[0].score, 5);
  EXPECT_EQ(count, 5);
  sortNexusContributionsBestFirst(slots);
  EXPECT_EQ(slots[0].nexus, &a);
  EXPECT_EQ(slots[1].nexus, &e);
  EXPECT_EQ(slots[2].nexus, &c);
}

}  // namespace
}  // namespace lq::gameplay::testing
