// The encounter's hero: the opening credits, a placed hero becoming the
// encounter's working hero, the roster that follows it, its level from the
// stored experience and the experience stored once at the end.
#include <gtest/gtest.h>

#include <chrono>

#include "internal/data/daily.h"
#include "internal/data/modifiers.h"
#include "internal/scenes/gameplay/hero_test_util.h"

namespace lq::gameplay {
namespace {

using testing::HeroLevelAchievements;
using testing::HeroSaves;

class HeroStartTest : public testing::SceneTest {
protected:
  void SetUp() override {
    SceneTest::SetUp();
    scene->dailyMods = data::NeutralModifier();
    scene->connectCombatWorld();
  }
  Tower *Place(std::string_view id, double x = 500, double y = 300) {
    return scene->placeTowerCore(data::GetTower(id), x, y, 0);
  }
  HeroSaves saves;
};

TEST_F(HeroStartTest, OpeningCurrencyRisesToTheHerosPriceAndNoFurther) {
  struct Case {
    std::string hero;
    std::int64_t currency, expected;
  };
  // The Overture costs 200, the Crescendo 160.
  for (const Case &c :
       {Case{"hero_overture", 100, 200}, Case{"hero_overture", 250, 250},
        Case{"hero_crescendo", 100, 160}, Case{"", 100, 100},
        Case{"no_such_hero", 100, 100}}) {
    scene->selectedHeroID = c.hero;
    scene->currency = c.currency;
    scene->ensureOpeningHeroCurrency();
    EXPECT_EQ(scene->currency, c.expected) << c.hero << " from " << c.currency;
  }
}

// The daily trial of 2026-12-15 carries "Fire Sale" (towers 25% cheaper):
// the Overture's price there is 200 x 0.75 = 150.
TEST_F(HeroStartTest, AFireSaleTrialLowersTheOpeningPriceTheCreditsRiseTo) {
  using namespace std::chrono;
  const data::DailyTrialConfig trial = data::GetDailyTrialConfigForDate(2026y / December / 15d);
  scene->dailyMods = data::CombineModifiers(trial.Modifiers);
  scene->selectedHeroID = "hero_overture";
  ASSERT_EQ(scene->towerModCost(*data::GetTower("hero_overture")), 150);
  struct Case {
    std::int64_t currency, expected;
  };
  for (const Case& c : {Case{100, 150}, Case{149, 150}, Case{150, 150}, Case{200, 200}}) {
    scene->currency = c.currency;
    scene->ensureOpeningHeroCurrency();
    EXPECT_EQ(scene->currency, c.expected) << "from " << c.currency;
  }
}

TEST_F(HeroStartTest, TheHeroOfferedFollowsTheModeAndTheProfile) {
  saves.selectedHero = "hero_adagio";
  scene->SetSaveManager(&saves);
  struct Case {
    GameMode mode;
    std::string expected;
  };
  for (const Case &c :
       {Case{GameMode::Normal, "hero_adagio"}, Case{GameMode::Versus, ""},
        Case{GameMode::HeroShowcase, ""},
        Case{GameMode::Endless, "hero_adagio"}}) {
    scene->gameMode = c.mode;
    scene->selectedHeroID = "stale";
    scene->loadSelectedHeroForLevel();
    EXPECT_EQ(scene->selectedHeroID, c.expected) << static_cast<int>(c.mode);
    EXPECT_EQ(scene->openingHeroTowerID(), c.expected);
  }
  scene->SetSaveManager(nullptr);
  scene->gameMode = GameMode::Normal;
  scene->loadSelectedHeroForLevel();
  EXPECT_EQ(scene->selectedHeroID, "");
}

TEST_F(HeroStartTest, APlacedHeroIsInitialisedAtItsStoredLevelAndRegistered) {
  saves.heroXP["hero_overture"] = 2500; // level 5
  scene->SetSaveManager(&saves);
  scene->selectedHeroID = "hero_overture";
  Tower *t = Place("hero_overture");
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->IsHero);
  EXPECT_EQ(t->HeroLevel, 5);
  EXPECT_EQ(t->ChainCount, 2);
  EXPECT_EQ(scene->heroTower, t);
  // Five levels above the first: 1.03^4 on damage, range and rate.
  EXPECT_DOUBLE_EQ(t->Damage, 50 * intPow(1.03, 4));
  // With the hero deployed, stage 1 offers nothing else.
  EXPECT_TRUE(scene->sel.cachedUnlocked.empty());
  EXPECT_TRUE(scene->sel.tower.empty());

