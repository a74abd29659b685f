#include <array>
#include <memory>

#include <gtest/gtest.h>

#include "internal/data/init.h"
#include "internal/scenes/gameplay/enemy.h"
#include "internal/scenes/gameplay/tower.h"

namespace lq::gameplay {
namespace {

class KillCreditTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { data::Init(); }

  std::unique_ptr<Tower> MakeTower(std::uint32_t id, bool hero = false) {
    auto t = std::make_unique<Tower>();
    initializeTowerWithMods(t.get(), data::GetTower("pulse"), {0, 0}, data::NeutralModifier());
    t->ID = id;
    t->IsHero = hero;
    return t;
  }

  Enemy Target() {
    Enemy e;
    e.Def = data::GetEnemy("tank");
    e.Health = e.MaxHealth = 5000;
    return e;
  }
};

TEST_F(KillCreditTest, OnePointPer200DamageCarriedOver) {
  auto t = MakeTower(1);
  Enemy e = Target();
  for (int i = 0; i < 3; ++i) e.TrackDamageSource(t.get(), 150);
  EXPECT_EQ(t->XP, 2);
  EXPECT_DOUBLE_EQ(t->XPDamageAccum, 50);
  EXPECT_DOUBLE_EQ(t->TotalDamage, 450);
  EXPECT_DOUBLE_EQ(t->statsSource->TotalDamage, 450);
}

TEST_F(KillCreditTest, HeroExperienceCountsEachCallOnItsOwn) {
  struct Case {
    int calls;
    double each;
    std::int64_t heroXP;
  };
  for (const Case c : {Case{1, 250, 2}, Case{5, 50, 0}}) {
    auto hero = MakeTower(1, true);
    Enemy e = Target();
    for (int i = 0; i < c.calls; ++i) e.TrackDamageSource(hero.get(), c.each);
    EXPECT_EQ(hero->HeroXPEarned, c.heroXP) << c.calls;
  }
}

TEST_F(KillCreditTest, TheFirstOfTheTopDamageDealersTakesTheKill) {
  auto a = MakeTower(1);
  auto b = MakeTower(2);
  auto c = MakeTower(3);
  Enemy e = Target();
  e.TrackDamageSource(a.get(), 100);
  e.TrackDamageSource(b.get(), 180);  // 180 + 120 = 300, met before c
  e.TrackDamageSource(c.get(), 300);
  e.TrackDamageSource(b.get(), 120);
  const std::int64_t before[] = {a->XP, b->XP, c->XP};
  EXPECT_EQ(e.AwardKillXP(), b.get());
  EXPECT_EQ(a->XP - before[0], 1);
  EXPECT_EQ(b->XP - before[1], 1);
  EXPECT_EQ(c->XP - before[2], 1);
  EXPECT_EQ(b->TotalKills, 1);
  EXPECT_EQ(b->statsSource->TotalKills, 1);
  EXPECT_EQ(c->TotalKills, 0);
}

TEST_F(KillCreditTest, ASlowingPartnerGetsAnAssist) {
  auto slower = MakeTower(1);
  auto killer = MakeTower(2);
  Enemy e = Target();
  e.SlowSourceTower = slower.get();
  e.TrackDamageSource(killer.get(), 10);
  EXPECT_EQ(e.AwardKillXP(), killer.get());
  EXPECT_EQ(slower->XP, 1);

  Enemy untouched = Target();
  EXPECT_EQ(untouched.AwardKillXP(), nullptr);
}

TEST_F(KillCreditTest, The65thTowerIsNotRecorded) {
  std::array<std::unique_ptr<Tower>, 65> towers;
  Enemy e = Target();
  for (std::size_t i = 0; i < towers.size(); ++i) {
    towers[i] = MakeTower(static_cast<std::uint32_t>(i + 1));
    e.TrackDamageSource(towers[i].get(), i == 64 ? 1000 : 1);
  }
  EXPECT_EQ(e.DamageSources.size(), 64u);
  EXPECT_NE(e.AwardKillXP(), towers[64].get());
  EXPECT_DOUBLE_EQ(towers[64]->TotalDamage, 1000);  // its totals still count
}

TEST_F(KillCreditTest, TheLethalSeatIsTheFirstToHitADeadEnemy) {
  auto host = MakeTower(1);
  auto guest = MakeTower(2);
  guest->OwnerID = 1;
  Enemy e = Target();
  e.TrackDamageSource(host.get(), 400);
  e.Health = 0;
  e.TrackDamageSource(guest.get(), 5);
  e.TrackDamageSource(host.get(), 5);
  EXPECT_TRUE(e.CoopLethalValid);
  EXPECT_EQ(e.CoopLethalSeat, 1);
  EXPECT_EQ(e.CoopLethalTowerID, 2u);
}

}  // namespace
}  // namespace lq::gameplay
