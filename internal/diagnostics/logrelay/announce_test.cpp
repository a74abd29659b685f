#include "internal/diagnostics/logrelay/announce.h"

#include <gtest/gtest.h>

namespace lq::logrelay {
namespace {

TEST(AnnounceTest, QueryIsNineteenFixedBytes) {
  EXPECT_EQ(EncodeQuery(), R"({"s":"LQLOG","q":1})");
  EXPECT_EQ(EncodeQuery().size(), 19u);
  EXPECT_FALSE(DecodeAnnounce(EncodeQuery())) << "a query is never taken for an announce";
}

TEST(AnnounceTest, OnlyWellFormedAnnouncesAreTaken) {
  struct Case {
    const char* datagram;
    bool taken;
    std::int64_t port;
    const char* host;
  };
  const Case cases[] = {
      {R"({"s":"LQLOG","p":9999,"h":"a"})", true, 9999, "a"},
      {R"({"S":"LQLOG","P":9999})", true, 9999, ""},
      {R"({"s":"LQLOG","p":1,"q":1,"extra":[1,2]})", true, 1, ""},
      {R"({"s":"LQLOG","p":65535,"h":null})", true, 65535, ""},
      {R"({"s":"lqlog","p":9999})", false, 0, ""},
      {R"({"s":"LQLOG","p":0})", false, 0, ""},
      {R"({"s":"LQLOG"})", false, 0, ""},
      {R"({"s":"LQLOG","p":"9999"})", false, 0, ""},
      {R"({"s":"LQLOG","p":9999.5})", false, 0, ""},
      {R"({"s":"LQLOG","p":9999,"h":7})", false, 0, ""},
      {R"({"s":"LQLOG","p":9999,"q":"x"})", false, 0, ""},
      {R"({"s":"LQLOG","p":-5})", false, 0, ""},
      {R"({"s":"LQLOG","p":70000})", false, 0, ""},
      {R"({"s":"LQLOG","p":9999)", false, 0, ""},
      {R"([{"s":"LQLOG","p":9999}])", false, 0, ""},
      {"", false, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.datagram);
    const std::optional<announce> got = DecodeAnnounce(c.datagram);
    ASSERT_EQ(got.has_value(), c.taken);
    if (!got) continue;
    EXPECT_EQ(got->Port, c.port);
    EXPECT_EQ(got->Host, c.host);
  }
}

}  // namespace
}  // namespace lq::logrelay
