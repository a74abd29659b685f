#include "base/embed.h"

#include <string_view>

#include <gtest/gtest.h>

namespace base::testdata {
std::span<const EmbeddedFile> Files();
}

namespace base {
namespace {

TEST(Embed, FilesAreFoundByRelativeNameWithTheirExactBytes) {
  const EmbeddedFile* hello = FindEmbedded(testdata::Files(), "hello.txt");
  ASSERT_NE(hello, nullptr);
  std::string_view text(reinterpret_cast<const char*>(hello->data.data()), hello->data.size());
  EXPECT_EQ(text, "lantern\n");
  // A terminating zero follows the bytes so text assets can be handed to C APIs.
  EXPECT_EQ(hello->data.data()[hello->data.size()], 0);
  EXPECT_EQ(FindEmbedded(testdata::Files(), "missing.txt"), nullptr);
}

}  // namespace
}  // namespace base
