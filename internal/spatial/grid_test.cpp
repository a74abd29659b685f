#include "internal/spatial/grid.h"

#include <cmath>
#include <cstdint>
#include <numeric>
#include <vector>

#include <gtest/gtest.h>

#include "base/testing/alloc_counter.h"

namespace lq::spatial {
namespace {

using Ids = std::vector<std::int64_t>;

// Room for every entity of any grid here, so that frozen grids accept it.
constexpr std::size_t kBufferRoom = 8192;

Ids QueryRectIds(const SpatialGrid& g, double minX, double minY, double maxX, double maxY) {
  Ids out;
  out.reserve(kBufferRoom);
  g.QueryRect(minX, minY, maxX, maxY, out);
  return out;
}

Ids QueryRadiusIds(const SpatialGrid& g, double x, double y, double r) {
  Ids out;
  out.reserve(kBufferRoom);
  g.QueryRadius(x, y, r, out);
  return out;
}

Ids IterateIds(const SpatialGrid& g, double x, double y, double r) {
  Ids out;
  RadiusIterator it = g.IterateRadius(x, y, r);
  for (auto [id, ok] = it.Next(); ok; std::tie(id, ok) = it.Next()) out.push_back(id);
  return out;
}

Ids Range(std::int64_t from, std::int64_t to) {
  Ids out(static_cast<std::size_t>(to - from));
  std::iota(out.begin(), out.end(), from);
  return out;
}

// World 1000 × 600 with cells of 100: columns 0–10, rows 0–6.
SpatialGrid MakeWorld(std::int64_t capacity = 4096) {
  return NewSpatialGridWithCapacity(1000, 600, 100, capacity);
}

TEST(SpatialGrid, WorldOfWholeCellsGetsOneMoreColumnAndRow) {
  SpatialGrid g = MakeWorld(0);
  EXPECT_EQ(g.StorageCapacity().BucketEntries, 32 * 11 * 7);

  // Column 10 and row 6 exist: a point at the world's far corner has a cell
  // of its own, next to the one of (999, 599).
  g = MakeWorld();
  const std::int64_t inside = g.Insert(999, 599);
  const std::int64_t corner = g.Insert(1000, 600);
  EXPECT_EQ(QueryRectIds(g, 1000, 600, 1099, 699), (Ids{corner}));
  EXPECT_EQ(QueryRectIds(g, 900, 500, 999, 599), (Ids{inside}));
  EXPECT_EQ(QueryRectIds(g, 1100, 0, 1200, 700), Ids{});  // no column 11
  EXPECT_EQ(QueryRectIds(g, 0, 700, 1100, 800), Ids{});   // no row 7
}

TEST(SpatialGrid, IdentifiersAreInsertionIndicesSinceClear) {
  SpatialGrid g = MakeWorld();
  EXPECT_EQ(g.Insert(10, 10), 0);
  EXPECT_EQ(g.InsertPrepared(500, 300), 1);
  EXPECT_EQ(g.Insert(10, 10), 2);
  g.Clear();
  EXPECT_EQ(QueryRectIds(g, 0, 0, 1000, 600), Ids{});
  EXPECT_EQ(g.Insert(500, 300), 0);
}

TEST(SpatialGrid, CrowdedCellReturnsIdentifiersInInsertionOrder) {
  for (std::int64_t count : {33, 97, 300}) {
    SCOPED_TRACE(count);
    SpatialGrid g = MakeWorld();
    // Alternate with a second cell so the crowded cell holds every other
    // identifier and spills from its window into chunks.
    Ids crowded;
    for (std::int64_t i = 0; i < count; ++i) {
      crowded.push_back(g.Insert(150, 150));
      g.Insert(450, 450);
    }
    EXPECT_EQ(QueryRadiusIds(g, 150, 150, 0), crowded);
    EXPECT_EQ(IterateIds(g, 150, 150, 0), crowded);
  }
}

TEST(SpatialGrid, OverflowPoolCoversTheWorstCase) {
  struct Case {
    const char* name;
    double worldW, worldH;
    std::int64_t capacity;
    std::int64_t bucketEntries;
  };
  const Case cases[] = {
      // 4 cells: 32·4 slots + 64 · (4 + floor(868 / 64)) = 64 · 17 chunk entries.
      {"1000 over 4 cells", 100, 100, 1000, 32 * 4 + 64 * 17},
      {"100 over 2 cells", 100, 0, 100, 32 * 2 + 64 * 2},
      {"32 fit in one window", 0, 0, 32, 32},
      {"33 need one chunk", 0, 0, 33, 32 + 64},
      {"first chunks limited by cells", 0, 0, 33 + 64, 32 + 64 * 2},
      {"many cells, one chunk per 33", 1000, 600, 4096, 32 * 77 + 64 * (77 + (4096 - 33 * 77) / 64)},
      {"enough cells for every 33", 10000, 10000, 4096, 32 * 101 * 101 + 64 * 124},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SpatialGrid g = NewSpatialGridWithCapacity(c.worldW, c.worldH, 100, c.capacity);
    const Capacity cap = g.StorageCapacity();
    EXPECT_EQ(cap.Entities, c.capacity);
    EXPECT_EQ(cap.CellCapacity, c.capacity);
    EXPECT_EQ(cap.BucketEntries, c.bucketEntries);
  }
  EXPECT_EQ(NewSpatialGridWithCapacity(100, 100, 100, 1000).StorageCapacity().BucketEntries, 1216);
}

TEST(SpatialGrid, WorstCaseFillNeverRunsOutOfChunks) {
  // 33 in each of the 4 cells opens 4 chunks, the remaining 868 in one cell
  // need 13 more: all 17 chunks of the pool.
  SpatialGrid g = NewSpatialGridWithCapacity(100, 100, 100, 1000);
  g.FreezeCapacity();
  const double spots[4][2] = {{50, 50}, {150, 50}, {50, 150}, {150, 150}};
  for (const auto& s : spots) {
    for (int i = 0; i < 33; ++i) ASSERT_TRUE(g.TryInsert(s[0], s[1]).second);
  }
  for (int i = 0; i < 1000 - 4 * 33; ++i) ASSERT_TRUE(g.TryInsert(50, 50).second);

  Ids buf;
  buf.reserve(1000);
  g.QueryRect(0, 0, 199, 199, buf);
  EXPECT_EQ(buf.size(), 1000u);
  EXPECT_EQ(g.TryInsert(150, 150), std::make_pair(std::int64_t{-1}, false));
}

TEST(SpatialGrid, QueryCoversCellsRowByRow) {
  SpatialGrid g = MakeWorld();
  const std::int64_t a = g.Insert(150, 150);  // column 1, row 1
  const std::int64_t b = g.Insert(250, 150);  // column 2, row 1
  const std::int64_t c = g.Insert(150, 250);  // column 1, row 2
  const std::int64_t d = g.Insert(250, 250);  // column 2, row 2
  const std::int64_t e = g.Insert(160, 160);  // column 1, row 1 again
  g.Insert(350, 150);                         // column 3, outside the square
  EXPECT_EQ(QueryRadiusIds(g, 200, 200, 30), (Ids{a, e, b, c, d}));
  EXPECT_EQ(QueryRadiusIds(g, 120, 120, 0), (Ids{a, e}));  // radius 0: still the whole cell
}

TEST(SpatialGrid, QueryRangeTruncatesTowardZero) {
  SpatialGrid g = MakeWorld();
  const std::int64_t first = g.Insert(50, 50);    // column 0, row 0
  const std::int64_t last = g.Insert(1050, 650);  // column 10, row 6
  struct Case {
    const char* name;
    double minX, minY, maxX, maxY;
    Ids want;
  };
  const Case cases[] = {
      {"less than a cell before column 0", -99, 10, -1, 60, {first}},
      {"less than a cell above row 0", 10, -99, 60, -1, {first}},
      {"a whole cell before column 0", -150, 10, -100, 60, {}},
      {"wholly beyond the last column", 1100, 0, 1300, 700, {}},
      {"wholly below the last row", 0, 700, 1100, 900, {}},
      {"straddling the last column", 1050, 600, 1500, 900, {last}},
      {"covering the world and more", -1e6, -1e6, 1e6, 1e6, {first, last}},
      {"inverted rectangle", 500, 300, 100, 100, {}},
      {"not a number", NAN, 0, 1000, 600, {}},
      {"infinite bounds", -INFINITY, -INFINITY, INFINITY, INFINITY, {first, last}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(QueryRectIds(g, c.minX, c.minY, c.maxX, c.maxY), c.want);
  }
  // The radius square of (-50, 50) with radius 49 ends at x = -1.
  EXPECT_EQ(QueryRadiusIds(g, -50, 50, 49), (Ids{first}));
  EXPECT_EQ(QueryRadiusIds(g, 1250, 300, 100), Ids{});
}

TEST(SpatialGrid, PointsOutsideTheWorldLandInBorderCells) {
  SpatialGrid g = MakeWorld();
  struct Case {
    const char* name;
    double x, y;
    double cellX, cellY;  // a point inside the expected cell
  };
  const Case cases[] = {
      {"before the first cell", -50, -50, 50, 50},
      {"far beyond both edges", 1e9, 1e9, 1050, 650},
      {"far right, top row", 1e9, 50, 1050, 50},
      {"far below, first column", -1e12, 1e12, 50, 650},
      {"infinite", INFINITY, -INFINITY, 1050, 50},
      {"not a number", NAN, NAN, 50, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g.Clear();
    const std::int64_t id = g.Insert(c.x, c.y);
    EXPECT_EQ(QueryRadiusIds(g, c.cellX, c.cellY, 0), (Ids{id}));
    EXPECT_EQ(QueryRectIds(g, -1e6, -1e6, 1e6, 1e6), (Ids{id}));
  }
}

TEST(RadiusIterator, YieldsWhatQueryRadiusReturnsThenStaysDone) {
  SpatialGrid g = MakeWorld();
  // Deterministic scatter with a few crowded cells that spill into chunks.
  for (std::int64_t i = 0; i < 600; ++i) {
    const double x = static_cast<double>((i * 7919) % 1100);
    const double y = static_cast<double>((i * 104729) % 700);
    g.Insert(i % 3 == 0 ? 220 : x, i % 3 == 0 ? 330 : y);
  }
  struct Case {
    double x, y, r;
  };
  const Case cases[] = {
      {220, 330, 0}, {500, 300, 180}, {0, 0, 1e6}, {-50, -50, 10}, {2000, 300, 50}, {1050, 650, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " r " << c.r);
    const Ids want = QueryRadiusIds(g, c.x, c.y, c.r);
    RadiusIterator it = g.IterateRadius(c.x, c.y, c.r);
    Ids got;
    for (auto [id, ok] = it.Next(); ok; std::tie(id, ok) = it.Next()) got.push_back(id);
    EXPECT_EQ(got, want);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(it.Next(), std::make_pair(std::int64_t{0}, false));
  }
}

TEST(SpatialGrid, PrepareCapacityOnAClearedGridUnfreezes) {
  SpatialGrid g = MakeWorld(10);
  g.FreezeCapacity();
  g.Insert(10, 10);
  g.Clear();
  EXPECT_TRUE(g.CapacityFrozen());  // Clear keeps the flag
  g.PrepareCapacity(2000);
  EXPECT_FALSE(g.CapacityFrozen());
  EXPECT_EQ(g.StorageCapacity().Entities, 2000);

  g.FreezeCapacity();
  g.Prepare(3000, 1);
  EXPECT_FALSE(g.CapacityFrozen());
  EXPECT_EQ(g.StorageCapacity().Entities, 3000);

  g.PrepareCapacity(5);  // never shrinks
  EXPECT_EQ(g.StorageCapacity().Entities, 3000);
  g.PrepareCapacity(-7);
  EXPECT_EQ(g.StorageCapacity().Entities, 3000);
}

TEST(SpatialGrid, EnsureCapacityGrowsOnlyUnfrozen) {
  SpatialGrid g = MakeWorld(100);
  g.EnsureCapacity(50);
  EXPECT_EQ(g.StorageCapacity().Entities, 100);
  g.EnsureCapacity(500);
  EXPECT_EQ(g.StorageCapacity().Entities, 500);
  g.FreezeCapacity();
  g.EnsureCapacity(500);  // fits: no complaint
  EXPECT_EQ(g.StorageCapacity().Entities, 500);
}

TEST(SpatialGrid, InsertGrowsAnUnfrozenFullGrid) {
  SpatialGrid g = NewSpatialGrid(1000, 600, 100);
  EXPECT_EQ(g.StorageCapacity().Entities, 4096);
  for (int i = 0; i < 4096; ++i) g.Insert(500, 300);
  EXPECT_EQ(g.StorageCapacity().Entities, 4096);
  EXPECT_EQ(g.Insert(500, 300), 4096);
  EXPECT_EQ(g.StorageCapacity().Entities, 8192);
  // Every identifier, old and new, is still in its cell.
  EXPECT_EQ(QueryRadiusIds(g, 500, 300, 0), Range(0, 4097));

  SpatialGrid empty = MakeWorld(0);
  EXPECT_EQ(empty.Insert(1, 1), 0);
  EXPECT_EQ(empty.StorageCapacity().Entities, 1);
  EXPECT_EQ(empty.Insert(1, 1), 1);
  EXPECT_EQ(empty.StorageCapacity().Entities, 2);
}

TEST(SpatialGrid, TryInsertRefusesWithoutChangingAnything) {
  for (bool frozen : {false, true}) {
    SCOPED_TRACE(frozen ? "frozen" : "unfrozen");
    SpatialGrid g = MakeWorld(3);
    if (frozen) g.FreezeCapacity();
    EXPECT_EQ(g.TryInsert(10, 10), std::make_pair(std::int64_t{0}, true));
    EXPECT_EQ(g.TryInsert(10, 10), std::make_pair(std::int64_t{1}, true));
    EXPECT_EQ(g.TryInsert(900, 500), std::make_pair(std::int64_t{2}, true));
    EXPECT_EQ(g.TryInsert(400, 400), std::make_pair(std::int64_t{-1}, false));
    EXPECT_EQ(g.StorageCapacity().Entities, 3);  // never grows
    EXPECT_EQ(QueryRectIds(g, 0, 0, 1000, 600), (Ids{0, 1, 2}));
    g.Clear();
    EXPECT_EQ(g.TryInsert(400, 400), std::make_pair(std::int64_t{0}, true));
  }
}

TEST(SpatialGrid, UnfrozenQueryGrowsTheBuffer) {
  SpatialGrid g = MakeWorld();
  for (int i = 0; i < 50; ++i) g.Insert(10, 10);
  Ids buf{-9};  // appended to, never reset
  g.QueryRadius(10, 10, 5, buf);
  EXPECT_EQ(buf.size(), 51u);
  EXPECT_EQ(buf.front(), -9);
}

// A frozen grid holding 40 entities, all in the top-left cell.
SpatialGrid FrozenCrowd() {
  SpatialGrid g = MakeWorld(64);
  for (int i = 0; i < 40; ++i) g.Insert(10, 10);
  g.FreezeCapacity();
  return g;
}

TEST(SpatialGrid, FrozenQueryAcceptsABufferThatCanTakeEveryEntity) {
  const SpatialGrid g = FrozenCrowd();
  Ids buf;
  buf.reserve(40);
  base::testing::AllocationProbe probe;
  g.QueryRadius(10, 10, 5, buf);
  g.QueryRect(900, 500, 1000, 600, buf);
  EXPECT_EQ(probe.Count(), 0u);
  EXPECT_EQ(buf, Range(0, 40));
}

TEST(SpatialGrid, PerTickCycleAllocatesNothingOncePrepared) {
  constexpr std::int64_t kEntities = 3000;
  SpatialGrid g = NewSpatialGrid(1920, 1080, 100);
  g.Clear();
  g.PrepareCapacity(kEntities);
  g.FreezeCapacity();
  Ids near, box;
  near.reserve(kEntities);
  box.reserve(kEntities);
  std::int64_t seen = 0;

  base::testing::AllocationProbe probe;
  for (int tick = 0; tick < 3; ++tick) {
    g.Clear();
    for (std::int64_t i = 0; i < kEntities; ++i) {
      // Every fifth entity piles onto one spot so its cell uses chunks.
      const double x = i % 5 == 0 ? 960 : static_cast<double>((i * 37 + tick) % 1920);
      const double y = i % 5 == 0 ? 540 : static_cast<double>((i * 53) % 1080);
      g.InsertPrepared(x, y);
    }
    g.FinalizeBuild();
    for (int q = 0; q < 20; ++q) {
      near.clear();
      box.clear();
      g.QueryRadius(q * 90.0, q * 50.0, 150, near);
      g.QueryRect(q * 90.0, 0, q * 90.0 + 300, 1080, box);
      RadiusIterator it = g.IterateRadius(960, 540, 120);
      for (auto [id, ok] = it.Next(); ok; std::tie(id, ok) = it.Next()) seen += id >= 0;
      seen += static_cast<std::int64_t>(near.size() + box.size());
    }
  }
  EXPECT_EQ(probe.Count(), 0u);
  EXPECT_GT(seen, 0);
}

using SpatialGridDeathTest = ::testing::Test;

TEST_F(SpatialGridDeathTest, FrozenQueryNeedsRoomForEveryEntity) {
  const SpatialGrid g = FrozenCrowd();
  Ids small;
  small.reserve(39);
  // Even a query that finds nothing refuses a buffer that could overflow.
  EXPECT_DEATH(g.QueryRadius(900, 500, 1, small), "spatial: frozen query result capacity exceeded");
  EXPECT_DEATH(g.QueryRect(900, 500, 950, 550, small),
               "spatial: frozen query result capacity exceeded");
}

TEST_F(SpatialGridDeathTest, PrepareCapacityRequiresAnEmptyGrid) {
  SpatialGrid g = MakeWorld();
  g.Insert(10, 10);
  EXPECT_DEATH(g.PrepareCapacity(100), "spatial: PrepareCapacity requires an empty grid");
  EXPECT_DEATH(g.Prepare(100, 100), "spatial: PrepareCapacity requires an empty grid");
}

TEST_F(SpatialGridDeathTest, FrozenGridCannotGrow) {
  SpatialGrid g = MakeWorld(100);
  g.FreezeCapacity();
  EXPECT_DEATH(g.EnsureCapacity(101), "spatial: frozen grid capacity exceeded");
}

TEST_F(SpatialGridDeathTest, InsertPastTheCapacityStops) {
  SpatialGrid g = MakeWorld(2);
  g.InsertPrepared(10, 10);
  g.InsertPrepared(10, 10);
  EXPECT_DEATH(g.InsertPrepared(10, 10), "spatial: InsertPrepared beyond entity capacity");
  g.FreezeCapacity();  // a frozen Insert never grows
  EXPECT_DEATH(g.Insert(10, 10), "spatial: InsertPrepared beyond entity capacity");
}

TEST_F(SpatialGridDeathTest, InvalidDimensionsStop) {
  struct Case {
    const char* name;
    double w, h, cell;
  };
  const Case cases[] = {
      {"zero cell", 1000, 600, 0},          {"negative cell", 1000, 600, -100},
      {"NaN cell", 1000, 600, NAN},         {"infinite cell", 1000, 600, INFINITY},
      {"negative world", -1000, 600, 100},  {"infinite world", 1000, INFINITY, 100},
      {"NaN world", NAN, 600, 100},         {"too many cells", 1e9, 1e9, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DEATH(NewSpatialGrid(c.w, c.h, c.cell), "spatial: invalid grid dimensions");
  }
}

}  // namespace
}  // namespace lq::spatial
