#include "internal/data/hero_towers.h"

#include <gtest/gtest.h>

#include <array>

#include "internal/data/init_test_env.h"
#include "internal/data/towers.h"

namespace lq::data {
namespace {

class HeroTowersTest : public InitializedCatalogueTest {};

TEST_F(HeroTowersTest, HeroesJoinTheTowerTable) {
  EXPECT_EQ(TowerTable().size(), 21u);
  struct Row {
    const char* id;
    const char* name;
    ShapeType shape;
    RGBA color;
    double damage, range, fireRate, projectileSpeed, splash, slow;
    TargetMode mode;
    bool canFlying;
    std::int64_t cost;
    std::array<std::int64_t, 3> upgrades;
    double damageUpgrade;
    FrequencyBand band;
  };
  using enum TargetMode;
  using FB = FrequencyBand;
  const Row rows[] = {
      {"hero_overture", "The Conductor", 23, {255, 60, 60, 255}, 50, 225, 1.2, 700, 30, 0, First, false, 200, {120, 200, 300}, 1.3, FB::Bass},
      {"hero_adagio", "The Glacier", 24, {60, 180, 255, 255}, 40, 275, 1.4, 500, 0, 0.6, First, false, 180, {110, 180, 270}, 1.2, FB::Middle},
      {"hero_staccato", "The Sharpshooter", 25, {255, 220, 60, 255}, 50, 400, 0.8, 1200, 0, 0, Strongest, true, 220, {130, 220, 330}, 1.35, FB::Treble},
      {"hero_crescendo", "The Amplifier", 26, {180, 100, 255, 255}, 15, 200, 0.5, 0, 0, 0, First, false, 160, {100, 160, 240}, 1.2, FB::Middle},
      {"hero_cacophony", "The Maelstrom", 27, {255, 100, 200, 255}, 30, 175, 0.8, 400, 100, 0, First, false, 190, {115, 190, 285}, 1.3, FB::Bass},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    const TowerDef* def = GetTower(row.id);
    ASSERT_NE(def, nullptr);
    EXPECT_TRUE(def->IsHero);
    EXPECT_EQ(def->Name, row.name);
    EXPECT_EQ(def->Shape, row.shape);
    EXPECT_EQ(def->Color, row.color);
    EXPECT_EQ(def->Size, 26);
    EXPECT_EQ(def->Damage, row.damage);
    EXPECT_EQ(def->Range, row.range);
    EXPECT_EQ(def->FireRate, row.fireRate);
    EXPECT_EQ(def->ProjectileSpeed, row.projectileSpeed);
    EXPECT_EQ(def->SplashRadius, row.splash);
    EXPECT_EQ(def->SlowAmount, row.slow);
    EXPECT_EQ(def->TargetMode, row.mode);
    EXPECT_EQ(def->CanTargetFlying, row.canFlying);
    EXPECT_FALSE(def->OnlyTargetFlying);
    EXPECT_FALSE(def->Homing);
    EXPECT_EQ(def->Cost, row.cost);
    EXPECT_EQ(def->UpgradeCost, row.upgrades);
    EXPECT_EQ(def->UnlockCost, 0);
    EXPECT_EQ(def->UnlockLevel, 1);
    EXPECT_EQ(def->DamageUpgrade, row.damageUpgrade);
    EXPECT_EQ(def->FrequencyBand, row.band);
  }
  EXPECT_EQ(GetTower("hero_adagio")->SlowDuration, 2.5);
  EXPECT_EQ(GetTower("hero_crescendo")->ProjectileSize, 0);
  EXPECT_EQ(GetTower("hero_staccato")->FireRateUpgrade, 1.2);
}

TEST_F(HeroTowersTest, IsHeroTower) {
  for (const char* id :
       {"hero_overture", "hero_adagio", "hero_staccato", "hero_crescendo", "hero_cacophony"}) {
    EXPECT_TRUE(IsHeroTower(id)) << id;
  }
  for (const char* id : {"pulse", "tempo", "", "hero", "hero_unknown"}) {
    EXPECT_FALSE(IsHeroTower(id)) << id;
  }
}

}  // namespace
}  // namespace lq::data
