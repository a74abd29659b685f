#include "engine/internal/graphicscommand/flush_phase_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/exp/perflog/perflog.h"

namespace engine::graphicscommand {
namespace {

using namespace std::chrono_literals;

class FlushPhaseLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    perflog::LoggerSettings s;
    s.flags = 0;
    s.output = [this](std::string_view bytes) { lines_.emplace_back(bytes); };
    perflog::SetStandardLogger(std::move(s));
  }
  void TearDown() override { perflog::SetStandardLogger({}); }

  // Each test starts far after any line written so far, real flushes' included.
  std::chrono::system_clock::time_point Start() {
    static auto t = std::chrono::system_clock::now() + 24h;
    t += 1h;
    return t;
  }

  std::vector<std::string> lines_;
};

TEST_F(FlushPhaseLogTest, SlowFlushWritesOneLine) {
  logFlushPhasesAt(Start(), 63'215'400, 15'200, 61'200'000, 2'000'000, 412);
  ASSERT_EQ(lines_.size(), 1u);
  EXPECT_EQ(lines_[0], "[FLUSH-PHASE] total=63.215ms begin=15\u00b5s exec=61.2ms end=2ms cmds=412\n");
}

TEST_F(FlushPhaseLogTest, ThresholdIsFiftyMillisecondsInclusive) {
  const auto t = Start();
  logFlushPhasesAt(t, 49'999'999, 0, 0, 0, 1);
  EXPECT_TRUE(lines_.empty());
  logFlushPhasesAt(t, 50'000'000, 0, 0, 0, 1);
  ASSERT_EQ(lines_.size(), 1u);
  EXPECT_EQ(lines_[0], "[FLUSH-PHASE] total=50ms begin=0s exec=0s end=0s cmds=1\n");
}

TEST_F(FlushPhaseLogTest, LinesAreAtLeastAHundredMillisecondsApart) {
  const auto t = Start();
  logFlushPhasesAt(t, 60'000'000, 0, 0, 0, 1);
  logFlushPhasesAt(t + 60ms, 60'000'000, 0, 0, 0, 1);
  EXPECT_EQ(lines_.size(), 1u);
  logFlushPhasesAt(t + 100ms, 60'000'000, 0, 0, 0, 1);
  EXPECT_EQ(lines_.size(), 2u);
}

TEST_F(FlushPhaseLogTest, DurationsAreRoundedToTheMicrosecond) {
  logFlushPhasesAt(Start(), 50'000'000, 1'499, 1'500, 0, 0);
  ASSERT_EQ(lines_.size(), 1u);
  EXPECT_NE(lines_[0].find("begin=1\u00b5s exec=2\u00b5s"), std::string::npos) << lines_[0];
}

}  // namespace
}  // namespace engine::graphicscommand
