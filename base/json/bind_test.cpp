#include "base/json/bind.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <gtest/gtest.h>

#include "base/testing/alloc_counter.h"

namespace base::json {
namespace {

enum class Tier : std::uint8_t { kEasy = 0, kHard = 3 };

struct Entry {
  std::string Name;
  std::int64_t Count = 0;

  template <class Self, class F>
  static void Describe(Self& self, F& f) {
    f("name", self.Name);
    f("count", self.Count);
  }
};

struct Sample {
  std::int64_t Version = 0;
  bool Flag = false;
  double Scale = 0;
  std::string Title;
  std::int8_t Filter = 0;
  Tier Level = Tier::kEasy;
  std::unordered_map<std::int64_t, std::int64_t> HighScores;
  std::map<std::string, bool> Seen;
  std::optional<std::vector<std::string>> Relics;
  std::vector<Entry> Entries;
  std::optional<Entry> Pinned;
  std::array<std::int64_t, 2> Slots{};
  std::unordered_map<std::uint64_t, bool> ByTier;
  std::int64_t Skipped = 0;
  std::optional<bool> LowLatency;

  template <class Self, class F>
  static void Describe(Self& self, F& f) {
    f("version", self.Version);
    f("flag", self.Flag);
    f("scale", self.Scale);
    f("title", self.Title, kOmitEmpty);
    f("filter", self.Filter);
    f("level", self.Level);
    f("high_scores", self.HighScores);
    f("seen", self.Seen, kOmitEmpty);
    f("relics", self.Relics);
    f("entries", self.Entries);
    f("pinned", self.Pinned);
    f("slots", self.Slots);
    f("by_tier", self.ByTier);
    f("skipped", self.Skipped, kOmitEmpty);
    f("low_latency", self.LowLatency, kOmitEmpty);
  }
};

std::string EncodeText(const Sample& s) {
  Writer w;
  auto out = Encode(w, s);
  return out ? std::string(*out) : "error: " + out.error().Text();
}

TEST(BindTest, RecordsWriteMembersInDeclaredOrder) {
  Sample s;
  s.Version = 2;
  s.Scale = 1.5;
  s.Filter = -3;
  s.Level = Tier::kHard;
  s.HighScores = {{2, 800}, {10, 5400}, {1, 1200}};
  s.Relics = std::vector<std::string>{"alpha", "beta"};
  s.Pinned = Entry{"p", 1};
  s.Slots = {4, 5};
  s.LowLatency = false;
  EXPECT_EQ(EncodeText(s),
            "{\n"
            "  \"version\": 2,\n"
            "  \"flag\": false,\n"
            "  \"scale\": 1.5,\n"
            "  \"filter\": -3,\n"
            "  \"level\": 3,\n"
            "  \"high_scores\": {\n"
            "    \"1\": 1200,\n"
            "    \"10\": 5400,\n"
            "    \"2\": 800\n"
            "  },\n"
            "  \"relics\": [\n"
            "    \"alpha\",\n"
            "    \"beta\"\n"
            "  ],\n"
            "  \"entries\": [],\n"
            "  \"pinned\": {\n"
            "    \"name\": \"p\",\n"
            "    \"count\": 1\n"
            "  },\n"
            "  \"slots\": [\n"
            "    4,\n"
            "    5\n"
            "  ],\n"
            "  \"by_tier\": {},\n"
            "  \"low_latency\": false\n"
            "}");
}

TEST(BindTest, AbsentIsNullAndEmptyIsBrackets) {
  Sample s;
  std::string text = EncodeText(s);
  EXPECT_NE(text.find("\"relics\": null"), std::string::npos);
  EXPECT_NE(text.find("\"pinned\": null"), std::string::npos);
  EXPECT_NE(text.find("\"high_scores\": {}"), std::string::npos);
  EXPECT_EQ(text.find("\"seen\""), std::string::npos);       // omitted when empty
  EXPECT_EQ(text.find("\"low_latency\""), std::string::npos);  // omitted when absent
  s.Relics.emplace();
  EXPECT_NE(EncodeText(s).find("\"relics\": []"), std::string::npos);
  // The member before an omitted last one carries no comma.
  EXPECT_TRUE(text.ends_with("\"by_tier\": {}\n}"));
}

TEST(BindTest, IntegerKeysSortAsText) {
  std::unordered_map<std::int64_t, std::int64_t> m{{1, 1}, {2, 2}, {10, 10}, {20, 20}, {-5, -5}};
  Writer w;
  EXPECT_EQ(*Encode(w, m), "{\n  \"-5\": -5,\n  \"1\": 1,\n  \"10\": 10,\n  \"2\": 2,\n  \"20\": 20\n}");
  std::unordered_map<std::int64_t, bool> neg{{-1, true}, {-10, true}, {-2, true}, {0, true}, {1, true}};
  EXPECT_EQ(*Encode(w, neg),
            "{\n  \"-1\": true,\n  \"-10\": true,\n  \"-2\": true,\n  \"0\": true,\n  \"1\": true\n}");
}

TEST(BindTest, TextKeysSortByBytes) {
  std::unordered_map<std::string, std::int64_t> m{{"b", 1}, {"a", 2}, {"ab", 3}, {"Z", 4}, {"<", 5}};
  Writer w;
  EXPECT_EQ(*Encode(w, m),
            "{\n  \"\\u003c\": 5,\n  \"Z\": 4,\n  \"a\": 2,\n  \"ab\": 3,\n  \"b\": 1\n}");
}

TEST(BindTest, NullRecordIsNull) {
  Writer w;
  const Sample* none = nullptr;
  EXPECT_EQ(*Encode(w, none), "null");
}

TEST(BindTest, NanFailsTheWholeRecord) {
  Sample s;
  s.Scale = std::nan("");
  Writer w;
  auto out = Encode(w, s);
  ASSERT_FALSE(out.has_value());
  EXPECT_EQ(out.error().Text(), "json: unsupported value: NaN");
  s.Scale = 1;
  EXPECT_TRUE(Encode(w, s).has_value());
}

TEST(BindTest, WriteReadWriteIsIdentical) {
  Sample s;
  s.Version = 2;
  s.Title = "a<b>&\"c\"\\ é";
  s.Scale = 1e21;
  s.HighScores = {{-5, 1}, {20, 2}};
  s.Seen = {{"x", true}};
  s.Entries = {{"one", 1}, {"two", 2}};
  s.ByTier = {{3, true}};
  s.LowLatency = true;
  std::string first = EncodeText(s);
  Sample back;
  ASSERT_TRUE(Decode(first, back).has_value());
  EXPECT_EQ(EncodeText(back), first);
}

TEST(BindTest, ReaderSkipsUnknownKeysAndMatchesCaseInsensitively) {
  Sample s;
  ASSERT_TRUE(Decode(R"({"VERSION": 7, "unknown": [1, {"x": 2}], "Flag": true, "flag": false,
                        "high_scores": {"3": 4}, "\u212Aeep": 1})",
                     s)
                  .has_value());
  EXPECT_EQ(s.Version, 7);
  EXPECT_FALSE(s.Flag);  // both bind; the later one wins
  EXPECT_EQ(s.HighScores.at(3), 4);
}

