#include "engine/internal/graphicsdriver/cachetool/cachetool.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "base/log.h"
#include "base/testing/scoped_time_zone.h"

namespace engine::cachetool {
namespace {

namespace fs = std::filesystem;

class CacheToolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / fmt::format("cachetool_test_{}", ::getpid());
    fs::create_directories(dir_);
    cache_ = (dir_ / "gl_program_cache.bin").string();
    sink_ = base::AddLogSink([this](std::string_view line) { lines_.emplace_back(line.substr(base::kLogHeaderSize)); });
  }
  void TearDown() override {
    base::RemoveLogSink(sink_);
    fs::remove_all(dir_);
  }
  static void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

  fs::path dir_;
  std::string cache_;
  std::vector<std::string> lines_;
  int sink_ = 0;
};

constexpr timespec kExe = {1'700'000'000, 500'000'000};

TEST_F(CacheToolTest, NoStampRemovesTheCacheAndSaysSo) {
  Write(cache_, "data");
  EXPECT_TRUE(EvictStaleCacheFor(cache_, kExe));
  EXPECT_FALSE(fs::exists(cache_));
  ASSERT_EQ(lines_.size(), 1u);
  EXPECT_EQ(lines_[0], "[cache] no stamp file, removing stale " + cache_);
}

TEST_F(CacheToolTest, NeitherFileLogsNothing) {
  EXPECT_TRUE(EvictStaleCacheFor(cache_, kExe));
  EXPECT_TRUE(lines_.empty());
}

TEST_F(CacheToolTest, MatchingStampKeepsBoth) {
  Write(cache_, "data");
  WriteStampFor(cache_, kExe);
  EXPECT_FALSE(EvictStaleCacheFor(cache_, kExe));
  EXPECT_TRUE(fs::exists(cache_));
  EXPECT_TRUE(fs::exists(cache_ + ".stamp"));
  EXPECT_TRUE(lines_.empty());
}

TEST_F(CacheToolTest, RecompiledExecutableRemovesBoth) {
  Write(cache_, "data");
  WriteStampFor(cache_, kExe);
  EXPECT_TRUE(EvictStaleCacheFor(cache_, timespec{kExe.tv_sec + 60, 0}));
  EXPECT_FALSE(fs::exists(cache_));
  EXPECT_FALSE(fs::exists(cache_ + ".stamp"));
  ASSERT_EQ(lines_.size(), 1u);
  EXPECT_EQ(lines_[0], "[cache] stale (binary recompiled), removing " + cache_);
}

TEST_F(CacheToolTest, TrailingLineEndIsADifferentStamp) {
  Write(cache_, "data");
  Write(cache_ + ".stamp", FormatStamp(kExe) + "\n");
  EXPECT_TRUE(EvictStaleCacheFor(cache_, kExe));
  EXPECT_FALSE(fs::exists(cache_));
}

TEST_F(CacheToolTest, UnknownExecutableTimeNeverTrustsNorStamps) {
  Write(cache_, "data");
  WriteStampFor(cache_, kExe);
  EXPECT_TRUE(EvictStaleCacheFor(cache_, std::nullopt));
  EXPECT_FALSE(fs::exists(cache_));
  EXPECT_FALSE(fs::exists(cache_ + ".stamp"));
  EXPECT_TRUE(lines_.empty());
  WriteStampFor(cache_, std::nullopt);
  EXPECT_FALSE(fs::exists(cache_ + ".stamp"));
}

TEST_F(CacheToolTest, RunningExecutableHasATimeAndRoundTrips) {
  ASSERT_TRUE(ExecutableModTime().has_value());
  Write(cache_, "data");
  WriteStamp(cache_);
  EXPECT_FALSE(EvictStaleCache(cache_));
  EXPECT_TRUE(fs::exists(cache_));
}

TEST(FormatStampTest, NineFractionDigitsAndZone) {
  // 2023-11-14T22:13:20Z is 1,700,000,000.
  {
    base::testing::ScopedTimeZone utc("UTC0");
    EXPECT_EQ(FormatStamp({1'700'000'000, 500'000'000}), "2023-11-14T22:13:20.500000000Z");
    EXPECT_EQ(FormatStamp({1'700'000'000, 7}), "2023-11-14T22:13:20.000000007Z");
  }
  {
    base::testing::ScopedTimeZone east("XST-02");
    EXPECT_EQ(FormatStamp({1'700'000'000, 500'000'000}), "2023-11-15T00:13:20.500000000+02:00");
  }
}

}  // namespace
}  // namespace engine::cachetool
