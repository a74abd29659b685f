#include "internal/data/levels_common.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "internal/data/init_test_env.h"

namespace lq::data {
namespace {

class LevelsCommonTest : public InitializedCatalogueTest {};

bool samePoint(const PathPoint& a, const PathPoint& b) { return a.X == b.X && a.Y == b.Y; }

TEST_F(LevelsCommonTest, BinaryForkGuardsTwoCores) {
  const LevelDef& fork = GetLevel(10);
  EXPECT_EQ(fork.Name, "Binary Fork");
  ASSERT_EQ(fork.CorePositions.size(), 2u);
  EXPECT_TRUE(samePoint(fork.CorePositions[0], {500, 270}));
  EXPECT_TRUE(samePoint(fork.CorePositions[1], {1700, 270}));
  EXPECT_TRUE(samePoint(fork.CorePosition, {500, 270}));
  EXPECT_EQ(fork.GetCorePositions().size(), 2u);
  // Routes 1 and 3 end at the first core, route 2 at the second.
  ASSERT_EQ(fork.Paths.size(), 3u);
  EXPECT_TRUE(samePoint(fork.Paths[0].Points.back(), {500, 270}));
  EXPECT_TRUE(samePoint(fork.Paths[1].Points.back(), {1700, 270}));
  EXPECT_TRUE(samePoint(fork.Paths[2].Points.back(), {500, 270}));
}

TEST_F(LevelsCommonTest, LayoutsMatchTheirAuthoredValues) {
  struct Row {
    std::int64_t id;
    const char* name;
    const char* description;
    std::int64_t currency, lives;
    double difficulty;
    std::vector<std::size_t> routeLengths;
    PathPoint firstSpawn;
  };
  const Row rows[] = {
      {9, "Data Stream", "Defend the northern relay.", 350, 18, 3.1, {9, 9}, {320, 565}},
      {10, "Binary Fork", "Defend both data centers.", 300, 17, 3.5, {8, 9, 6}, {520, 980}},
      {11, "Packet Storm", "Protect the southern hub.", 300, 16, 3.6, {9, 8}, {320, 220}},
      {12, "Overflow", "The marathon begins. Extra tough enemies.", 350, 15, 4.5, {14}, {1820, 565}},
      {13, "Cache Miss", "Defend the central nexus.", 500, 18, 4.2, {6, 6, 6}, {320, 415}},
      {14, "Deadlock", "Guard the eastern archives.", 350, 14, 4.5, {9, 10}, {320, 565}},
      {15, "Memory Leak", "The first breach. Something is coming.", 400, 15, 4.9, {8, 8, 8}, {320, 220}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    const LevelDef& def = GetLevel(row.id);
    EXPECT_EQ(def.ID, row.id);
    EXPECT_EQ(def.Name, row.name);
    EXPECT_EQ(def.Description, row.description);
    EXPECT_EQ(def.StartingCurrency, row.currency);
    EXPECT_EQ(def.StartingLives, row.lives);
    EXPECT_EQ(def.DifficultyMult, row.difficulty);
    std::vector<std::size_t> lengths;
    for (const EnemyPath& path : def.Paths) lengths.push_back(path.Points.size());
    EXPECT_EQ(lengths, row.routeLengths);
    EXPECT_TRUE(samePoint(def.Paths[0].Points[0], row.firstSpawn));
    EXPECT_TRUE(def.Hazards.empty());
  }
  EXPECT_TRUE(samePoint(GetLevel(9).CorePosition, {1100, 170}));
  EXPECT_TRUE(samePoint(GetLevel(12).CorePosition, {500, 860}));
  EXPECT_TRUE(samePoint(GetLevel(14).CorePosition, {1700, 860}));
  // The authored 5-unit jog of Binary Fork's second route.
  EXPECT_TRUE(samePoint(GetLevel(10).Paths[1].Points[5], {1270, 415}));
  EXPECT_TRUE(samePoint(GetLevel(10).Paths[1].Points[6], {1270, 420}));
}

TEST_F(LevelsCommonTest, EveryRouteEndsOnACoreAndRunsStraight) {
  for (const LevelDef& level : CommonLevels()) {
    SCOPED_TRACE(level.ID);
    auto cores = level.GetCorePositions();
    if (level.ID != 10) {
      EXPECT_TRUE(level.CorePositions.empty());
      ASSERT_EQ(cores.size(), 1u);
      EXPECT_TRUE(samePoint(cores[0], level.CorePosition));
    }
    for (const EnemyPath& path : level.Paths) {
      const PathPoint& end = path.Points.back();
      EXPECT_TRUE(std::any_of(cores.begin(), cores.end(),
                              [&](const PathPoint& core) { return samePoint(core, end); }));
      for (const PathPoint& p : path.Points) {
        EXPECT_EQ(p.Seg, SegStraight);
        EXPECT_EQ(p.CX, 0);
        EXPECT_EQ(p.CY, 0);
      }
    }
  }
}

}  // namespace
}  // namespace lq::data
