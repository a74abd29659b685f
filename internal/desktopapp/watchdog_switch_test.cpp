#include "internal/desktopapp/watchdog_switch.h"

#include <gtest/gtest.h>

#include <optional>

#include "base/log.h"
#include "internal/desktopapp/env_test_util.h"

namespace lq::desktopapp {
namespace {

using namespace std::chrono_literals;

class RecordingTarget final : public FreezeWatchdogTarget {
 public:
  void EnableFreezeWatchdog(std::chrono::nanoseconds timeout) override { enabled = timeout; }
  std::optional<std::chrono::nanoseconds> enabled;
};

TEST(WatchdogSwitchTest, OnlyExactOffWordsTurnItOff) {
  for (const char* off : {"0", "off", "OFF", "false", "FALSE"}) {
    RecordingTarget t;
    EXPECT_FALSE(StartFreezeWatchdogIfEnabled(t, FakeEnv({{"LANTERNQUILL_FREEZE_WATCHDOG", off}}))) << off;
    EXPECT_FALSE(t.enabled) << off;
  }
  for (const char* on : {"Off", "no", "1", " 0", ""}) {
    RecordingTarget t;
    EXPECT_TRUE(StartFreezeWatchdogIfEnabled(t, FakeEnv({{"LANTERNQUILL_FREEZE_WATCHDOG", on}}))) << on;
    EXPECT_EQ(t.enabled, 5s) << on;
  }
}

TEST(WatchdogSwitchTest, TimeoutFromTheEnvironment) {
  struct Case {
    const char* raw;
    std::chrono::nanoseconds timeout;
    bool warned;
  };
  for (const Case c : {Case{"2000", 2s, false}, Case{"500", 500ms, false}, Case{"+750", 750ms, false},
                       Case{"0", 5s, true}, Case{"-5", 5s, true}, Case{"abc", 5s, true}, Case{"12x", 5s, true}}) {
    std::vector<std::string> lines;
    const int h = base::AddLogSink([&](std::string_view l) { lines.emplace_back(l.substr(base::kLogHeaderSize)); });
    RecordingTarget t;
    StartFreezeWatchdogIfEnabled(t, FakeEnv({{"LANTERNQUILL_FREEZE_WATCHDOG_TIMEOUT_MS", c.raw}}));
    base::RemoveLogSink(h);
    EXPECT_EQ(t.enabled, c.timeout) << c.raw;
    EXPECT_EQ(lines.size(), c.warned ? 2u : 1u) << c.raw;
    if (c.warned) {
      EXPECT_EQ(lines[0], fmt::format("[WATCHDOG] invalid LANTERNQUILL_FREEZE_WATCHDOG_TIMEOUT_MS=\"{}\", using 5s", c.raw));
    }
  }
}

TEST(WatchdogSwitchTest, EnabledLineShowsTheTimeout) {
  std::vector<std::string> lines;
  const int h = base::AddLogSink([&](std::string_view l) { lines.emplace_back(l.substr(base::kLogHeaderSize)); });
  RecordingTarget t;
  StartFreezeWatchdogIfEnabled(t, FakeEnv({}));
  base::RemoveLogSink(h);
  EXPECT_EQ(lines, std::vector<std::string>{"[WATCHDOG] enabled with timeout 5s"});
}

}  // namespace
}  // namespace lq::desktopapp
