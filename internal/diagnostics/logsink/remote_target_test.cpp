#include "internal/diagnostics/logsink/remote_target.h"

#include <gtest/gtest.h>

namespace lq::logsink {
namespace {

TEST(RemoteTargetTest, ParsesAddressesSchemesAndRefusals) {
  struct Case {
    const char* text;
    const char* network;
    const char* address;
    const char* error;
  };
  const Case cases[] = {
      {"10.0.0.5:9999", "udp", "10.0.0.5:9999", nullptr},
      {"TCP://host:7000", "tcp", "host:7000", nullptr},
      {" udp:// [::1]:514 ", "udp", "[::1]:514", nullptr},
      {"", "", "", nullptr},
      {" AUTO ", "", "", nullptr},
      {"tcp://", nullptr, nullptr, "empty remote log address"},
      {"ftp://", nullptr, nullptr, "empty remote log address"},
      {"ftp://x:1", nullptr, nullptr, "unsupported remote log scheme \"ftp\""},
      {"HTTP://x:1", nullptr, nullptr, "unsupported remote log scheme \"http\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    base::Result<RemoteTarget> got = ParseRemoteTarget(c.text);
    if (c.error) {
      ASSERT_FALSE(got);
      EXPECT_EQ(got.error().Text(), c.error);
      continue;
    }
    ASSERT_TRUE(got) << got.error().Text();
    EXPECT_EQ(got->network, c.network);
    EXPECT_EQ(got->address, c.address);
  }
}

}  // namespace
}  // namespace lq::logsink
