#include "internal/data/factions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace lq::data {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(Factions, TableHoldsTheSevenFactionsInIDOrder) {
  ASSERT_EQ(FactionDefs().size(), 7u);
  const char* names[] = {"Assault", "Brood", "Vanguard", "Attrition",
                         "Shadow", "Skirmish Air", "Siege Air"};
  const std::int64_t minLevels[] = {16, 16, 17, 19, 28, 16, 21};
  for (FactionID id = 1; id <= 7; ++id) {
    const FactionDef* def = factionDef(id);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->ID, id);
    EXPECT_EQ(def->Name, names[id - 1]);
    EXPECT_EQ(def->MinLevel, minLevels[id - 1]);
  }
  EXPECT_EQ(factionDef(0), nullptr);
  EXPECT_EQ(factionDef(8), nullptr);
  EXPECT_THAT(factionDef(7)->Primary, ElementsAre("carrier", "relay", "bulwark", "bomber", "hive"));
  EXPECT_THAT(factionDef(7)->Secondary, ElementsAre("tank"));
}

TEST(Factions, EnemyFactionCountsPrimaryMembershipOnly) {
  struct Row {
    std::string_view enemy;
    FactionID faction;
  };
  const Row rows[] = {{"basic", 1}, {"commander", 1}, {"swarm", 2}, {"spawner", 2},
                      {"warden", 3}, {"corruptor", 4}, {"phantom", 5}, {"mirage", 6},
                      {"hive", 7}, {"boss", 0}, {"boss_helix7", 0}, {"", 0}};
  for (const Row& row : rows) EXPECT_EQ(enemyFaction(row.enemy), row.faction) << row.enemy;
  int members = 0;
  for (std::string_view enemy : canonicalEnemyOrder()) members += enemyFaction(enemy) != 0;
  EXPECT_EQ(members, 21);
}

TEST(Factions, IntroLevels) {
  EXPECT_EQ(enemyIntroLevel("commander"), 16);
  EXPECT_EQ(enemyIntroLevel("harrier"), 16);
  EXPECT_EQ(enemyIntroLevel("bomber"), 46);
  EXPECT_EQ(enemyIntroLevel("boss_helix7"), 99);
  EXPECT_EQ(enemyIntroLevel(""), 99);
  EXPECT_EQ(introEnemyForLevel(16), "harrier");
  EXPECT_EQ(introEnemyForLevel(44), "hive");
  for (std::int64_t level : {9, 15, 18, 75}) EXPECT_EQ(introEnemyForLevel(level), "") << level;
  for (std::int64_t level = 1; level <= 75; ++level) {
    EXPECT_NE(introEnemyForLevel(level), "commander") << level;
  }
}

TEST(Factions, AvailableFactionsByLevel) {
  EXPECT_THAT(AvailableFactions(15), IsEmpty());
  EXPECT_THAT(AvailableFactions(16), ElementsAre(1, 2, 6));
  EXPECT_THAT(AvailableFactions(17), ElementsAre(1, 2, 3, 6));
  EXPECT_THAT(AvailableFactions(18), ElementsAre(1, 2, 3, 6));
  EXPECT_THAT(AvailableFactions(19), ElementsAre(1, 2, 3, 4, 6));
  EXPECT_THAT(AvailableFactions(20), ElementsAre(1, 2, 3, 4, 6));
  EXPECT_THAT(AvailableFactions(21), ElementsAre(1, 2, 3, 4, 6, 7));
  EXPECT_THAT(AvailableFactions(27), ElementsAre(1, 2, 3, 4, 6, 7));
  EXPECT_THAT(AvailableFactions(28), ElementsAre(1, 2, 3, 4, 5, 6, 7));
}

TEST(Factions, MembersAtALevel) {
  auto [attritionPrimary, attritionSecondary] = FactionEnemiesForLevel(4, 19);
  EXPECT_THAT(attritionPrimary, ElementsAre("mender"));
  EXPECT_THAT(attritionSecondary, ElementsAre("shielded"));
  auto [siegePrimary, siegeSecondary] = FactionEnemiesForLevel(7, 46);
  EXPECT_THAT(siegePrimary, ElementsAre("carrier", "relay", "bulwark", "bomber", "hive"));
  EXPECT_THAT(siegeSecondary, ElementsAre("tank"));
  auto [unknownPrimary, unknownSecondary] = FactionEnemiesForLevel(9, 50);
  EXPECT_THAT(unknownPrimary, IsEmpty());
  EXPECT_THAT(unknownSecondary, IsEmpty());
}

}  // namespace
}  // namespace lq::data
