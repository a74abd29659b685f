#include "internal/data/heroes.h"

#include <gtest/gtest.h>

#include <cctype>
#include <limits>

#include "internal/data/init_test_env.h"

namespace lq::data {
namespace {

class HeroesTest : public InitializedCatalogueTest {};

struct HeroRow {
  const char* id;
  const char* title;
  const char* link;
  const char* loreStart;
  const char* mechanicStart;
  const char* level5Title;
  const char* level20Title;
};

TEST_F(HeroesTest, HeroesMatchTheirAuthoredRecords) {
  const HeroRow rows[] = {
      {"hero_overture", "The Conductor", "OVERTURE", "Leads the assault", "Momentum:", "ENCORE",
       "GRAND FINALE"},
      {"hero_adagio", "The Glacier", "ADAGIO", "Slows the tempo", "Permafrost:", "DEEP FROST",
       "ABSOLUTE ZERO"},
      {"hero_staccato", "The Sharpshooter", "STACCATO", "Nothing escapes",
       "Overwatch Suppression:", "HEAVY SUPPRESSION", "TOTAL DOMINANCE"},
      {"hero_crescendo", "The Amplifier", "CRESCENDO", "Strengthens allies",
       "Rhythm Pulse:", "ACCELERANDO", "SYMPHONY"},
      {"hero_cacophony", "The Maelstrom", "CACOPHONY", "Chaos incarnate.",
       "Chaos Field:", "VOLATILE FIELD", "SINGULARITY"},
  };
  EXPECT_EQ(Heroes().size(), 5u);
  for (const HeroRow& row : rows) {
    SCOPED_TRACE(row.id);
    const HeroDef* hero = GetHero(row.id);
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->ID, row.id);
    EXPECT_EQ(hero->Title, row.title);
    EXPECT_EQ(hero->ArchetypeLink, row.link);
    EXPECT_TRUE(hero->Lore.starts_with(row.loreStart)) << hero->Lore;
    EXPECT_TRUE(hero->UniqueMechanic.starts_with(row.mechanicStart)) << hero->UniqueMechanic;
    EXPECT_EQ(SplitHeroPerk(hero->Level5Perk).Title, row.level5Title);
    EXPECT_EQ(SplitHeroPerk(hero->Level20Perk).Title, row.level20Title);
  }
  EXPECT_EQ(GetHero("hero_adagio")->Lore,
            "Slows the tempo of battle, freezing enemies in their tracks.");
  EXPECT_EQ(GetHero("hero_staccato")->Level10Perk,
            "KILL ZONE \u2014 Shot bonus increased to +30% per enemy. Suppressed enemies take "
            "+10% damage from all sources.");
  EXPECT_EQ(GetHero("hero_cacophony")->Level20Perk,
            "SINGULARITY \u2014 Chaos field radius increased to 200px. Pulses trigger 3 effects. "
            "New effect added: 'Gravity Pull' drags enemies 30px toward the Maelstrom.");
}

TEST_F(HeroesTest, StandardTowersAreNoHeroes) {
  EXPECT_EQ(GetHero("pulse"), nullptr);
  EXPECT_EQ(GetHero(""), nullptr);
  EXPECT_EQ(GetHero("hero_unknown"), nullptr);
}

TEST_F(HeroesTest, EveryPerkNamesItsTitleBeforeAnEmDash) {
  for (const auto& [id, hero] : Heroes()) {
    for (const std::string* perk :
         {&hero->Level5Perk, &hero->Level10Perk, &hero->Level15Perk, &hero->Level20Perk}) {
      SCOPED_TRACE(*perk);
      ASSERT_NE(perk->find(" \u2014 "), std::string::npos);
      HeroPerkParts parts = SplitHeroPerk(*perk);
      EXPECT_FALSE(parts.Body.empty());
      for (char c : parts.Title) EXPECT_FALSE(std::islower(static_cast<unsigned char>(c)));
    }
  }
}

TEST_F(HeroesTest, HeroOrderIsFixedAndCallersOwnTheirCopy) {
  const std::vector<TowerID> want = {"hero_overture", "hero_adagio", "hero_staccato",
                                     "hero_crescendo", "hero_cacophony"};
  std::vector<TowerID> ids = AllHeroIDs();
  EXPECT_EQ(ids, want);
  ids[0] = "pulse";
  ids.pop_back();
  EXPECT_EQ(AllHeroIDs(), want);
  for (const TowerID& id : want) EXPECT_NE(GetHero(id), nullptr) << id;
}

TEST(HeroLevelTest, LevelFollowsTheSquareRootOfXP) {
  const std::pair<std::int64_t, std::int64_t> cases[] = {
      {-50, 1},        {0, 1},
      {399, 1},        {400, 2},
      {2499, 4},       {2500, 5},
      {39999, 19},     {40000, 20},
      {1'000'000, 20}, {std::numeric_limits<std::int64_t>::max(), 20},
  };
  for (auto [xp, level] : cases) EXPECT_EQ(HeroLevelFromXP(xp), level) << "xp " << xp;
}

TEST(HeroLevelTest, XPThresholdsAreHundredTimesTheSquaredLevel) {
  const std::pair<std::int64_t, std::int64_t> cases[] = {
      {-4, 0}, {0, 0}, {1, 0}, {2, 400}, {5, 2500}, {10, 10000}, {20, 40000}, {21, 40000},
  };
  for (auto [level, xp] : cases) EXPECT_EQ(HeroXPForLevel(level), xp) << "level " << level;
}

TEST(HeroLevelTest, ThresholdsAndLevelsAreInverse) {
  for (std::int64_t level = 1; level <= MaxHeroLevel; ++level) {
    EXPECT_EQ(HeroLevelFromXP(HeroXPForLevel(level)), level);
    if (level > 1) {
      EXPECT_EQ(HeroLevelFromXP(HeroXPForLevel(level) - 1), level - 1);
    }
  }
}

TEST(SplitHeroPerkTest, SplitsAtTheFirstDashAndTrims) {
  struct Case {
    std::string_view text, title, body;
  };
  const Case cases[] = {
      {"ENCORE \u2014 +2 orbit slots (6 total). Momentum decay halved during combat.", "ENCORE",
       "+2 orbit slots (6 total). Momentum decay halved during combat."},
      {"ONE \u2014 two \u2014 three", "ONE", "two \u2014 three"},
      {"  KILL ZONE - hyphen split - kept  ", "KILL ZONE", "hyphen split - kept"},
      {"A \u2014 em dash wins - over hyphen", "A", "em dash wins - over hyphen"},
      {"JUST A TITLE", "JUST A TITLE", ""},
      {"", "", ""},
  };
  for (const Case& c : cases) {
    HeroPerkParts parts = SplitHeroPerk(c.text);
    EXPECT_EQ(parts.Title, c.title) << c.text;
    EXPECT_EQ(parts.Body, c.body) << c.text;
  }
}

}  // namespace
}  // namespace lq::data
