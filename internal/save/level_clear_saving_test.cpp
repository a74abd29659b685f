// A won stage reaches the disk through the save worker alone, and a write
// that fails loses nothing: the clear waits in memory until writes work.
#include <atomic>
#include <chrono>
#include <memory>

#include <gtest/gtest.h>

#include "internal/data/init.h"
#include "internal/save/manager.h"
#include "internal/save/manager_test_util.h"
#include "internal/save/save_clock_testing.h"
#include "internal/save/test_profiles.h"

namespace lq::save {
namespace {

using namespace testing;
using namespace std::chrono_literals;
using data::DifficultyTier;

class LevelClearSaving : public ::testing::Test {
 protected:
  void SetUp() override { data::Init(); }

  // A manager whose synced writes of the profile fail while failing is set.
  std::unique_ptr<Manager> Make() {
    ManagerOptions options = OptionsFor(dir, SaveTimings{500ms, 24h});
    options.clock = clock;
    auto real = options.fileOps.writeAndSync;
    options.fileOps.writeAndSync = [this, real](const std::string& path, std::string_view data,
                                                mode_t perm) -> base::Status {
      if (!path.ends_with("profile_1.json.tmp")) return real(path, data, perm);
      if (failing.load()) return base::Fail("no space left on device");
      writes.fetch_add(1);
      return real(path, data, perm);
    };
    return Manager::newManagerWithDir(dir / "app", false, options);
  }

  static void WinLevelOne(Manager& m) {
    EXPECT_EQ(m.CompleteLevelAtDifficulty(1, DifficultyTier::Normal, 500), 60);
    m.SetDifficultyStars(1, DifficultyTier::Normal, 3);
    m.SetStarRating(1, 3);
  }

  void LetTheWorkerRun() {
    ASSERT_TRUE(clock->AwaitIdle());
    clock->Advance(500ms);
    ASSERT_TRUE(clock->AwaitIdle());
  }

  TempFolder dir;
  std::shared_ptr<VirtualSaveClock> clock = std::make_shared<VirtualSaveClock>();
  std::atomic<bool> failing{false};
  std::atomic<int> writes{0};
};

TEST_F(LevelClearSaving, TheWorkersOneWriteHoldsTheClear) {
  auto m = Make();
  ASSERT_TRUE(m->LoadProfile(0));
  WinLevelOne(*m);
  LetTheWorkerRun();
  EXPECT_EQ(writes.load(), 1);
  EXPECT_EQ(m->SaveCompleted(), m->SaveRequested());
  EXPECT_EQ(ReadAll(m->ProfilePath(0)), ReadTestFile("testdata/level_one_cleared_profile.json"));
  m->Close();

  auto reloaded = Make();
  ASSERT_TRUE(reloaded->LoadProfile(0));
  EXPECT_TRUE(reloaded->IsDifficultyUnlocked(1, DifficultyTier::Hard));
  EXPECT_FALSE(reloaded->IsDifficultyUnlocked(1, DifficultyTier::Extreme));
}

TEST_F(LevelClearSaving, AFailedWriteKeepsTheClearUntilWritesWork) {
  auto m = Make();
  ASSERT_TRUE(m->LoadProfile(0));
  ASSERT_TRUE(m->flushCurrent());
  const std::string path = m->ProfilePath(0);
  const std::string before = ReadAll(path);

  failing = true;
  WinLevelOne(*m);
  EXPECT_FALSE(m->flushCurrent());
  EXPECT_LT(m->SaveCompleted(), m->SaveRequested());
  EXPECT_EQ(ReadAll(path), before);
  EXPECT_EQ(m->GetCrystals(), 60);

  failing = false;
  LetTheWorkerRun();
  EXPECT_EQ(m->SaveCompleted(), m->SaveRequested());
  EXPECT_EQ(ReadAll(path), ReadTestFile("testdata/level_one_cleared_profile.json"));
}

}  // namespace
}  // namespace lq::save
