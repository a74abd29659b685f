#include "internal/desktopapp/crash_log.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "base/testing/file_bytes.h"
#include "internal/desktopapp/env_test_util.h"
#include "internal/diagnostics/logsink/logsink.h"

namespace lq::desktopapp {
namespace {

namespace fs = std::filesystem;


size_t Count(const std::string& s, const std::string& what) {
  size_t n = 0;
  for (size_t i = s.find(what); i != std::string::npos; i = s.find(what, i + 1)) ++n;
  return n;
}

// One crash log for the binary: the sink is process-wide.
class CrashLogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    dir = fs::temp_directory_path() / ("crashlog_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    InitCrashLogAtWithEnv(dir.string(), FakeEnv({{"LANTERNQUILL_REMOTE_LOG", " ftp://collector:9999 "}}));
  }
  static void TearDownTestSuite() { fs::remove_all(dir); }
  static fs::path dir;
};
fs::path CrashLogTest::dir;

TEST_F(CrashLogTest, RefusedEnvironmentTargetIsNotedInTheCrashLogOnly) {
  EXPECT_EQ(Count(base::testing::ReadFileBytes(dir / "crash.log"),
                  "[LOG] remote log disabled: unsupported remote log scheme \"ftp\"\n"),
            1u);
}

TEST_F(CrashLogTest, FatalFailureIsWrittenTwiceWithItsStack) {
  LogPanic("the lantern went out");
  const std::string text = base::testing::ReadFileBytes(dir / "crash.log");
  EXPECT_EQ(Count(text, "FATAL PANIC: the lantern went out\n"), 2u) << text;
  EXPECT_NE(text.find("desktopapp_test"), std::string::npos) << "no stack frames";
}

}  // namespace
}  // namespace lq::desktopapp