struct TwoCases {
  std::int64_t lower = 0;
  std::int64_t upper = 0;
  template <class Self, class F>
  static void Describe(Self& self, F& f) {
    f("abc", self.lower);
    f("ABC", self.upper);
  }
};

TEST(BindTest, ExactMatchIsPreferredOverFoldedOne) {
  TwoCases two;
  ASSERT_TRUE(Decode(R"({"ABC": 2, "Abc": 3})", two).has_value());
  EXPECT_EQ(two.upper, 2);
  EXPECT_EQ(two.lower, 3);  // "Abc" folds onto the first member
}

TEST(BindTest, KelvinSignFoldsOntoK) {
  Entry e;
  ASSERT_TRUE(Decode("{\"\xE2\x84\xAAount\": 1, \"NAME\": \"n\"}", e).has_value());
  EXPECT_EQ(e.Name, "n");
  Sample s;
  ASSERT_TRUE(Decode("{\"s\xE2\x84\xAAipped\": 9}", s).has_value());
  EXPECT_EQ(s.Skipped, 9);
}

TEST(BindTest, NullLeavesValuesAndEmptiesContainers) {
  Sample s;
  s.Version = 3;
  s.Relics = std::vector<std::string>{"x"};
  s.Entries = {{"e", 1}};
  s.Pinned = Entry{};
  ASSERT_TRUE(Decode(R"({"version": null, "relics": null, "entries": null, "pinned": null})", s)
                  .has_value());
  EXPECT_EQ(s.Version, 3);
  EXPECT_FALSE(s.Relics.has_value());
  EXPECT_TRUE(s.Entries.empty());
  EXPECT_FALSE(s.Pinned.has_value());
}

TEST(BindTest, ReaderRejectsWrongTypesAndTrailingText) {
  struct Case {
    std::string_view text;
    std::string_view error;
  };
  const Case cases[] = {
      {R"({"version": "2"})", "json: cannot unmarshal string into field version of type int64"},
      {R"({"version": 1.5})", "json: cannot unmarshal number 1.5 into field version of type int64"},
      {R"({"version": 1e2})", "json: cannot unmarshal number 100.0 into field version of type int64"},
      {R"({"filter": 200})", "json: cannot unmarshal number 200 into field filter of type int8"},
      {R"({"level": -1})", "json: cannot unmarshal number -1 into field level of type uint8"},
      {R"({"flag": 1})", "json: cannot unmarshal number into field flag of type bool"},
      {R"({"scale": 1e400})", "json: number overflow parsing '1e400'"},
      {R"({"entries": [{"count": "x"}]})",
       "json: cannot unmarshal string into field entries.count of type int64"},
      {R"({"high_scores": {"x1": 2}})",
       "json: cannot unmarshal number x1 into field high_scores of type int64"},
      {R"({"high_scores": {"+1": 2}})",
       "json: cannot unmarshal number +1 into field high_scores of type int64"},
      {R"({"by_tier": {"-1": true}})",
       "json: cannot unmarshal number -1 into field by_tier of type uint64"},
      {R"({"pinned": []})", "json: cannot unmarshal array into field pinned of type object"},
      {R"([])", "json: cannot unmarshal array into value of type object"},
  };
  for (const Case& c : cases) {
    Sample s;
    Status st = Decode(c.text, s);
    ASSERT_FALSE(st.has_value()) << c.text;
    EXPECT_EQ(st.error().Text(), c.error);
  }
  Sample s;
  Status trailing = Decode(R"({"version": 1} x)", s);
  ASSERT_FALSE(trailing.has_value());
  EXPECT_TRUE(trailing.error().Text().starts_with("json: parse error")) << trailing.error().Text();
  EXPECT_FALSE(Decode(R"({"version": 1,})", s).has_value());
  EXPECT_FALSE(Decode("", s).has_value());
  EXPECT_TRUE(Decode(" {\"version\": 1}\n\t ", s).has_value());
}

