#include "engine/internal/graphicsdriver/shader_precompile.h"

#include <gtest/gtest.h>

#include <thread>

namespace engine::graphicsdriver {
namespace {

TEST(ShaderCompilationTest, PollReportsTheOutcomeOnceComplete) {
  auto c = NewShaderCompilation();
  EXPECT_FALSE(c->IncludeClear);
  auto [done, err] = c->Poll();
  EXPECT_FALSE(done);
  EXPECT_TRUE(err);
  c->Complete(std::unexpected(base::Error("link failed")));
  for (int i = 0; i < 2; ++i) {
    auto [d, e] = c->Poll();
    EXPECT_TRUE(d);
    ASSERT_FALSE(e);
    EXPECT_EQ(e.error().Text(), "link failed");
  }
  EXPECT_EQ(c->Wait().error().Text(), "link failed");
}

TEST(ShaderCompilationTest, WaitBlocksUntilCompletion) {
  auto c = NewShaderCompilation();
  std::thread t([c] { c->Complete({}); });
  EXPECT_TRUE(c->Wait());
  t.join();
}

TEST(ShaderCompilationDeathTest, CompletingTwiceStops) {
  auto c = NewShaderCompilation();
  c->Complete({});
  EXPECT_DEATH(c->Complete({}), "graphicsdriver: ShaderCompilation completed twice");
}

}  // namespace
}  // namespace engine::graphicsdriver
