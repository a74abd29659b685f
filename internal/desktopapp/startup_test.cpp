#include "internal/desktopapp/startup.h"

#include <gtest/gtest.h>

#include "internal/desktopapp/env_test_util.h"

namespace lq::desktopapp {
namespace {

TEST(StartupSwitchesTest, DeveloperServerAddress) {
  struct Case {
    const char* mcp;
    const char* agent;
    const char* address;
  };
  for (const Case c : {Case{"1", "", "127.0.0.1:7777"}, Case{"yes", "", "127.0.0.1:7777"},
                       Case{"1x", "", "127.0.0.1:7777"}, Case{"8080", "", "127.0.0.1:8080"},
                       Case{"", "1", "127.0.0.1:7777"}, Case{"", "", ""}}) {
    EXPECT_EQ(developerServerAddress(FakeEnv({{"LANTERNQUILL_MCP", c.mcp}, {"LANTERNQUILL_AGENT", c.agent}})),
              c.address)
        << c.mcp << "/" << c.agent;
  }
}

TEST(StartupSwitchesTest, AnyValueMakesAQuietRun) {
  EXPECT_TRUE(quietDevRun(FakeEnv({{"LANTERNQUILL_QUIET", "0"}})));
  EXPECT_TRUE(quietDevRun(FakeEnv({{"LANTERNQUILL_QUIET", "false"}})));
  EXPECT_TRUE(quietDevRun(FakeEnv({{"LANTERNQUILL_AGENT", "1"}})));
  EXPECT_FALSE(quietDevRun(FakeEnv({})));
  EXPECT_FALSE(agentRun(FakeEnv({{"LANTERNQUILL_QUIET", "1"}})));
}

}  // namespace
}  // namespace lq::desktopapp