// Whichever large allocation of reading a record fails, in the parse or in
// the binding, the reader reports it as an error. (Small ones are left
// alone: the parser's library allocates a little while destroying a tree,
// where no failure can be reported.)
TEST(BindTest, AFailedAllocationIsTheReadersError) {
  const std::string longText(300, 'x');
  const std::string text = fmt::format(
      R"({{"version": 2, "title": "{0}", "high_scores": {{"1": 10, "2": 20}}, "seen": {{"grunt": true, "{0}": false}}, )"
      R"("relics": ["one", "{0}"], "entries": [{{"name": "{0}", "count": 3}}], "by_tier": {{"7": true}}}})",
      longText);
  std::uint64_t parseFailures = 0, bindFailures = 0;
  for (std::uint64_t n = 0;; ++n) {
    SCOPED_TRACE(n);
    Sample s;
    Status st;
    bool failed = false;
    {
      base::testing::AllocationFailure failure(n, 256);
      st = Decode(text, s);
      failed = failure.Failed();
    }
    if (!failed) {
      EXPECT_TRUE(st.has_value()) << "once every large allocation has succeeded";
      EXPECT_EQ(s.Title, longText);
      break;
    }
    ASSERT_FALSE(st.has_value());
    if (st.error().Text() == "json: out of memory binding the document") {
      ++bindFailures;
    } else {
      EXPECT_TRUE(st.error().Text().starts_with("json: out of memory reading a document of ")) << st.error().Text();
      ++parseFailures;
    }
  }
  EXPECT_GE(parseFailures, 3u);
  EXPECT_GE(bindFailures, 3u);
}

TEST(BindTest, NegativeZeroKeepsItsSign) {
  const char* texts[] = {R"({"scale": -0})", R"({"scale": -0 })", "{\"scale\":-0}", R"({"scale": -0.0})",
                         R"({"scale": -0e3, "version": -0})"};
  for (const char* text : texts) {
    Sample s;
    s.Version = 5;
    ASSERT_TRUE(Decode(text, s).has_value()) << text;
    EXPECT_EQ(s.Scale, 0) << text;
    EXPECT_TRUE(std::signbit(s.Scale)) << text;
  }
  std::vector<double> list;
  ASSERT_TRUE(Decode("[-0, 0, 10, -10, -0]", list).has_value());
  ASSERT_EQ(list.size(), 5u);
  EXPECT_TRUE(std::signbit(list[0]));
  EXPECT_FALSE(std::signbit(list[1]));
  EXPECT_EQ(list[2], 10);
  EXPECT_EQ(list[3], -10);
  EXPECT_TRUE(std::signbit(list[4]));
  double top = 1;
  ASSERT_TRUE(Decode("-0", top).has_value());
  EXPECT_TRUE(std::signbit(top));
  std::int64_t integer = 7;
  ASSERT_TRUE(Decode("-0", integer).has_value());
  EXPECT_EQ(integer, 0);
}

TEST(BindTest, FixedArraysDropExtrasAndZeroTheRest) {
  Sample s;
  s.Slots = {7, 7};
  ASSERT_TRUE(Decode(R"({"slots": [1]})", s).has_value());
  EXPECT_EQ(s.Slots, (std::array<std::int64_t, 2>{1, 0}));
  ASSERT_TRUE(Decode(R"({"slots": [1, 2, 3]})", s).has_value());
  EXPECT_EQ(s.Slots, (std::array<std::int64_t, 2>{1, 2}));
}

TEST(BindTest, EncodingAllocatesNothingOnceWarm) {
  Sample s;
  s.Title = "warm";
  for (int i = 0; i < 50; ++i) s.HighScores[i * 7 - 20] = i;
  s.Seen = {{"a", true}, {"b", false}};
  s.Entries = {{"one", 1}, {"two", 2}};
  s.Relics = std::vector<std::string>{"x", "y"};
  Writer w(64);
  ASSERT_TRUE(Encode(w, s).has_value());
  base::testing::AllocationProbe probe;
  ASSERT_TRUE(Encode(w, s).has_value());
  EXPECT_EQ(probe.Count(), 0u);
}

}  // namespace
}  // namespace base::json
