#include "engine/internal/graphicsmem/trim.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/internal/graphics/bytes.h"

namespace engine::graphicsmem {
namespace {

// The registry lives for the process, so one test walks its whole story.
TEST(TrimTest, HooksRunInOrderOncePerTrim) {
  Trim();  // nothing registered yet: nothing happens
  static std::string order;  // hooks outlive this test
  RegisterTrimHook([&] { order += "a"; });
  RegisterTrimHook([&] {
    order += "b";
    static bool once = false;
    if (!once) {
      once = true;
      RegisterTrimHook([&] { order += "c"; });  // first runs at the next Trim
    }
  });
  Trim();
  EXPECT_EQ(order, "ab");
  Trim();
  EXPECT_EQ(order, "ababc");
}

TEST(TrimTest, RequestEmptiesTheBytePool) {
  { auto b = graphics::TakeManagedBytes(64); }
  ASSERT_GE(graphics::ManagedBytesPoolSize(), 1u);
  RequestGraphicsMemoryTrim();
  EXPECT_EQ(graphics::ManagedBytesPoolSize(), 0u);
}

TEST(TrimDeathTest, EmptyHookIsRefused) {
  EXPECT_DEATH(RegisterTrimHook(nullptr), "graphicsmem: a trim hook must be a function");
}

}  // namespace
}  // namespace engine::graphicsmem
