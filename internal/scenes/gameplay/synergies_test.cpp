// Synergy detection: which synergies a build forms, where a radius ends, how
// ties between groups fall, and what the rebuild does to the towers.
#include <gtest/gtest.h>

#include <cmath>

#include "internal/scenes/gameplay/synergy_test_util.h"
#include "internal/scenes/gameplay/tower_modes.h"

namespace lq::gameplay::testing {
namespace {

using Detection = SynergyTest;

TEST_F(Detection, AMissileWithTwoPulsesFormsTwoBarragesAndCompoundsTheirFireRate) {
  Tower* missile = Place("missile", 400, 400);
  Tower* p1 = Place("pulse", 500, 400);
  Tower* p2 = Place("pulse", 400, 540);
  Place("pulse", 700, 400);  // 300 away: no partner

  ASSERT_EQ(Count("barrage_protocol"), 2);
  EXPECT_DOUBLE_EQ(missile->SynergyFireRateMult, 1.2 * 1.2);
  EXPECT_TRUE(p1->SynergyBarrageMiniMissile);
  EXPECT_TRUE(p2->SynergyBarrageMiniMissile);
  // Slot order is the definition's: the pulse first, the missile second.
  const ActiveSynergy& first = scene->activeSynergies[0];
  EXPECT_EQ(first.Towers[0], p1);
  EXPECT_EQ(first.Towers[1], missile);
  // The stats carry the factor.
  const data::TowerDef* def = data::GetTower("missile");
  EXPECT_NEAR(missile->FireRate, def->FireRate * 1.44, 1e-9);
}

TEST_F(Detection, ThePairRadiusIsInclusiveToTheLastBit) {
  struct Case {
    double gap;
    std::int64_t formed;
  };
  for (const Case c : {Case{160, 1}, Case{std::nextafter(160.0, 200.0), 0}, Case{160 + 1e-9, 0}, Case{100, 1}}) {
    SetUp();
    Place("missile", 0, 500);
    Place("pulse", c.gap, 500);
    EXPECT_EQ(Count("barrage_protocol"), c.formed) << "gap " << c.gap;
  }
}

TEST_F(Detection, SeatedMatchesUseTheSmallestSeatRadius) {
  auto seat = [](double radius) {
    PlayerState p;
    p.MasteryPerks.SynergyRadiusMult = radius;
    return p;
  };
  scene->gameMode = GameMode::Coop;
  scene->players = {seat(1.2), seat(1.0)};
  EXPECT_DOUBLE_EQ(scene->authoritativeSynergyRadiusMult(), 1.0);
  Place("missile", 300, 500);
  Place("pulse", 480, 500);  // within 160 × 1.2, beyond 160
  EXPECT_EQ(Count("barrage_protocol"), 0);

  // Alone, the player's own perk widens the radius.
  SetUp();
  scene->masteryPerks.SynergyRadiusMult = 1.2;
  Place("missile", 300, 500);
  Place("pulse", 480, 500);
  EXPECT_EQ(Count("barrage_protocol"), 1);
  // A perk of 0 or less counts as 1.
  scene->masteryPerks.SynergyRadiusMult = -2;
  EXPECT_DOUBLE_EQ(scene->authoritativeSynergyRadiusMult(), 1.0);
}

TEST_F(Detection, DeadZoneFormsOnceAndItsFirstSlotDecidesTheGroup) {
  // Two complete groups far apart; the east group's gravity is placed first,
  // the rest of the west group before the rest of the east one.
  Tower* eastGravity = Place("gravity", 1200, 600);
  Place("gravity", 300, 600);
  Place("slowing", 380, 600);
  Place("poison", 300, 680);
  Place("sentinel", 380, 680);
  Tower* eastSlowing = Place("slowing", 1280, 600);
  Place("poison", 1200, 680);
  Place("sentinel", 1280, 680);

  ASSERT_EQ(Count("dead_zone"), 1);
  const complexSynergyState& c = scene->complexSynergyFlags;
  ASSERT_TRUE(c.DeadZoneActive);
  ASSERT_EQ(c.DeadZoneTowers.size(), 4u);
  EXPECT_EQ(c.DeadZoneTowers[0], eastGravity);
  EXPECT_EQ(c.DeadZoneTowers[1], eastSlowing);
  EXPECT_NEAR(c.DeadZoneCenter.X, 1240, 1e-9);
  EXPECT_NEAR(c.DeadZoneCenter.Y, 640, 1e-9);
}

TEST_F(Detection, DeadZoneWithTwoGroupsPrefersEarlierTowersSlotBySlot) {
  Tower* g1 = Place("gravity", 300, 600);
  Tower* s1 = Place("slowing", 380, 600);
  Tower* s2 = Place("slowing", 300, 520);  // also fits: placed later
  Tower* p1 = Place("poison", 300, 680);
  Tower* n1 = Place("sentinel", 380, 680);
  ASSERT_EQ(Count("dead_zone"), 1);
  const auto members = scene->complexSynergyFlags.DeadZoneTowers;
  ASSERT_EQ(members.size(), 4u);
  EXPECT_EQ(members[0], g1);
  EXPECT_EQ(members[1], s1);
  EXPECT_NE(members[1], s2);
  EXPECT_EQ(members[2], p1);
  EXPECT_EQ(members[3], n1);
  EXPECT_NEAR(scene->complexSynergyFlags.DeadZoneRadius, (g1->Range + s1->Range + p1->Range + n1->Range) / 4, 1e-6);
}

TEST_F(Detection, ConvergenceBeamNeedsItsSlowingTowerInFreezeRay) {
  Place("beam", 300, 600);
  Place("sentinel", 400, 600);
  Tower* slowing = Place("slowing", 300, 700);
  Place("disruptor", 400, 700);
  EXPECT_EQ(Count("convergence_beam"), 0);
  EXPECT_FALSE(scene->complexSynergyFlags.ConvergenceActive);

  slowing->ActiveMode = ParseTowerMode("freeze_ray").first;
  scene->recalculateSynergies();
  EXPECT_EQ(Count("convergence_beam"), 1);
  EXPECT_TRUE(scene->complexSynergyFlags.ConvergenceActive);
  EXPECT_EQ(scene->complexSynergyFlags.ConvergenceTowers[2], slowing);
}

TEST_F(Detection, ACorruptedTowerIsInNoBucketAndNoSynergy) {
  Tower* missile = Place("missile", 300, 600);
  Tower* pulse = Place("pulse", 400, 600);
  ASSERT_EQ(Count("barrage_protocol"), 1);
  pulse->CorruptionEffect = 3;
  scene->recalculateSynergies();
  EXPECT_EQ(Count("barrage_protocol"), 0);
  const auto& bucket = scene->synergyTypeBuckets[static_cast<std::size_t>(synergyBucketOf(pulse->Def))];
  EXPECT_TRUE(bucket.empty());
  EXPECT_DOUBLE_EQ(missile->SynergyFireRateMult, 1.0);
}

TEST_F(Detection, EverySaleAndUndoRebuilds) {
  Tower* missile = Place("missile", 300, 600);
  Tower* pulse = Place("pulse", 400, 600);
  ASSERT_EQ(Count("barrage_protocol"), 1);
  scene->undoLastPlacement();  // the pulse, within its three seconds
  EXPECT_EQ(Count("barrage_protocol"), 0);
  EXPECT_DOUBLE_EQ(missile->SynergyFireRateMult, 1.0);
  pulse = Place("pulse", 400, 600);
  ASSERT_EQ(Count("barrage_protocol"), 1);
  scene->sellTower(missile);
  EXPECT_EQ(Count("barrage_protocol"), 0);
  EXPECT_FALSE(pulse->SynergyBarrageMiniMissile);
}

TEST_F(Detection, AFinishedModeChangeRebuilds) {
  Place("beam", 300, 600);
  Place("sentinel", 400, 600);
  Tower* slowing = Place("slowing", 300, 700);
  Place("disruptor", 400, 700);
  slowing->Reconfiguring = true;
  slowing->ReconfigureTimer = 0.01;
  slowing->ReconfigureToMode = ParseTowerMode("freeze_ray").first;
  scene->updateTowers(0.05);
  EXPECT_EQ(Count("convergence_beam"), 1);
}

TEST_F(Detection, TheLinkGlowBlendsTheMembersColours) {
  Tower* missile = Place("missile", 300, 600);
  Tower* pulse = Place("pulse", 400, 600);
  const data::RGBA a = pulse->Def->Color;
  const data::RGBA b = missile->Def->Color;
  auto half = [](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>(x * 0.5 + y * 0.5); };
  EXPECT_DOUBLE_EQ(missile->SynergyLinkGlowTimer, 1.0);
  EXPECT_EQ(missile->SynergyLinkGlowColor.R, half(a.R, b.R));
  EXPECT_EQ(missile->SynergyLinkGlowColor.G, half(a.G, b.G));
  EXPECT_EQ(missile->SynergyLinkGlowColor.B, half(a.B, b.B));
}

TEST_F(Detection, NoTowersLeaveNothingStanding) {
  scene->recalculateSynergies();
  EXPECT_TRUE(scene->activeSynergies.empty());
  EXPECT_FALSE(scene->complexSynergyFlags.DeadZoneActive);
  EXPECT_EQ(scene->synergyTowerArenaUsed, 0);
}

// Every standard type on a circle around one spot, all within the Omega's
// 220 of each other.
class OmegaScaling : public SynergyTest {
 protected:
  std::vector<Tower*> PlaceOmegaCircle() {
    std::vector<Tower*> placed;
    const auto& types = data::GetSynergyByID("omega_protocol")->TowerTypes;
    for (std::size_t i = 0; i < types.size(); ++i) {
      const double a = 2 * M_PI * static_cast<double>(i) / static_cast<double>(types.size());
      placed.push_back(Place(types[i], 600 + 105 * std::cos(a), 600 + 105 * std::sin(a)));
    }
    return placed;
  }
};

TEST_F(OmegaScaling, APlusOmegaScalesEveryTowerByItsRecordCount) {
  UseSaves();
  const std::vector<Tower*> towers = PlaceOmegaCircle();
  ASSERT_EQ(Count("omega_protocol"), 1);
  std::vector<double> before;
  for (const Tower* t : towers) before.push_back(t->SynergyDamageMult);
  // The Omega's own members carry 1.15 on damage over their pair effects.
  EXPECT_TRUE(scene->complexSynergyFlags.OmegaActive);

  saves.xp["omega_protocol"] = 175;  // level 5: plus
  scene->recalculateSynergies();
  const double n = static_cast<double>(scene->activeSynergies.size());
  ASSERT_GT(n, 1);
  for (std::size_t i = 0; i < towers.size(); ++i) {
    EXPECT_NEAR(towers[i]->SynergyDamageMult, before[i] * (1 + 0.05 * n), 1e-12) << towers[i]->Def->ID;
  }
}

}  // namespace
}  // namespace lq::gameplay::testing
