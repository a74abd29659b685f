#include "base/json/writer.h"

#include <cmath>
#include <limits>
#include <string>

#include <gtest/gtest.h>

#include "base/testing/alloc_counter.h"

namespace base::json {
namespace {

std::string StringText(std::string_view text) {
  Writer w;
  w.String(text);
  return std::string(w.Bytes());
}

std::string FloatText(double v) {
  Writer w;
  w.Float(v);
  auto out = w.Finish();
  return out ? std::string(*out) : "error: " + out.error().Text();
}

TEST(WriterTest, StringsAreEscapedHtmlSafe) {
  struct Case {
    std::string_view in;
    std::string_view out;
  };
  const Case cases[] = {
      {"a<b>&\"c\"\\", R"("a\u003cb\u003e\u0026\"c\"\\")"},
      {"tab\there", R"("tab\there")"},
      {"\b\f\n\r", R"("\b\f\n\r")"},
      {std::string_view("\x01\x1f\x7f", 3), "\"\\u0001\\u001f\x7f\""},
      {std::string_view("\0", 1), R"("\u0000")"},
      {"\xFF", R"("\ufffd")"},
      {"ok\xC3", R"("ok\ufffd")"},              // truncated sequence
      {"\xC0\xAF", R"("\ufffd\ufffd")"},        // overlong form
      {"\xED\xA0\x80", R"("\ufffd\ufffd\ufffd")"},  // surrogate half
      {"é", "\"é\""},
      {"\xEF\xBF\xBD", "\"\xEF\xBF\xBD\""},     // a real U+FFFD stays
      {"a\u2028b\u2029", R"("a\u2028b\u2029")"},
      {"日本", "\"日本\""},
      {"", R"("")"},
  };
  for (const Case& c : cases) EXPECT_EQ(StringText(c.in), c.out) << c.in;
  EXPECT_EQ(StringText("a<b>&\"c\"\\").size(), 29u);
}

TEST(WriterTest, FloatsAreShortestInPlainOrExponentForm) {
  struct Case {
    double in;
    std::string_view out;
  };
  const Case cases[] = {
      {0.0, "0"},
      {-0.0, "-0"},
      {0.1, "0.1"},
      {3, "3"},
      {0.5, "0.5"},
      {123.456, "123.456"},
      {1e20, "100000000000000000000"},
      {1e21, "1e+21"},
      {1.5e300, "1.5e+300"},
      {0.000001, "0.000001"},
      {1e-7, "1e-7"},
      {1.25e-10, "1.25e-10"},
      {-2.5e-7, "-2.5e-7"},
      {1e-100, "1e-100"},
      {5e-324, "5e-324"},
      {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
      {1.0 / 3, "0.3333333333333333"},
  };
  for (const Case& c : cases) EXPECT_EQ(FloatText(c.in), c.out) << c.out;
}

TEST(WriterTest, NonFiniteFloatsFailTheDocument) {
  struct Case {
    double in;
    std::string_view error;
  };
  const Case cases[] = {
      {std::nan(""), "json: unsupported value: NaN"},
      {std::numeric_limits<double>::infinity(), "json: unsupported value: +Inf"},
      {-std::numeric_limits<double>::infinity(), "json: unsupported value: -Inf"},
  };
  for (const Case& c : cases) {
    Writer w;
    w.BeginArray();
    w.Float(c.in);
    w.Float(std::nan(""));  // the first failure is the one reported
    w.EndArray();
    auto out = w.Finish();
    ASSERT_FALSE(out.has_value());
    EXPECT_EQ(out.error().Text(), c.error);
    w.Reset();
    w.Float(1);
    EXPECT_EQ(*w.Finish(), "1");  // usable again
  }
}

TEST(WriterTest, IntegersAreDecimal) {
  Writer w;
  w.BeginArray();
  w.Int(0);
  w.Int(-42);
  w.Int(std::numeric_limits<std::int64_t>::min());
  w.Uint(std::numeric_limits<std::uint64_t>::max());
  w.EndArray();
  EXPECT_EQ(w.Bytes(), "[\n  0,\n  -42,\n  -9223372036854775808,\n  18446744073709551615\n]");
}

TEST(WriterTest, ContainersAreIndentedByTwoSpaces) {
  Writer w;
  w.BeginObject();
  w.Key("version");
  w.Int(2);
  w.Key("empty_list");
  w.BeginArray();
  w.EndArray();
  w.Key("empty_map");
  w.BeginObject();
  w.EndObject();
  w.Key("rows");
  w.BeginArray();
  w.BeginArray();
  w.Bool(true);
  w.EndArray();
  w.Null();
  w.EndArray();
  w.EndObject();
  EXPECT_EQ(w.Bytes(),
            "{\n"
            "  \"version\": 2,\n"
            "  \"empty_list\": [],\n"
            "  \"empty_map\": {},\n"
            "  \"rows\": [\n"
            "    [\n"
            "      true\n"
            "    ],\n"
            "    null\n"
            "  ]\n"
            "}");
}

TEST(WriterTest, CompactDocumentsHaveNoWhiteSpace) {
  Writer w(0, Layout::Compact);
  w.BeginObject();
  w.Key("scene");
  w.String("a b");
  w.Key("counts");
  w.BeginObject();
  w.MapKey("basic");
  w.Int(2);
  w.MapKey("fast");
  w.Int(1);
  w.EndObject();
  w.Key("rows");
  w.BeginArray();
  w.BeginArray();
  w.EndArray();
  w.Float(0.5);
  w.EndArray();
  w.EndObject();
  EXPECT_EQ(w.Bytes(), R"({"scene":"a b","counts":{"basic":2,"fast":1},"rows":[[],0.5]})");
}

TEST(WriterTest, NestingBeyondTheLimitFails) {
  Writer w;
  for (int i = 0; i <= Writer::kMaxDepth; ++i) w.BeginArray();
  for (int i = 0; i <= Writer::kMaxDepth; ++i) w.EndArray();
  EXPECT_FALSE(w.Finish().has_value());
}

TEST(WriterTest, ReserveTwiceLengthGrowsOnlyPastHalf) {
  Writer w(8192);
  w.String(std::string(4097 - 2, 'x'));
  w.ReserveTwiceLength();
  EXPECT_EQ(w.Capacity(), 8194u);
  EXPECT_EQ(w.Bytes().size(), 4097u);

  Writer exact(8192);
  exact.String(std::string(4096 - 2, 'x'));
  exact.ReserveTwiceLength();
  EXPECT_EQ(exact.Capacity(), 8192u);
}

TEST(WriterTest, AllocatesNothingOnceWarm) {
  Writer w(16);  // small on purpose: the first document grows it
  auto write = [&] {
    w.Reset();
    w.BeginObject();
    w.Key("name");
    w.String("a<b>&\xFF é \u2028");
    w.Key("values");
    w.BeginArray();
    for (int i = 0; i < 100; ++i) w.Float(i * 0.1);
    w.Int(-7);
    w.EndArray();
    w.EndObject();
  };
  write();
  base::testing::AllocationProbe probe;
  write();
  EXPECT_EQ(probe.Count(), 0u);
}

}  // namespace
}  // namespace base::json
