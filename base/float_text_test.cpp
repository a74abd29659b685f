#include "base/float_text.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "base/testing/alloc_counter.h"

namespace base {
namespace {

struct Case {
  double v;
  const char* exponent;
  const char* fixed;
  const char* general;
};

TEST(FloatText, ShortestDigitsInEachLayout) {
  const Case cases[] = {
      {0.0, "0e+00", "0", "0"},
      {-0.0, "-0e+00", "-0", "-0"},
      {1, "1e+00", "1", "1"},
      {-2.62, "-2.62e+00", "-2.62", "-2.62"},
      {0.1, "1e-01", "0.1", "0.1"},
      {0.1 + 0.2, "3.0000000000000004e-01", "0.30000000000000004", "0.30000000000000004"},
      {0.8999999999999999, "8.999999999999999e-01", "0.8999999999999999", "0.8999999999999999"},
      {100, "1e+02", "100", "100"},
      {1669.42, "1.66942e+03", "1669.42", "1669.42"},
      {123456, "1.23456e+05", "123456", "123456"},
      {999999, "9.99999e+05", "999999", "999999"},
      {1e6, "1e+06", "1000000", "1e+06"},
      {1234567, "1.234567e+06", "1234567", "1.234567e+06"},
      {1e21, "1e+21", "1000000000000000000000", "1e+21"},
      {1e100, "1e+100", nullptr, "1e+100"},
      {0.0001, "1e-04", "0.0001", "0.0001"},
      {0.00012, "1.2e-04", "0.00012", "0.00012"},
      {0.00001, "1e-05", "0.00001", "1e-05"},
      {1e-7, "1e-07", "0.0000001", "1e-07"},
      {5e-324, "5e-324", nullptr, "5e-324"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e+308", nullptr,
       "1.7976931348623157e+308"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FormatFloat(c.v, FloatFormat::kExponent), c.exponent) << c.general;
    if (c.fixed != nullptr) {
      EXPECT_EQ(FormatFloat(c.v, FloatFormat::kFixed), c.fixed) << c.general;
    }
    EXPECT_EQ(FormatFloat(c.v, FloatFormat::kGeneral), c.general) << c.general;
    EXPECT_EQ(FormatFloat(c.v), c.general);
  }
}

TEST(FloatText, FixedFormOfExtremes) {
  EXPECT_EQ(FormatFloat(1e100, FloatFormat::kFixed), "1" + std::string(100, '0'));
  EXPECT_EQ(FormatFloat(5e-324, FloatFormat::kFixed), "0." + std::string(323, '0') + "5");
  EXPECT_EQ(FormatFloat(-std::numeric_limits<double>::max(), FloatFormat::kFixed),
            "-17976931348623157" + std::string(292, '0'));
}

TEST(FloatText, NotANumberAndInfinities) {
  for (FloatFormat f : {FloatFormat::kExponent, FloatFormat::kFixed, FloatFormat::kGeneral}) {
    EXPECT_EQ(FormatFloat(std::numeric_limits<double>::quiet_NaN(), f), "NaN");
    EXPECT_EQ(FormatFloat(-std::numeric_limits<double>::quiet_NaN(), f), "NaN");
    EXPECT_EQ(FormatFloat(std::numeric_limits<double>::infinity(), f), "+Inf");
    EXPECT_EQ(FormatFloat(-std::numeric_limits<double>::infinity(), f), "-Inf");
  }
}

// Every layout reads back as the very same value, and fits the stated room.
TEST(FloatText, RoundTripsAcrossTheRange) {
  std::mt19937_64 bits(20240611);
  for (int i = 0; i < 20000; ++i) {
    std::uint64_t raw = bits();
    if (i % 4 == 0) raw &= 0x800F'FFFF'FFFF'FFFFull;  // subnormals, the longest fixed texts
    double v;
    std::memcpy(&v, &raw, sizeof v);
    if (!std::isfinite(v)) continue;
    for (FloatFormat f : {FloatFormat::kExponent, FloatFormat::kFixed, FloatFormat::kGeneral}) {
      std::string text = FormatFloat(v, f);
      ASSERT_LE(text.size(), kMaxFloatText);
      double back = std::strtod(text.c_str(), nullptr);
      ASSERT_EQ(std::memcmp(&back, &v, sizeof v), 0) << text;
    }
  }
}

TEST(FloatText, WritingIntoABufferAllocatesNothing) {
  char text[kMaxFloatText];
  testing::AllocationProbe probe;
  std::size_t n = FormatFloatTo(-5e-324, FloatFormat::kFixed, text);
  EXPECT_EQ(probe.Count(), 0u);
  EXPECT_EQ(n, 327u);
}

}  // namespace
}  // namespace base
