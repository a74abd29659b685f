#include "engine/exp/perflog/perflog.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "base/testing/alloc_counter.h"

namespace engine::perflog {
namespace {

struct DurationCase {
  int64_t ns;
  const char* text;
};

TEST(AppendDurationTest, ShortTextForms) {
  const DurationCase cases[] = {
      {0, "0s"},
      {999, "999ns"},
      {1'500, "1.5\u00b5s"},
      {1'500'000, "1.5ms"},
      {12'345'678, "12.345678ms"},
      {50'000'000, "50ms"},
      {1'000'000'000, "1s"},
      {61'000'000'000, "1m1s"},
      {3'600'000'000'000, "1h0m0s"},
      {3'723'500'000'000, "1h2m3.5s"},
      {-1'500'000, "-1.5ms"},
      {INT64_MIN, "-2562047h47m16.854775808s"},
  };
  for (const auto& c : cases) {
    std::vector<char> out = {'>'};
    AppendDuration(out, c.ns);
    EXPECT_EQ(std::string(out.begin(), out.end()), std::string(">") + c.text);
  }
}

TEST(RoundToMicrosecondTest, HalvesAwayFromZero) {
  struct Case {
    int64_t in, out;
  };
  for (const Case& c : {Case{12'345'678, 12'346'000}, Case{1'499, 1'000}, Case{1'500, 2'000}, Case{-1'500, -2'000},
                        Case{-1'499, -1'000}, Case{0, 0}, Case{999'999'500, 1'000'000'000}}) {
    EXPECT_EQ(RoundToMicrosecond(c.in), c.out) << c.in;
  }
}

class BufferTest : public ::testing::Test {
 protected:
  void Use(int flags, std::string prefix) {
    LoggerSettings s;
    s.flags = flags;
    s.prefix = std::move(prefix);
    s.output = [this](std::string_view bytes) {
      written_.emplace_back(bytes);
    };
    SetStandardLogger(std::move(s));
  }
  void TearDown() override { SetStandardLogger({}); }

  // 2026-03-04 05:06:07.000089 UTC.
  std::chrono::system_clock::time_point When() {
    std::tm tm{};
    tm.tm_year = 2026 - 1900;
    tm.tm_mon = 2;
    tm.tm_mday = 4;
    tm.tm_hour = 5;
    tm.tm_min = 6;
    tm.tm_sec = 7;
    return std::chrono::system_clock::from_time_t(timegm(&tm)) + std::chrono::microseconds(89);
  }

  std::vector<std::string> written_;
};

TEST_F(BufferTest, NoFlagsWritesJustTheText) {
  Use(0, "");
  Buffer b;
  b.Begin(When());
  b.Line().Text("a");
  b.Flush();
  ASSERT_EQ(written_.size(), 1u);
  EXPECT_EQ(written_[0], "a\n");
}

TEST_F(BufferTest, HeaderFollowsTheFlags) {
  Use(Ldate | Lmicroseconds | LUTC | Lshortfile, "");
  Buffer b;
  b.Prepare("/src/engine/flush.cpp", 42);
  b.Begin(When());
  b.Line().Text("x=").Int(-3).Text(" ").Uint(7).Text(" ").Bool(true).Text(" ").Float(1.25, 1).Text(" ").Duration(
      1500);
  b.Flush();
  ASSERT_EQ(written_.size(), 1u);
  EXPECT_EQ(written_[0], "2026/03/04 05:06:07.000089 flush.cpp:42: x=-3 7 true 1.2 1.5\u00b5s\n");
}

TEST_F(BufferTest, PrefixGoesBeforeOrAfterTheHeader) {
  Use(Ltime | LUTC, "X ");
  Buffer b;
  b.Begin(When());
  b.Line().Text("t");
  b.Flush();
  Use(Ltime | LUTC | Lmsgprefix, "X ");
  b.Begin(When());
  b.Line().Text("t");
  b.Flush();
  ASSERT_EQ(written_.size(), 2u);
  EXPECT_EQ(written_[0], "X 05:06:07 t\n");
  EXPECT_EQ(written_[1], "05:06:07 X t\n");
}

TEST_F(BufferTest, TwoLinesGoOutInOneWrite) {
  Use(0, "");
  Buffer b;
  b.Begin(When());
  b.Line().Text("one");
  b.Line().Text("two");
  b.Flush();
  ASSERT_EQ(written_.size(), 1u);
  EXPECT_EQ(written_[0], "one\ntwo\n");
  b.Begin(When());
  b.Flush();  // empty: nothing written
  EXPECT_EQ(written_.size(), 1u);
}

TEST_F(BufferTest, LongLineIsWrittenWhole) {
  Use(0, "");
  Buffer b;
  b.Begin(When());
  b.Line().Text(std::string(9000, 'z'));
  b.Flush();
  ASSERT_EQ(written_.size(), 1u);
  EXPECT_EQ(written_[0].size(), 9001u);
}

TEST_F(BufferTest, LineAllocatesNothing) {
  LoggerSettings s;
  s.flags = LstdFlags | Lshortfile;
  static size_t total = 0;
  s.output = [](std::string_view bytes) { total += bytes.size(); };
  SetStandardLogger(std::move(s));
  static Buffer b;
  b.Prepare(__FILE__, __LINE__);
  b.Begin(When());
  b.Flush();
  base::testing::AllocationProbe probe;
  b.Begin(When());
  b.Line().Text("[FLUSH-PHASE] total=").Duration(63'215'000).Text(" cmds=").Int(412);
  b.Flush();
  EXPECT_EQ(probe.Count(), 0u);
  EXPECT_GT(total, 0u);
}

}  // namespace
}  // namespace engine::perflog
