#include "internal/desktopapp/pprof.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "internal/desktopapp/env_test_util.h"

namespace lq::desktopapp {
namespace {

TEST(PprofTest, OnlyExactlyOneStartsIt) {
  std::atomic<int> served{0};
  auto serve = [&](const std::string& address) {
    EXPECT_EQ(address, "127.0.0.1:6060");
    ++served;
    return base::Status{};
  };
  for (const char* off : {"true", "01", " 1", ""}) {
    EXPECT_FALSE(StartPprofIfEnabled(FakeEnv({{"LANTERNQUILL_PPROF", off}}), serve)) << off;
  }
  EXPECT_TRUE(StartPprofIfEnabled(FakeEnv({{"LANTERNQUILL_PPROF", "1"}}), serve));
  for (int i = 0; i < 500 && served == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  EXPECT_EQ(served, 1);
}

TEST(PprofTest, PagesServeRuntimeFigures) {
  std::string body;
  ASSERT_TRUE(pprofPage("/debug/pprof/", body));
  EXPECT_NE(body.find("threads "), std::string::npos);
  EXPECT_NE(body.find("in_use_bytes "), std::string::npos);
  ASSERT_TRUE(pprofPage("/debug/pprof/cmdline", body));
  EXPECT_NE(body.find("desktopapp_test"), std::string::npos);
  EXPECT_FALSE(pprofPage("/secrets", body));
}

}  // namespace
}  // namespace lq::desktopapp