  Tower *plain = Place("pulse", 800, 300);
  EXPECT_FALSE(plain->IsHero);
  EXPECT_EQ(plain->HeroLevel, 0);
  EXPECT_EQ(scene->heroTower, t);
}

TEST_F(HeroStartTest, ShowcaseAndChallengeHeroesStartAtLevelOne) {
  saves.heroXP["hero_crescendo"] = 40000;
  scene->SetSaveManager(&saves);
  for (GameMode mode : {GameMode::HeroShowcase, GameMode::TutorialChallenge,
                        GameMode::Normal}) {
    scene->gameMode = mode;
    Tower *t =
        Place("hero_crescendo", 300 + 100 * static_cast<double>(mode), 300);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->HeroLevel, mode == GameMode::Normal ? 20 : 1)
        << static_cast<int>(mode);
    EXPECT_DOUBLE_EQ(t->HeroPulseDmg, 15);
  }
}

TEST_F(HeroStartTest, SellingTheHeroOffersItAgain) {
  scene->selectedHeroID = "hero_overture";
  scene->refreshTowerRosterSelection();
  EXPECT_EQ(scene->sel.tower, "hero_overture");
  Tower *t = Place("hero_overture");
  EXPECT_TRUE(scene->sel.cachedUnlocked.empty());
  scene->sellTower(t);
  EXPECT_EQ(scene->heroTower, nullptr);
  ASSERT_EQ(scene->sel.cachedUnlocked.size(), 1u);
  EXPECT_EQ(scene->sel.tower, "hero_overture");
}

TEST_F(HeroStartTest, ARosterWithoutTheSelectionMovesItToTheFirstEntry) {
  scene->levelNum = 2; // stage 1 lists only the hero
  scene->selectedHeroID = "hero_overture";
  scene->sel.tower = "sniper";
  scene->sel.previewActive = true;
  scene->uiAnim.towerSidebarDirty = false;
  scene->refreshTowerRosterSelection();
  EXPECT_EQ(scene->sel.tower, "hero_overture");
  EXPECT_FALSE(scene->sel.previewActive);
  EXPECT_TRUE(scene->uiAnim.towerSidebarDirty);

  scene->sel.tower = "pulse";
  scene->sel.previewActive = true;
  scene->refreshTowerRosterSelection();
  EXPECT_EQ(scene->sel.tower, "pulse");
  EXPECT_TRUE(scene->sel.previewActive);
}

TEST_F(HeroStartTest,
       TheLevelFollowsTheStoredAndEarnedExperienceAndNeverFalls) {
  scene->SetSaveManager(&saves);
  Tower *t = Place("hero_overture");
  struct Case {
    std::int64_t stored, earned, level;
  };
  for (const Case &c :
       {Case{0, 0, 1}, Case{2500, 0, 5}, Case{39999, 0, 19}, Case{40000, 0, 20},
        Case{2400, 100, 5}, Case{1'000'000, 0, 20}}) {
    t->HeroLevel = 1;
    saves.heroXP["hero_overture"] = c.stored;
    t->HeroXPEarned = c.earned;
    scene->updateHeroMechanics(t, 0);
    EXPECT_EQ(t->HeroLevel, c.level) << c.stored << " + " << c.earned;
  }
  saves.heroXP["hero_overture"] = 0;
  t->HeroXPEarned = 0;
  scene->updateHeroMechanics(t, 0);
  EXPECT_EQ(t->HeroLevel, 20);
}

TEST_F(HeroStartTest, ExperienceIsStoredOnceWithFiftyMoreForAVictory) {
  HeroLevelAchievements achievements;
  scene->SetSaveManager(&saves);
  scene->SetAchievements(&achievements);
  Tower *t = Place("hero_overture");
  struct Case {
    GameMode mode;
    bool victory;
    std::int64_t earned, stored;
  };
  for (const Case &c : {Case{GameMode::Normal, true, 0, 50},
                        Case{GameMode::Normal, false, 0, 0},
                        Case{GameMode::Normal, false, 30, 30},
                        Case{GameMode::Normal, true, 30, 80},
                        Case{GameMode::Rogue, true, 30, 0},
                        Case{GameMode::Coop, true, 30, 0}}) {
    saves.added.clear();
    achievements.levels.clear();
    saves.heroXP = {{"hero_overture", 0}};
    scene->gameMode = c.mode;
    t->HeroXPEarned = c.earned;
    scene->awardHeroXP(c.victory);
    if (c.stored == 0) {
      EXPECT_TRUE(saves.added.empty());
      EXPECT_TRUE(achievements.levels.empty());
      continue;
    }
    ASSERT_EQ(saves.added.size(), 1u);
    EXPECT_EQ(saves.added[0],
              std::make_pair(std::string("hero_overture"), c.stored));
    ASSERT_EQ(achievements.levels.size(), 1u);
    EXPECT_EQ(achievements.levels[0].second, 1);
  }
  scene->SetAchievements(nullptr);
}

} // namespace
} // namespace lq::gameplay
