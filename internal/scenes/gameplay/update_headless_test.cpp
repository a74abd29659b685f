// Whole encounters without a window or a tower: the campaign's first stages
// entered as the game enters them, run tick by tick until the core falls.

#include <gtest/gtest.h>

#include "base/testing/alloc_counter.h"
#include "internal/scenes/gameplay/scene_test_util.h"

namespace lq::gameplay {
namespace {

using testing::RecordingSaveManager;

class HeadlessStage : public ::testing::TestWithParam<std::int64_t> {
 protected:
  static void SetUpTestSuite() { data::Init(); }
};

TEST_P(HeadlessStage, WithoutTowersTheCoreFallsOnceAndArmedTicksAllocateNothing) {
  RecordingSaveManager save;  // outlives the scene, whose exit flushes it
  auto scene = std::make_unique<Scene>();
  scene->SetSaveManager(&save);
  scene->SetLevel(GetParam());
  scene->mcpForcedSeed = 0x5eed + GetParam();
  scene->mcpSkipBriefing = true;  // no player here to read ZAVO's briefing or intro
  scene->OnEnter();
  ASSERT_TRUE(scene->capacityFrozen);
  const std::int64_t starting = scene->startingLives;
  ASSERT_GT(starting, 0);

  std::uint64_t allocations = 0;
  int ticks = 0;
  constexpr int kTickLimit = 60 * 60 * 30;  // half an hour of play
  while (scene->state == GameState::Playing && ticks < kTickLimit) {
    base::testing::AllocationProbe probe;
    scene->Update();
    allocations += probe.Count();
    ++ticks;
    ASSERT_EQ(scene->lives, std::max<std::int64_t>(0, starting - scene->matchStats.livesLost))
        << "tick " << ticks;
  }
  EXPECT_EQ(scene->state, GameState::Defeat) << "after " << ticks << " ticks";
  EXPECT_EQ(save.Count("RecordMatchStats defeat"), 1);
  EXPECT_EQ(save.Count("RecordMatchStats victory"), 0);
  EXPECT_EQ(scene->enemyAdmissionSkipped, 0u);
  EXPECT_EQ(allocations, 0u) << "allocations over " << ticks << " armed ticks";
  std::int64_t defeats = 0;
  for (std::size_t i = 0; i < scene->mcpEvents.size(); ++i) defeats += scene->mcpEvents[i].Kind == "defeat";
  EXPECT_EQ(defeats, 1);
  scene->OnExit();
}

INSTANTIATE_TEST_SUITE_P(CampaignStages, HeadlessStage, ::testing::Range<std::int64_t>(1, 8));

}  // namespace
}  // namespace lq::gameplay
