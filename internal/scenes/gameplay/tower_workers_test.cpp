#include "internal/scenes/gameplay/tower_workers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <thread>

namespace lq::gameplay {
namespace {

TEST(SplitWorkRanges, ContiguousChunksOnePerSlot) {
  struct Case {
    std::int64_t n, count;
    std::vector<std::pair<std::int64_t, std::int64_t>> want;
  };
  const Case cases[] = {
      {10, 4, {{0, 3}, {3, 6}, {6, 9}, {9, 10}}},
      {2, 4, {{0, 1}, {1, 2}}},
      {8, 4, {{0, 2}, {2, 4}, {4, 6}, {6, 8}}},
      {5, 1, {{0, 5}}},
      {0, 4, {}},
  };
  for (const Case& c : cases) {
    std::array<WorkRange, kMaxWorkerSlots> out{};
    const std::int64_t got = SplitWorkRanges(c.n, c.count, out);
    std::vector<std::pair<std::int64_t, std::int64_t>> ranges;
    for (std::int64_t i = 0; i < got; ++i) ranges.emplace_back(out[i].start, out[i].end);
    EXPECT_EQ(ranges, c.want) << c.n << " over " << c.count;
  }
}

TEST(WorkerSlotsFor, AtMostFourAtLeastOne) {
  EXPECT_EQ(WorkerSlotsFor(8), 4);
  EXPECT_EQ(WorkerSlotsFor(4), 4);
  EXPECT_EQ(WorkerSlotsFor(2), 2);
  EXPECT_EQ(WorkerSlotsFor(1), 1);
  EXPECT_EQ(WorkerSlotsFor(0), 1);
}

struct Marks {
  std::vector<int> visits;
  std::vector<std::int64_t> slotOf;
};

void mark(void* ctx, std::int64_t slot, std::int64_t start, std::int64_t end) {
  auto* m = static_cast<Marks*>(ctx);
  for (std::int64_t i = start; i < end; ++i) {
    m->visits[static_cast<std::size_t>(i)]++;
    m->slotOf[static_cast<std::size_t>(i)] = slot;
  }
}

TEST(WorkerPool, EveryIndexOnceOnTheSlotOfItsRange) {
  for (std::int64_t slots : {1, 2, 4}) {
    WorkerPool pool;
    pool.Prepare(slots, 16);
    pool.Start();
    EXPECT_EQ(pool.Running(), slots > 1);
    for (WorkerPhase phase : {WorkerPhase::TowerTargeting, WorkerPhase::ProjectileCollision}) {
      Marks m{std::vector<int>(10), std::vector<std::int64_t>(10, -1)};
      WorkerJob job{mark, &m};
      pool.Run(phase, 10, job);
      EXPECT_THAT(m.visits, ::testing::Each(1));
      if (slots == 4) {
        EXPECT_THAT(m.slotOf, ::testing::ElementsAre(0, 0, 0, 1, 1, 1, 2, 2, 2, 3));
      }
    }
    pool.Stop();
    pool.Stop();
    EXPECT_FALSE(pool.Running());
  }
}

// Phases one after another, some back to back and some after the workers
// have gone to sleep, a pool stopped and started again: every index is run
// once in every phase.
TEST(WorkerPool, EveryPhaseRunsInFullWhetherTheWorkersSpinOrSleep) {
  WorkerPool pool;
  pool.Prepare(4, 16);
  for (int round = 0; round < 2; ++round) {
    pool.Start();
    for (int phase = 0; phase < 2000; ++phase) {
      const std::int64_t n = 1 + phase % 13;
      Marks m{std::vector<int>(static_cast<std::size_t>(n)),
              std::vector<std::int64_t>(static_cast<std::size_t>(n), -1)};
      pool.Run(WorkerPhase::ProjectileCollision, n, WorkerJob{mark, &m});
      ASSERT_THAT(m.visits, ::testing::Each(1)) << "round " << round << " phase " << phase;
      if (phase % 500 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    pool.Stop();
  }
}

void holdTargetingWorker(WorkerPhase phase, std::int64_t slot) {
  if (phase == WorkerPhase::TowerTargeting && slot == 1) {
    std::this_thread::sleep_for(std::chrono::seconds(30));
  }
}

void noop(void*, std::int64_t, std::int64_t, std::int64_t) {}

TEST(WorkerPoolDeathTest, AWorkerHeldPastTwoSecondsStopsTheGame) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto stall = [] {
    WorkerPool::SetWorkerHookForTesting(holdTargetingWorker);
    WorkerPool pool;
    pool.Prepare(4, 16);
    pool.Start();
    WorkerJob job{noop, nullptr};
    pool.Run(WorkerPhase::TowerTargeting, 10, job);
  };
  EXPECT_DEATH(stall(),
      "\\[WORKER STALL\\] phase=tower_targeting(.|\n)*gameplay worker stall: "
      "phase=tower_targeting completed=3/4");
}

}  // namespace
}  // namespace lq::gameplay
