#include "internal/data/towers.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

#include "base/testing/alloc_counter.h"
#include "internal/data/init_test_env.h"

namespace lq::data {
namespace {

class TowersTest : public InitializedCatalogueTest {};

TEST_F(TowersTest, PulseEmitterEconomy) {
  const TowerDef* pulse = GetTower("pulse");
  ASSERT_NE(pulse, nullptr);
  EXPECT_EQ(pulse->Cost, 50);
  EXPECT_EQ(pulse->UpgradeCost, (std::array<std::int64_t, 3>{30, 50, 80}));
  EXPECT_EQ(pulse->FrequencyBand, FrequencyBand::Middle);
  EXPECT_EQ(static_cast<std::int64_t>(pulse->FrequencyBand), 2);
}

// A few values from every column group of each row, spread over the table.
struct TowerRow {
  const char* id;
  const char* name;
  ShapeType shape;
  RGBA color;
  double size, damage, range, fireRate, projectileSpeed;
  TargetMode mode;
  bool onlyFlying, canFlying;
  std::int64_t cost, lastUpgrade, unlockLevel;
  double damageUpgrade, rangeUpgrade, fireRateUpgrade;
  FrequencyBand band;
};

TEST_F(TowersTest, StandardTowersMatchTheirAuthoredValues) {
  using enum TargetMode;
  using FB = FrequencyBand;
  const TowerRow rows[] = {
      {"pulse", "Pulse Emitter", 0, {0, 255, 255, 255}, 25, 38, 200, 1.5, 600, First, false, false, 50, 80, 2, 1.3, 1.1, 1.15, FB::Middle},
      {"splash", "Blast Tower", 2, {255, 128, 0, 255}, 26, 28, 180, 0.8, 400, First, false, false, 120, 180, 3, 1.35, 1.1, 1.15, FB::Bass},
      {"beam", "Beam Cannon", 3, {255, 100, 255, 255}, 28, 120, 200, 1, 1000, Strongest, false, false, 100, 150, 4, 1.3, 1.15, 1.1, FB::Middle},
      {"rapid", "Rapid Fire", 1, {255, 255, 0, 255}, 22, 16, 150, 5, 800, Nearest, false, false, 75, 110, 7, 1.25, 1.1, 1.2, FB::Treble},
      {"missile", "Missile Launcher", 4, {0, 200, 180, 255}, 28, 60, 250, 1, 400, First, true, true, 85, 130, 8, 1.35, 1.15, 1.15, FB::Treble},
      {"slowing", "Cryo Star", 5, {100, 200, 255, 255}, 24, 15, 175, 1.2, 500, First, false, false, 90, 130, 10, 1.2, 1.15, 1.1, FB::Middle},
      {"poison", "Venom Spire", 15, {50, 255, 50, 255}, 24, 5, 200, 0.8, 450, First, false, false, 110, 165, 13, 1.3, 1.1, 1.15, FB::Treble},
      {"sniper", "Rail Cannon", 8, {255, 50, 150, 255}, 26, 200, 500, 0.25, 1500, Strongest, false, true, 150, 225, 16, 1.35, 1.1, 1.2, FB::Treble},
      {"tesla", "Tesla Coil", 12, {120, 200, 255, 255}, 26, 45, 200, 1.2, 0, Nearest, false, false, 110, 165, 22, 1.3, 1.1, 1.15, FB::Treble},
      {"disruptor", "Phase Disruptor", 9, {255, 180, 40, 255}, 24, 8, 225, 1, 800, Strongest, false, true, 120, 180, 26, 1.25, 1.1, 1.15, FB::Treble},
      {"gravity", "Gravity Well", 10, {150, 50, 255, 255}, 28, 15, 250, 0.4, 250, First, false, false, 130, 195, 32, 1.3, 1.1, 1.15, FB::Bass},
      {"drone", "Drone Nexus", 16, {100, 220, 180, 255}, 22, 18, 150, 2.5, 0, First, false, true, 110, 155, 35, 1.25, 1.12, 1.15, FB::Treble},
      {"prism", "Prism Splitter", 13, {200, 240, 255, 255}, 22, 0, 110, 0, 0, First, false, false, 120, 115, 36, 1.0, 1.15, 1.0, FB::Middle},
      {"sentinel", "Sentinel Array", 22, {220, 230, 255, 255}, 26, 45, 200, 0, 0, First, false, true, 130, 190, 38, 1.3, 1.12, 1.0, FB::Bass},
      {"nexus", "Signal Nexus", 11, {0, 255, 180, 255}, 26, 0, 200, 0, 0, First, false, false, 140, 210, 42, 1.0, 1.15, 1.0, FB::Middle},
      {"tempo", "Tempo Relay", 14, {255, 200, 60, 255}, 24, 0, 175, 0, 0, First, false, false, 130, 125, 46, 1.0, 1.15, 1.0, FB::Middle},
  };
  for (const TowerRow& row : rows) {
    SCOPED_TRACE(row.id);
    const TowerDef* def = GetTower(row.id);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->ID, row.id);
    EXPECT_EQ(def->Name, row.name);
    EXPECT_EQ(def->Shape, row.shape);
    EXPECT_EQ(def->Color, row.color);
    EXPECT_EQ(def->Size, row.size);
    EXPECT_EQ(def->Damage, row.damage);
    EXPECT_EQ(def->Range, row.range);
    EXPECT_EQ(def->FireRate, row.fireRate);
    EXPECT_EQ(def->ProjectileSpeed, row.projectileSpeed);
    EXPECT_EQ(def->TargetMode, row.mode);
    EXPECT_EQ(def->OnlyTargetFlying, row.onlyFlying);
    EXPECT_EQ(def->CanTargetFlying, row.canFlying);
    EXPECT_EQ(def->Cost, row.cost);
    EXPECT_EQ(def->UpgradeCost[2], row.lastUpgrade);
    EXPECT_EQ(def->UnlockLevel, row.unlockLevel);
    EXPECT_EQ(def->DamageUpgrade, row.damageUpgrade);
    EXPECT_EQ(def->RangeUpgrade, row.rangeUpgrade);
    EXPECT_EQ(def->FireRateUpgrade, row.fireRateUpgrade);
    EXPECT_EQ(def->FrequencyBand, row.band);
    EXPECT_EQ(def->UnlockCost, 0);
    EXPECT_FALSE(def->IsHero);
    EXPECT_EQ(def->BurnDamage, 0);
  }
}

TEST_F(TowersTest, TowerSpecificKnobs) {
  const TowerDef& missile = *GetTower("missile");
  EXPECT_TRUE(missile.Homing);
  EXPECT_EQ(missile.HomingSpeed, 8);
  EXPECT_EQ(missile.SplashRadius, 1);
  EXPECT_EQ(GetTower("splash")->SplashRadius, 75);
  EXPECT_EQ(GetTower("gravity")->SlowAmount, 0.5);
  const TowerDef& poison = *GetTower("poison");
  EXPECT_EQ(poison.PoisonDamage, 16);
  EXPECT_EQ(poison.PoisonDuration, 4);
  EXPECT_TRUE(poison.OnlyTargetUnpoisoned);
  EXPECT_EQ(GetTower("drone")->DroneCount, 3);
  EXPECT_EQ(GetTower("drone")->DroneAttackRate, 2.5);
  EXPECT_EQ(GetTower("prism")->PrismDamageBoost, 0.15);
  EXPECT_EQ(GetTower("prism")->PrismPierceBonus, 1);
  EXPECT_EQ(GetTower("sentinel")->SentinelArcWidth, 0.52);
  EXPECT_EQ(GetTower("sentinel")->SentinelPinCooldown, 1.5);
  const TowerDef& tempo = *GetTower("tempo");
  EXPECT_EQ(tempo.PulseCooldownReduction, 0.2);
  EXPECT_EQ(tempo.PulseUltCharge, 0.05);
  EXPECT_EQ(tempo.PulseBeats, 4);
  EXPECT_EQ(GetTower("slowing")->PulseBeats, 0);
}

TEST_F(TowersTest, UpgradeFactorsCompound) {
  const TowerDef& pulse = *GetTower("pulse");
  EXPECT_NEAR(pulse.Damage * std::pow(pulse.DamageUpgrade, 2), 64.22, 1e-9);
  EXPECT_EQ(1 / GetTower("sniper")->FireRate, 4);
}

TEST_F(TowersTest, UnknownTowersYieldNothing) {
  for (const char* id : {"", "PULSE", "pulse ", "hero_", "basic"}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(GetTower(id), nullptr);
    EXPECT_EQ(GetTowerUnlockCost(id), 0);
    EXPECT_EQ(GetTowerUnlockLevel(id), 0);
  }
  EXPECT_EQ(GetTowerUnlockLevel("tesla"), 22);
}

TEST_F(TowersTest, UnlockOrderListsEveryTowerByRisingUnlockLevel) {
  EXPECT_EQ(TowerTable().size(), TowerUnlockOrder.size());
  std::int64_t previous = 0;
  for (std::size_t i = 0; i < 16; ++i) {
    const TowerDef* def = GetTower(TowerUnlockOrder[i]);
    ASSERT_NE(def, nullptr) << TowerUnlockOrder[i];
    EXPECT_FALSE(def->IsHero);
    EXPECT_GT(def->UnlockLevel, previous) << def->ID;
    previous = def->UnlockLevel;
  }
  for (std::size_t i = 16; i < TowerUnlockOrder.size(); ++i) {
    EXPECT_TRUE(GetTower(TowerUnlockOrder[i])->IsHero) << TowerUnlockOrder[i];
  }
}

TEST_F(TowersTest, EveryTowerHasItsBandAfterStartUp) {
  for (const auto& [id, def] : TowerTable()) {
    EXPECT_NE(def->FrequencyBand, FrequencyBand::None) << id;
  }
}

TEST_F(TowersTest, LookupsAllocateNothing) {
  const std::string id = "sentinel";
  base::testing::AllocationProbe probe;
  const TowerDef* def = GetTower(id);
  std::int64_t level = GetTowerUnlockLevel("tempo");
  EXPECT_EQ(probe.Count(), 0u);
  EXPECT_NE(def, nullptr);
  EXPECT_EQ(level, 46);
}

using TowersDeathTest = TowersTest;

TEST_F(TowersDeathTest, ASecondTowerUnderATakenIdentifierEndsTheProgram) {
  EXPECT_DEATH(AddTowerRecord(TowerDef{.ID = "pulse"}), "duplicate tower \"pulse\"");
}

TEST(TowerXPTest, Thresholds) {
  struct Case {
    std::int64_t level;
    std::int64_t standard, hero;
  };
  for (const Case& c : {Case{2, 400, 1500}, Case{3, 1500, 5000}, Case{4, 4000, 15000},
                        Case{5, 10000, 35000}, Case{1, 10000, 35000}, Case{0, 10000, 35000},
                        Case{-7, 10000, 35000}, Case{6, 10000, 35000}}) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(XPThreshold(c.level, false), c.standard);
    EXPECT_EQ(XPThreshold(c.level, true), c.hero);
  }
}

TEST(TargetModeTest, Names) {
  struct Case {
    std::int64_t mode;
    const char* name;
  };
  for (const Case& c : {Case{-1, "DEFAULT"}, Case{0, "FIRST"}, Case{1, "LAST"},
                        Case{2, "STRONGEST"}, Case{3, "NEAREST"}, Case{4, "WEAKEST"},
                        Case{5, "FASTEST"}, Case{6, "FARTHEST"}, Case{7, "ARMORED"},
                        Case{8, "SHIELDED"}, Case{-2, "UNKNOWN"}, Case{9, "UNKNOWN"}}) {
    EXPECT_EQ(Name(static_cast<TargetMode>(c.mode)), c.name) << c.mode;
  }
}

}  // namespace
}  // namespace lq::data
