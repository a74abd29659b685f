#include "internal/data/levels.h"

#include <gtest/gtest.h>

#include "base/testing/alloc_counter.h"
#include "internal/data/init_test_env.h"
#include "internal/geom/bezier.h"

namespace lq::data {
namespace {

class LevelsTest : public InitializedCatalogueTest {};

TEST_F(LevelsTest, MissingStageFallsBackToGridAlpha) {
  for (std::int64_t stage : {0, -3, 16}) {
    const LevelDef& def = GetLevel(stage);
    EXPECT_EQ(def.ID, 1) << "stage " << stage;
    EXPECT_EQ(def.Name, "Grid Alpha") << "stage " << stage;
  }
}

TEST_F(LevelsTest, LookupAllocatesNothing) {
  base::testing::AllocationProbe probe;
  const LevelDef& known = GetLevel(8);
  const LevelDef& fallback = GetLevel(99);
  auto cores = known.GetCorePositions();
  EXPECT_EQ(probe.Count(), 0u);
  EXPECT_EQ(known.ID, 8);
  EXPECT_EQ(fallback.ID, 1);
  EXPECT_EQ(cores.size(), 1u);
}

TEST_F(LevelsTest, TableHoldsTheWholeCampaign) {
  EXPECT_EQ(TotalLevels(), 15);
  std::int64_t want = 1;
  for (const auto& [id, def] : Levels()) {
    EXPECT_EQ(id, want++);
    EXPECT_EQ(def->ID, id);
  }
}

struct LayoutRow {
  std::int64_t id;
  const char* name;
  std::int64_t currency;
  std::int64_t lives;
  double difficulty;
  std::size_t routes;
  std::size_t firstRoutePoints;
  PathPoint firstSpawn;
};

TEST_F(LevelsTest, CampaignLayoutsMatchTheirAuthoredValues) {
  const LayoutRow rows[] = {
      {1, "Grid Alpha", 225, 20, 0.8, 1, 10, {.X = 320, .Y = 540}},
      {2, "Neon Circuit", 175, 20, 1.6, 1, 12, {.X = 320, .Y = 200}},
      {3, "Cyber Maze", 200, 18, 1.8, 1, 15, {.X = 320, .Y = 540}},
      {4, "The Crucible", 225, 15, 2.1, 1, 12, {.X = 320, .Y = 900}},
      {5, "Dual Assault", 250, 18, 2.25, 2, 8, {.X = 320, .Y = 200}},
      {6, "Firewall", 275, 15, 2.5, 2, 12, {.X = 320, .Y = 150}},
      {7, "Tri-Force", 325, 12, 2.8, 3, 8, {.X = 320, .Y = 150}},
      {8, "Singularity", 1000, 12, 3.5, 6, 10, {.X = 320, .Y = 80}},
  };
  for (const LayoutRow& row : rows) {
    SCOPED_TRACE(row.name);
    const LevelDef& def = GetLevel(row.id);
    EXPECT_EQ(def.ID, row.id);
    EXPECT_EQ(def.Name, row.name);
    EXPECT_EQ(def.StartingCurrency, row.currency);
    EXPECT_EQ(def.StartingLives, row.lives);
    EXPECT_DOUBLE_EQ(def.DifficultyMult, row.difficulty);
    ASSERT_EQ(def.Paths.size(), row.routes);
    ASSERT_EQ(def.Paths[0].Points.size(), row.firstRoutePoints);
    EXPECT_EQ(def.Paths[0].Points[0].X, row.firstSpawn.X);
    EXPECT_EQ(def.Paths[0].Points[0].Y, row.firstSpawn.Y);
    EXPECT_TRUE(def.CorePositions.empty());
    EXPECT_TRUE(def.Hazards.empty());
  }
  EXPECT_EQ(GetLevel(1).Description, "The training grounds. Learn the basics.");
  EXPECT_EQ(GetLevel(8).Description, "The ultimate test. Six paths converge. No mercy.");
}

TEST_F(LevelsTest, SingularityHasSixRoutesAndALargePurse) {
  const LevelDef& def = GetLevel(8);
  EXPECT_EQ(def.Paths.size(), 6u);
  EXPECT_EQ(def.StartingCurrency, 1000);
  // Three of its routes enter from the top and bottom edges, not the left.
  const PathPoint& route6Spawn = def.Paths[5].Points.front();
  EXPECT_EQ(route6Spawn.X, 820);
  EXPECT_EQ(route6Spawn.Y, 1000);
}

TEST_F(LevelsTest, EveryCampaignRouteIsStraightAndEndsOnTheCore) {
  for (std::int64_t id = 1; id <= 8; ++id) {
    const LevelDef& def = GetLevel(id);
    EXPECT_EQ(def.CorePosition.X, 1820);
    EXPECT_EQ(def.CorePosition.Y, 540);
    for (std::size_t r = 0; r < def.Paths.size(); ++r) {
      SCOPED_TRACE(testing::Message() << "layout " << id << " route " << r + 1);
      const auto& points = def.Paths[r].Points;
      ASSERT_GE(points.size(), 2u);
      EXPECT_EQ(points.back().X, 1820);
      EXPECT_EQ(points.back().Y, 540);
      EXPECT_GE(points.front().X, 320);
      for (const PathPoint& p : points) {
        EXPECT_EQ(p.Seg, SegStraight);
        EXPECT_EQ(p.CX, 0);
        EXPECT_EQ(p.CY, 0);
      }
    }
  }
}

TEST_F(LevelsTest, StraightRoutesTessellateToTheirOwnPoints) {
  for (std::int64_t id = 1; id <= 8; ++id) {
    for (const EnemyPath& path : GetLevel(id).Paths) {
      std::vector<geom::Vec2> polyline = geom::TessellatePath(path.Points, 12);
      ASSERT_EQ(polyline.size(), path.Points.size()) << "layout " << id;
      for (std::size_t i = 0; i < polyline.size(); ++i) {
        EXPECT_EQ(polyline[i], (geom::Vec2{path.Points[i].X, path.Points[i].Y}));
      }
    }
  }
}

TEST(LevelDefTest, SingleCoreLayoutReportsItsCorePosition) {
  LevelDef def;
  def.CorePosition = {.X = 1820, .Y = 540};
  auto cores = def.GetCorePositions();
  ASSERT_EQ(cores.size(), 1u);
  EXPECT_EQ(cores[0].X, 1820);
  EXPECT_EQ(cores[0].Y, 540);
}

TEST(LevelDefTest, MultiCoreLayoutReportsItsCoreList) {
  LevelDef def;
  def.CorePositions = {{.X = 500, .Y = 270}, {.X = 1700, .Y = 270}};
  def.CorePosition = def.CorePositions[0];
  auto cores = def.GetCorePositions();
  ASSERT_EQ(cores.size(), 2u);
  EXPECT_EQ(cores.data(), def.CorePositions.data());
  EXPECT_EQ(cores[1].X, 1700);
}

using LevelsDeathTest = LevelsTest;

TEST_F(LevelsDeathTest, RegisteringATakenStageNumberStopsStartUp) {
  LevelDef duplicate;
  duplicate.ID = 3;
  EXPECT_DEATH(AddLevel(std::move(duplicate)), "duplicate level layout 3");
}

}  // namespace
}  // namespace lq::data
