// A save killed at any moment must leave a profile that loads: the new bytes
// reach the profile file only by a rename of a complete, flushed file.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <gtest/gtest.h>

#include "internal/save/manager.h"
#include "internal/save/manager_test_util.h"

namespace lq::save {
namespace {

using namespace testing;

// In a child process: loads slot 0, then saves as fast as it can until it is
// killed, telling the pipe once its first save is on disk.
[[noreturn]] void SaveUntilKilled(const TempFolder& dir, int readyFd) {
  base::SetLogToStderr(false);
  auto m = ManagerIn(dir);
  if (!m->LoadProfile(0)) _exit(2);
  for (std::int64_t i = 1;; ++i) {
    m->UpdateProfile([&](PlayerData& d) {
      d.Crystals = i;
      // A profile that grows and shrinks, so writes differ in length too.
      d.SeenTransmissions->clear();
      for (std::int64_t k = 0; k < i % 40; ++k) (*d.SeenTransmissions)[fmt::format("line_{}", k)] = true;
      return true;
    });
    m->FlushNow();
    if (i == 1) {
      char ready = 'r';
      if (::write(readyFd, &ready, 1) != 1) _exit(3);
    }
  }
}

TEST(CrashSafety, AKilledSaveAlwaysLeavesAProfileThatLoads) {
  TempFolder dir;
  {
    auto m = ManagerIn(dir);
    ASSERT_TRUE(m->LoadProfile(0));
    m->FlushNow();
  }
  std::string path = dir / "app/profile_1.json";
  for (int round = 0; round < 40; ++round) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(ready[0]);
      SaveUntilKilled(dir, ready[1]);
    }
    ::close(ready[1]);
    char got = 0;
    ASSERT_EQ(::read(ready[0], &got, 1), 1) << "the child could not load and save the profile in round " << round;
    ::close(ready[0]);
    // Kill at a different moment of the save cycle each round.
    std::this_thread::sleep_for(std::chrono::microseconds(300 + (round * 977) % 7000));
    ::kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "round " << round;
    ASSERT_EQ(WTERMSIG(status), SIGKILL) << "round " << round;

    PlayerData data;
    base::Status decoded = base::json::Decode(ReadAll(path), data);
    ASSERT_TRUE(decoded) << "round " << round << ": " << decoded.error().Text();
    EXPECT_GE(data.Crystals, 1) << "round " << round << ": the file holds one of the child's saves";
  }
  LogCapture log;
  auto m = ManagerIn(dir);
  ASSERT_TRUE(m->LoadProfile(0));
  EXPECT_FALSE(log.Contains("Recovered")) << "the profile itself loads, no backup needed";
}

}  // namespace
}  // namespace lq::save
