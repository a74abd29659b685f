#include "internal/data/tactical_spawns.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string_view>
#include <vector>

#include "base/testing/alloc_counter.h"

namespace lq::data {
namespace {

using namespace std::string_view_literals;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(TacticalSpawns, OrderKeepsFirstOccurrencesSortedStablyByPriority) {
  constexpr std::array ids = {"fast"sv, "tank"sv, "boss"sv, "fast"sv,
                              "mender"sv, "basic"sv, "hive"sv};
  EXPECT_THAT(orderedTacticalEnemies(ids), ElementsAre("tank", "basic", "fast", "mender", "hive",
                                                       "boss"));
  EXPECT_THAT(orderedTacticalEnemies({}), IsEmpty());
  constexpr std::array unranked = {"boss_b"sv, "boss"sv, "tank"sv, "boss_a"sv};
  EXPECT_THAT(orderedTacticalEnemies(unranked), ElementsAre("tank", "boss_b", "boss", "boss_a"));
}

TEST(TacticalSpawns, StartOffsets) {
  EXPECT_EQ(tacticalStartOffset("tank", 0.7, 0), 0);
  EXPECT_EQ(tacticalStartOffset("tank", 0.3, 1), 0.55);
  EXPECT_EQ(tacticalStartOffset("tank", 1, 2), 1.1);
  EXPECT_EQ(tacticalStartOffset("fast", 0, 0), 1.6);
  EXPECT_EQ(tacticalStartOffset("fast", 1, 1), 0.4 + 1.95);
  EXPECT_EQ(tacticalStartOffset("bomber", 1, 0), 4.35);
  EXPECT_EQ(tacticalStartOffset("boss", 0, 2), 0.9 + 0.8);
  EXPECT_EQ(tacticalStartBaseForRole(7, 1), tacticalStartBaseForRole(4, 1));
  EXPECT_EQ(tacticalSpacingForRole(7), 0.6);
}

TEST(TacticalSpawns, RolesAndPriorities) {
  EXPECT_EQ(tacticalRoleForEnemy("carrier"), 0);
  EXPECT_EQ(tacticalRoleForEnemy("spawner"), 1);
  EXPECT_EQ(tacticalRoleForEnemy("boss_helix7"), 1);
  EXPECT_EQ(tacticalRoleForEnemy("phantom"), 2);
  EXPECT_EQ(tacticalRoleForEnemy("relay"), 3);
  EXPECT_EQ(tacticalRoleForEnemy("bomber"), 4);
  EXPECT_EQ(tacticalEnemyPriority("bomber"), 110);
  EXPECT_EQ(tacticalEnemyPriority("boss"), 999);
  EXPECT_EQ(tacticalEnemyPriority(""), 999);
}

TEST(TacticalSpawns, EscortLeadsItsSupports) {
  constexpr std::array supports = {"commander"sv, "warden"sv};
  std::vector<WaveSpawn> both;
  appendEscortGroup(both, 16, 3, supports, std::array<std::int64_t, 2>{1, 1}, 5);
  EXPECT_THAT(both, ElementsAre(WaveSpawn{"tank", 6, 0.5, 5}, WaveSpawn{"commander", 1, 3, 7},
                                WaveSpawn{"warden", 1, 3, 7.5}));
  std::vector<WaveSpawn> skipped;
  appendEscortGroup(skipped, 16, 3, supports, std::array<std::int64_t, 2>{0, 1}, 5);
  EXPECT_THAT(skipped, ElementsAre(WaveSpawn{"tank", 3, 0.5, 5}, WaveSpawn{"warden", 1, 3, 7.5}));
  std::vector<WaveSpawn> none;
  appendEscortGroup(none, 16, 3, supports, std::array<std::int64_t, 2>{0, 0}, 5);
  EXPECT_THAT(none, ElementsAre(WaveSpawn{"tank", 3, 0.5, 5}));
}

TEST(TacticalSpawns, EscortTypeAndSize) {
  EXPECT_EQ(escortTypeForLevel(13, 4), "fast");
  EXPECT_EQ(escortTypeForLevel(13, 5), "basic");
  EXPECT_EQ(escortTypeForLevel(14, 5), "tank");
  EXPECT_EQ(escortTypeForLevel(19, 2), "tank");
  EXPECT_EQ(escortTypeForLevel(50, 1), "shielded");
  constexpr std::array five = {"commander"sv, "warden"sv, "mender"sv, "commander"sv, "warden"sv};
  std::vector<WaveSpawn> spawns;
  appendEscortGroup(spawns, 50, 1, five, std::array<std::int64_t, 5>{1, 1, 1, 1, 1}, 0);
  ASSERT_EQ(spawns.size(), 6u);
  EXPECT_EQ(spawns[0].Count, 10);
}

TEST(TacticalSpawns, SextetFormation) {
  std::vector<WaveSpawn> spawns;
  appendSextetGroup(spawns, 9);
  EXPECT_THAT(spawns, ElementsAre(WaveSpawn{"tank", 3, 1, 9}, WaveSpawn{"shielded", 3, 1, 9.5},
                                  WaveSpawn{"fast", 4, 0.4, 10}, WaveSpawn{"commander", 2, 3, 11},
                                  WaveSpawn{"warden", 2, 3, 11.5},
                                  WaveSpawn{"mender", 2, 3, 12}));
}

TEST(TacticalSpawns, AppendingIntoRoomAllocatesNothing) {
  constexpr std::array supports = {"commander"sv, "warden"sv, "mender"sv};
  constexpr std::array<std::int64_t, 3> counts = {2, 2, 1};
  std::vector<WaveSpawn> spawns;
  spawns.reserve(16);
  base::testing::AllocationProbe probe;
  appendEscortGroup(spawns, 50, 12, supports, counts, 9);
  appendSextetGroup(spawns, 13);
  EXPECT_EQ(probe.Count(), 0u);
  EXPECT_EQ(spawns.size(), 10u);
}

using TacticalSpawnsDeathTest = ::testing::Test;

TEST_F(TacticalSpawnsDeathTest, EscortWithoutACountPerSupportStops) {
  constexpr std::array supports = {"commander"sv, "warden"sv};
  std::vector<WaveSpawn> spawns;
  EXPECT_DEATH(appendEscortGroup(spawns, 16, 1, supports, std::array<std::int64_t, 1>{1}, 0),
               "data: appendEscortGroup needs one count per support");
}

}  // namespace
}  // namespace lq::data
