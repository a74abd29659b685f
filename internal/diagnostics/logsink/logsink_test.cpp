#include "internal/diagnostics/logsink/logsink.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "base/log.h"
#include "base/testing/file_bytes.h"

namespace lq::logsink {
namespace {

namespace fs = std::filesystem;


class LogSinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("logsink_" + std::to_string(::getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
};

TEST_F(LogSinkTest, RefusesTargetsBeforeInit) {
  // Runs first in this binary: no session yet.
  EXPECT_EQ(SetRemoteTarget("").error().Text(), "log sink not initialized");
  EXPECT_EQ(LogFile(), nullptr);
}

TEST_F(LogSinkTest, BannerThenEveryLine) {
  ASSERT_TRUE(Init(dir_.string()));
  LQ_LOG("[TEST] hello {}", 1);
  const std::string text = base::testing::ReadFileBytes(dir_ / "crash.log");
  EXPECT_EQ(text.rfind("\n========================================\nLanternquill started: ", 0), 0u) << text;
  EXPECT_NE(text.find("[TEST] hello 1\n"), std::string::npos);
  EXPECT_EQ(fs::status(dir_ / "crash.log").permissions() & fs::perms::all, fs::perms(0644));
}

TEST_F(LogSinkTest, OversizedLogStartsAfreshExactLimitIsKept) {
  struct Case {
    std::uintmax_t size;
    bool kept;
  };
  for (const Case c : {Case{1048577, false}, Case{1048576, true}}) {
    fs::create_directories(dir_);
    { std::ofstream(dir_ / "crash.log") << std::string(c.size, 'x'); }
    ASSERT_TRUE(Init(dir_.string()));
    const std::string text = base::testing::ReadFileBytes(dir_ / "crash.log");
    EXPECT_EQ(text.size() > c.size, c.kept) << c.size;
    EXPECT_EQ(text[0] == 'x', c.kept) << c.size;
  }
}

TEST_F(LogSinkTest, EmptyFolderIsRefused) { EXPECT_EQ(Init("").error().Text(), "empty log dir"); }

TEST_F(LogSinkTest, EnvironmentWinsOverTheSavedTarget) {
  auto env = [](std::string value) { return [value](std::string_view) { return value; }; };
  EXPECT_EQ(DefaultRemoteTarget(" saved ", env("  ")), "saved");
  EXPECT_EQ(DefaultRemoteTarget("saved", env(" 10.0.0.5:9999 ")), "10.0.0.5:9999");
  EXPECT_EQ(DefaultRemoteTarget(" saved ", nullptr), "saved");
}

TEST_F(LogSinkTest, OnlyTheEmptyTargetIsAcceptedForNow) {
  ASSERT_TRUE(Init(dir_.string()));
  EXPECT_TRUE(SetRemoteTarget("  "));
  EXPECT_EQ(SetRemoteTarget("auto").error().Text(), "remote log: not available yet");
}

}  // namespace
}  // namespace lq::logsink
