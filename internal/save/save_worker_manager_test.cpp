// The worker inside the manager: profile writes counted on disk.
#include <atomic>
#include <chrono>
#include <memory>

#include <gtest/gtest.h>

#include "internal/save/manager.h"
#include "internal/save/manager_test_util.h"
#include "internal/save/save_clock_testing.h"

namespace lq::save {
namespace {

using namespace testing;
using namespace std::chrono_literals;

class CountedWrites : public ::testing::Test {
 protected:
  std::unique_ptr<Manager> Make(SaveTimings timings) {
    ManagerOptions options = OptionsFor(dir, timings);
    options.clock = clock;
    auto real = options.fileOps.writeAndSync;
    options.fileOps.writeAndSync = [this, real](const std::string& path, std::string_view data, mode_t perm) {
      if (path.ends_with("profile_1.json.tmp")) writes.fetch_add(1);
      return real(path, data, perm);
    };
    return Manager::newManagerWithDir(dir / "app", false, options);
  }

  TempFolder dir;
  std::shared_ptr<VirtualSaveClock> clock = std::make_shared<VirtualSaveClock>();
  std::atomic<int> writes{0};
};

TEST_F(CountedWrites, ManyChangesInABurstAreOneWrite) {
  auto m = Make(SaveTimings{500ms, 24h});
  ASSERT_TRUE(m->LoadProfile(0));  // a new profile asks for its first write
  for (int i = 1; i <= 1000; ++i) SetCrystals(*m, i);
  ASSERT_TRUE(clock->AwaitIdle());
  clock->Advance(499ms);
  ASSERT_TRUE(clock->AwaitIdle());
  EXPECT_EQ(writes.load(), 0) << "not before the debounce ran out";
  clock->Advance(1ms);
  ASSERT_TRUE(clock->AwaitIdle());
  EXPECT_EQ(m->SaveCompleted(), m->SaveRequested());
  clock->Advance(1500ms);
  ASSERT_TRUE(clock->AwaitIdle());
  EXPECT_EQ(writes.load(), 1);
  EXPECT_EQ(CrystalsIn(m->ProfilePath(0)), 1000);
  m->Close();
  EXPECT_EQ(writes.load(), 2) << "and one final write at close";
}

TEST_F(CountedWrites, CloseWritesPendingChangesOnce) {
  auto m = Make(SaveTimings{24h, 24h});
  ASSERT_TRUE(m->LoadProfile(0));
  SetCrystals(*m, 5);
  m->Close();
  EXPECT_EQ(writes.load(), 1);
  EXPECT_EQ(CrystalsIn(m->ProfilePath(0)), 5);
  EXPECT_EQ(m->SaveCompleted(), m->SaveRequested());
}

TEST_F(CountedWrites, ClosingWithNoProfileLoadedTouchesNoFile) {
  auto m = Make(SaveTimings{1ms, 1ms});
  m->requestSave();
  clock->Advance(5ms);  // past the debounce and several ticks
  ASSERT_TRUE(clock->AwaitIdle());
  m->Close();
  EXPECT_EQ(writes.load(), 0);
  EXPECT_TRUE(std::filesystem::is_empty(dir / "app"));
}

TEST_F(CountedWrites, AnUnwritableFolderKeepsChangesPendingUntilItRecovers) {
  auto m = Make(SaveTimings{24h, 24h});
  ASSERT_TRUE(m->LoadProfile(0));
  m->FlushNow();
  std::string path = m->ProfilePath(0);
  std::filesystem::remove(path);
  std::filesystem::create_directory(path);
  SetCrystals(*m, 8);
  m->FlushNow();
  EXPECT_LT(m->SaveCompleted(), m->SaveRequested());
  std::filesystem::remove(path);
  m->FlushNow();
  EXPECT_EQ(m->SaveCompleted(), m->SaveRequested());
  EXPECT_EQ(CrystalsIn(path), 8);
}

}  // namespace
}  // namespace lq::save
