#include "base/json/value.h"

#include <chrono>
#include <cstdint>
#include <string>

#include <fmt/format.h>

#include <gtest/gtest.h>

#include "base/testing/alloc_counter.h"

namespace base::json {
namespace {

std::string Nested(std::size_t depth, char open, char close, std::string_view middle = "0") {
  std::string text;
  for (std::size_t i = 0; i < depth; ++i) text += open == '{' ? std::string("{\"k\":") : std::string(1, open);
  text += middle;
  text.append(depth, close);
  return text;
}

TEST(DocumentParse, NestingIsBounded) {
  struct Case {
    std::string text;
    std::string error;  // "" when it parses
  };
  const Case cases[] = {
      {Nested(kMaxDepth, '[', ']'), ""},
      {Nested(kMaxDepth, '{', '}'), ""},
      {Nested(kMaxDepth + 1, '[', ']'), "json: nested deeper than 512 levels at byte 513"},
      {Nested(kMaxDepth + 1, '{', '}'), "json: nested deeper than 512 levels at byte 2561"},
      {"[" + Nested(kMaxDepth, '{', '}', "[]") + "]", "json: nested deeper than 512 levels at byte 2557"},
      // Deep only in passing: the depth is of open levels, not of all of them.
      {"[" + Nested(kMaxDepth - 1, '[', ']') + "," + Nested(kMaxDepth - 1, '[', ']') + "]", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    Result<Document> doc = Document::Parse(c.text);
    if (c.error.empty()) {
      EXPECT_TRUE(doc) << doc.error().Text();
    } else {
      ASSERT_FALSE(doc);
      EXPECT_EQ(doc.error().Text(), c.error);
    }
  }
}

// Megabytes of "[" once took gigabytes and seconds to refuse.
TEST(DocumentParse, AnEndlessRunOfBracketsIsRefusedAtOnce) {
  std::string text(15 << 20, '[');
  testing::AllocationProbe probe;
  auto start = std::chrono::steady_clock::now();
  Result<Document> doc = Document::Parse(text);
  auto took = std::chrono::steady_clock::now() - start;
  ASSERT_FALSE(doc);
  EXPECT_EQ(doc.error().Text(), "json: nested deeper than 512 levels at byte 513");
  EXPECT_LT(probe.Count(), 10000u) << "the refusal builds no tree";
  RecordProperty("milliseconds", static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(took).count()));
}

// Whichever large allocation of a parse fails, the parse reports it;
// nothing escapes as an exception. (Small ones are left alone: the library
// allocates a little while destroying a tree, where no failure can be
// reported.)
TEST(DocumentParse, AFailedAllocationIsAnError) {
  const std::string longText(300, 'x');
  const std::string text = fmt::format(R"({{"name": "{0}", "list": [1, 2.5, -0, "{0}", {{"deep": [[["{0}"]]]}}], )"
                                       R"("map": {{"one": 1, "two": null, "{0}": "{0}"}}}})",
                                       longText);
  std::uint64_t failures = 0;
  for (std::uint64_t n = 0;; ++n) {
    SCOPED_TRACE(n);
    bool failed = false;
    Result<Document> doc = std::unexpected(Error("not parsed"));
    {
      testing::AllocationFailure failure(n, 256);
      doc = Document::Parse(text);
      failed = failure.Failed();
    }
    if (!failed) {
      EXPECT_TRUE(doc) << "once every large allocation has succeeded";
      break;
    }
    ++failures;
    ASSERT_FALSE(doc);
    EXPECT_EQ(doc.error().Text(), fmt::format("json: out of memory reading a document of {} bytes", text.size()));
  }
  EXPECT_GE(failures, 5u);
}

}  // namespace
}  // namespace base::json
