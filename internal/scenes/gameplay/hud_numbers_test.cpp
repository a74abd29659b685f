#include "internal/scenes/gameplay/hud_numbers.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>

#include "internal/scenes/gameplay/waves_preview.h"

namespace lq::gameplay {
namespace {

TEST(HUDNumbersTest, DigitsAppendedToTheBuffer) {
  std::string buf = "P1: ";
  appendInt(buf, 0);
  appendInt(buf, -905);
  EXPECT_EQ(buf, "P1: 0-905");
  EXPECT_EQ(decimalDigits(std::numeric_limits<std::int64_t>::min()).view(), "-9223372036854775808");
}

TEST(HUDNumbersTest, FixedPointFromTheExactValue) {
  struct Case {
    double v;
    int precision;
    const char* want;
  };
  for (Case c : {Case{1.25, 1, "1.2"}, Case{0.35, 1, "0.3"}, Case{2.5, 0, "2"}, Case{1.2, 1, "1.2"}, Case{30, 0, "30"},
                 Case{-0.04, 1, "-0.0"}, Case{1e300, 0, nullptr}}) {
    std::string buf;
    appendFixed(buf, c.v, c.precision);
    if (c.want != nullptr) EXPECT_EQ(buf, c.want) << c.v;
    if (c.want == nullptr) EXPECT_EQ(buf.size(), 301u) << "the largest values still print whole";
  }
}

TEST(HUDNumbersTest, ConversionsKeepNaNAndHugeValuesDefined) {
  EXPECT_EQ(truncToInt(std::nan("")), 0);
  EXPECT_EQ(roundToInt(std::nan("")), 0);
  EXPECT_EQ(truncToInt(1234.9), 1234);
  EXPECT_EQ(truncToInt(-1.9), -1);
  EXPECT_EQ(roundToInt(2.5), 3);
  EXPECT_EQ(roundToInt(-2.5), -3);
  EXPECT_EQ(truncToInt(1e300), 9000000000000000000);
  EXPECT_EQ(roundToInt(-std::numeric_limits<double>::infinity()), -9000000000000000000);
}

TEST(HUDNumbersTest, CountdownsRoundUpToTenths) {
  EXPECT_EQ(countdownTenths(3.41), 35);
  EXPECT_EQ(countdownTenths(3.4), 34);
  EXPECT_EQ(countdownTenths(-2), 0);
  EXPECT_EQ(countdownTenths(std::nan("")), 0);
  std::array<char, 32> buf{};
  EXPECT_EQ(getWaveStatusText(buf, "cooldown", countdownTenths(3.41)), "3.5s");
  EXPECT_EQ(getWaveStatusText(buf, "cooldown", countdownTenths(-0.5)), "0.0s");
}

}  // namespace
}  // namespace lq::gameplay
