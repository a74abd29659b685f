#include "engine/internal/graphicscommand/command_queue.h"

#include <gtest/gtest.h>

#include <array>
#include <thread>

#include "base/testing/alloc_counter.h"
#include "engine/internal/graphicscommand/test_util.h"
#include "engine/internal/shaderir/preserved_uniforms.h"

namespace engine::graphicscommand {
namespace {

using namespace testing;

constexpr std::string_view kSprite = "//esl:unit pixels\nvec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) {\n"
                                     "  return imageSrc0UnsafeAt(srcPos) * color;\n}\n";
constexpr std::string_view kUsesRegion =
    "//esl:unit pixels\nvec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) {\n"
    "  return imageSrc0At(srcPos) * color + vec4(imageDstSize(), 0.0, 0.0);\n}\n";
constexpr std::string_view kUnusedUniform = "uniform float Time;\nuniform vec4 Tint;\n"
                                            "vec4 Fragment(vec4 dstPos, vec2 srcPos, vec4 color) {\n"
                                            "  return imageSrc0UnsafeAt(srcPos) * Tint;\n}\n";

const std::array<image::Rectangle, 4> kNoSrcRegions{};

class CommandQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetRenderThread(&runner_);
    SetVsyncEnabled(true, &driver_);
    dst_ = Image::NewImage(200, 100, false, "");
    src_ = Image::NewImage(64, 64, false, "");
    shader_ = NewTestShader(kSprite);
    ASSERT_TRUE(FlushCommands(&driver_, true));
    driver_.ClearLog();
    runner_.handovers.clear();
  }
  void TearDown() override {
    Image::Dispose(std::move(dst_));
    Image::Dispose(std::move(src_));
    Shader::Dispose(std::move(shader_));
    EXPECT_TRUE(FlushCommands(&driver_, true));
    SetRenderThread(nullptr);
  }

  void Draw(Image* dst, gd::Blend blend, Shader* shader, image::Rectangle region, float x = 0,
            std::span<const uint32_t> uniforms = {}) {
    Image* srcs[4] = {src_.get(), nullptr, nullptr, nullptr};
    auto v = Quad(x, 0, 16, 16);
    dst->DrawTriangles({.sources = std::to_array(srcs),
                        .vertices = v,
                        .indices = graphics::kQuadIndices,
                        .blend = blend,
                        .dstRegion = region,
                        .srcRegions = kNoSrcRegions,
                        .shader = shader,
                        .uniforms = uniforms});
  }

  recording::Driver driver_;
  RecordingThread runner_;
  std::unique_ptr<Image> dst_, src_;
  std::unique_ptr<Shader> shader_;
};

TEST_F(CommandQueueTest, IdenticalSpriteDrawsBecomeOneDriverDraw) {
  for (int i = 0; i < 100; ++i) Draw(dst_.get(), gd::kBlendSourceOver, shader_.get(), image::Rect(0, 0, 200, 100), i);
  ASSERT_TRUE(FlushCommands(&driver_, true));
  auto draws = driver_.CallsOf(CallKind::DrawTriangles);
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].index_count, 600);
  EXPECT_EQ(draws[0].region_count, 1);
  auto batches = driver_.CallsOf(CallKind::SetVertices);
  ASSERT_EQ(batches.size(), 1u);
  EXPECT_EQ(batches[0].vertex_float_count, 100 * 48);
  // Indices of later quads point at their own vertices.
  EXPECT_EQ(driver_.Indices()[6 * 99], 4u * 99);
}

TEST_F(CommandQueueTest, TwoBlendsBecomeTwoDriverDraws) {
  for (int i = 0; i < 50; ++i) Draw(dst_.get(), gd::kBlendSourceOver, shader_.get(), image::Rect(0, 0, 200, 100));
  for (int i = 0; i < 50; ++i) Draw(dst_.get(), gd::kBlendCopy, shader_.get(), image::Rect(0, 0, 200, 100));
  ASSERT_TRUE(FlushCommands(&driver_, true));
  auto draws = driver_.CallsOf(CallKind::DrawTriangles);
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].index_count, 300);
  EXPECT_EQ(draws[1].index_count, 300);
  EXPECT_EQ(draws[0].index_offset, 0);
  EXPECT_EQ(draws[1].index_offset, 300);
  EXPECT_EQ(draws[1].blend, gd::kBlendCopy);
}

TEST_F(CommandQueueTest, ProjectionWordsFollowTheTextureSize) {
  Draw(dst_.get(), gd::kBlendSourceOver, shader_.get(), image::Rect(0, 0, 200, 100));
  ASSERT_TRUE(FlushCommands(&driver_, true));
  auto draws = driver_.CallsOf(CallKind::DrawTriangles);
  ASSERT_EQ(draws.size(), 1u);
  auto u = driver_.Uniforms().subspan(draws[0].uniform_offset, draws[0].uniform_count);
  ASSERT_EQ(u.size(), static_cast<size_t>(shaderir::kPreservedUniformDwordCount));
  const float want[16] = {2.0f / 256, 0, 0, 0, 0, 2.0f / 128, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1};
  const size_t projection = shaderir::PreservedWord(shaderir::PreservedUniformProjectionMatrix);
  for (size_t i = 0; i < 16; ++i) EXPECT_EQ(F(u[projection + i]), want[i]) << "word " << projection + i;
  const size_t srcSizes = shaderir::PreservedWord(shaderir::PreservedUniformSrcTextureSizes);
  EXPECT_EQ(F(u[srcSizes]), 64);  // source 0's texture size, read by its lookup in pixels
  EXPECT_EQ(F(u[srcSizes + 1]), 64);
  EXPECT_EQ(F(u[srcSizes + 2]), 0);  // empty source slot
  EXPECT_EQ(u[shaderir::PreservedWord(shaderir::PreservedUniformDstTextureSize)], 0u);  // never read, so zeroed
}

TEST_F(CommandQueueTest, DifferentRegionsMergeOnlyWhenTheShaderIgnoresThem) {
  Draw(dst_.get(), gd::kBlendSourceOver, shader_.get(), image::Rect(0, 0, 10, 10));
  Draw(dst_.get(), gd::kBlendSourceOver, shader_.get(), image::Rect(0, 0, 20, 20));
  auto reader = NewTestShader(kUsesRegion);
  Draw(dst_.get(), gd::kBlendSourceOver, reader.get(), image::Rect(0, 0, 10, 10));
  Draw(dst_.get(), gd::kBlendSourceOver, reader.get(), image::Rect(0, 0, 20, 20));
  ASSERT_TRUE(FlushCommands(&driver_, true));
  auto draws = driver_.CallsOf(CallKind::DrawTriangles);
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_EQ(draws[0].region_count, 2);
  EXPECT_EQ(driver_.Regions()[draws[0].region_offset + 1].Region, image::Rect(0, 0, 20, 20));
  EXPECT_EQ(draws[1].region_count, 1);
  EXPECT_EQ(draws[2].region_count, 1);
  Shader::Dispose(std::move(reader));
}

TEST_F(CommandQueueTest, UnusedUniformWordsDoNotPreventMerging) {
  auto shader = NewTestShader(kUnusedUniform);
  ASSERT_TRUE(FlushCommands(&driver_, true));
  const uint32_t a[5] = {1, 2, 3, 4, 5}, b[5] = {9, 2, 3, 4, 5}, c[5] = {9, 2, 3, 4, 6};
  Draw(dst_.get(), gd::kBlendSourceOver, shader.get(), image::Rect(0, 0, 200, 100), 0, a);
  Draw(dst_.get(), gd::kBlendSourceOver, shader.get(), image::Rect(0, 0, 200, 100), 0, b);
  Draw(dst_.get(), gd::kBlendSourceOver, shader.get(), image::Rect(0, 0, 200, 100), 0, c);
  ASSERT_TRUE(FlushCommands(&driver_, true));
  auto draws = driver_.CallsOf(CallKind::DrawTriangles);
  ASSERT_EQ(draws.size(), 2u);
  EXPECT_EQ(draws[0].index_count, 12);
  auto u = driver_.Uniforms().subspan(draws[0].uniform_offset, draws[0].uniform_count);
  const size_t own = shaderir::kPreservedUniformDwordCount;
  EXPECT_EQ(u[own], 0u);  // Time is never read
  EXPECT_EQ(u[own + 1], 2u);
  Shader::Dispose(std::move(shader));
}

TEST_F(CommandQueueTest, DrawAfterAnotherCommandIsNotMerged) {
  Draw(dst_.get(), gd::kBlendSourceOver, shader_.get(), image::Rect(0, 0, 200, 100));
  dst_->GaussianBlur(src_.get(), 2, image::Rect(0, 0, 8, 8), image::Rect(0, 0, 8, 8));
  Draw(dst_.get(), gd::kBlendSourceOver, shader_.get(), image::Rect(0, 0, 200, 100));
  ASSERT_TRUE(FlushCommands(&driver_, true));
  EXPECT_EQ(driver_.Count(CallKind::DrawTriangles), 2);
  EXPECT_EQ(driver_.Count(CallKind::MPSBlur), 1);
  EXPECT_EQ(driver_.Count(CallKind::SetVertices), 1);
}

TEST_F(CommandQueueTest, EmptyFlushesCallTheDriverOnlyAtTheEndOfAFrame) {
  ASSERT_TRUE(FlushCommands(&driver_, false));
  EXPECT_TRUE(driver_.Calls().empty());
  ASSERT_TRUE(FlushCommands(&driver_, true));
  auto calls = driver_.Calls();
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(calls[0].kind, CallKind::Begin);
  EXPECT_EQ(calls[1].kind, CallKind::End);
  EXPECT_TRUE(calls[1].flag);
}

TEST_F(CommandQueueTest, VsyncDecidesWhetherTheFrameFlushWaits) {
  Draw(dst_.get(), gd::kBlendSourceOver, shader_.get(), image::Rect(0, 0, 200, 100));
  ASSERT_TRUE(FlushCommands(&driver_, true));
  SetVsyncEnabled(false, &driver_);
  runner_.handovers.clear();
  Draw(dst_.get(), gd::kBlendSourceOver, shader_.get(), image::Rect(0, 0, 200, 100));
  ASSERT_TRUE(FlushCommands(&driver_, true));
  EXPECT_EQ(runner_.handovers, std::vector<bool>{false});
  SetVsyncEnabled(true, &driver_);
  runner_.handovers.clear();
  Draw(dst_.get(), gd::kBlendSourceOver, shader_.get(), image::Rect(0, 0, 200, 100));
  ASSERT_TRUE(FlushCommands(&driver_, true));
  EXPECT_EQ(runner_.handovers, std::vector<bool>{true});
}

TEST_F(CommandQueueTest, PixelReadFlushesSynchronously) {
  SetVsyncEnabled(false, &driver_);
  runner_.handovers.clear();
  Draw(dst_.get(), gd::kBlendSourceOver, shader_.get(), image::Rect(0, 0, 200, 100));
  std::vector<uint8_t> pix(4);
  gd::PixelsArgs args[] = {{pix, image::Rect(0, 0, 1, 1)}};
  ASSERT_TRUE(dst_->ReadPixels(&driver_, args));
  EXPECT_EQ(runner_.handovers, std::vector<bool>{true});
  auto calls = driver_.Calls();
  ASSERT_GE(calls.size(), 4u);
  EXPECT_EQ(calls[calls.size() - 2].kind, CallKind::ImageReadPixels);
  EXPECT_FALSE(calls.back().flag);  // End without presenting
  SetVsyncEnabled(true, &driver_);
}

TEST_F(CommandQueueTest, TrimRequestTrimsTheDriverOnceAfterTheFrameEnds) {
  RequestMemoryTrim();
  RequestMemoryTrim();
  std::vector<uint8_t> pix(4);
  gd::PixelsArgs args[] = {{pix, image::Rect(0, 0, 1, 1)}};
  ASSERT_TRUE(dst_->ReadPixels(&driver_, args));  // carries the trim commands, not the end of a frame
  EXPECT_EQ(driver_.Count(CallKind::TrimMemory), 0);
  ASSERT_TRUE(FlushCommands(&driver_, true));
  auto calls = driver_.Calls();
  EXPECT_EQ(driver_.Count(CallKind::TrimMemory), 1);
  EXPECT_EQ(calls.back().kind, CallKind::TrimMemory);
  EXPECT_EQ(calls[calls.size() - 2].kind, CallKind::End);
  ASSERT_TRUE(FlushCommands(&driver_, true));
  EXPECT_EQ(driver_.Count(CallKind::TrimMemory), 1);
}

TEST_F(CommandQueueTest, AsynchronousFailureIsReportedByTheNextFlush) {
  // A failed asynchronous flush fails every later flush of the process, so
  // the scenario runs in a child process.
  auto scenario = [&] {
    SetVsyncEnabled(false, &driver_);
    driver_.fail_draw = base::Error("draw failed");
    Draw(dst_.get(), gd::kBlendSourceOver, shader_.get(), image::Rect(0, 0, 200, 100));
    if (!FlushCommands(&driver_, true)) std::exit(1);  // returns before the failure is known
    if (driver_.Calls().back().kind != CallKind::End) std::exit(2);  // End still ran
    auto next = FlushCommands(&driver_, true);
    if (next || next.error().Text() != "draw failed") std::exit(3);
    if (FlushCommands(&driver_, true)) std::exit(4);  // and it stays failed
    std::exit(0);
  };
  EXPECT_EXIT(scenario(), ::testing::ExitedWithCode(0), "");
}

TEST_F(CommandQueueTest, BeginFailureStopsTheFlushBeforeEnd) {
  driver_.fail_begin = base::Error("no device");
  Draw(dst_.get(), gd::kBlendSourceOver, shader_.get(), image::Rect(0, 0, 200, 100));
  auto r = FlushCommands(&driver_, true);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().Text(), "no device");
  auto calls = driver_.Calls();
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0].kind, CallKind::Begin);
  driver_.fail_begin.reset();
}

TEST_F(CommandQueueTest, EndErrorJoinsTheEarlierError) {
  driver_.fail_draw = base::Error("draw failed");
  driver_.fail_end = base::Error("present failed");
  Draw(dst_.get(), gd::kBlendSourceOver, shader_.get(), image::Rect(0, 0, 200, 100));
  auto r = FlushCommands(&driver_, true);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error().Text(), "draw failed\npresent failed");
  driver_.fail_draw.reset();
  driver_.fail_end.reset();
}

TEST_F(CommandQueueTest, ReservedFrameRecordsWithoutAllocating) {
  ReserveBuffers(4 * 1000, 6 * 1000, 100, shaderir::kPreservedUniformDwordCount * 1000);
  driver_.keep_data = false;
  driver_.ReserveLog(64, 0);
  auto v = Quad(0, 0, 16, 16);
  Image* srcs[4] = {src_.get(), nullptr, nullptr, nullptr};
  auto frame = [&] {
    for (int i = 0; i < 1000; ++i) {
      dst_->DrawTriangles({.sources = std::to_array(srcs),
                           .vertices = v,
                           .indices = graphics::kQuadIndices,
                           .blend = i < 500 ? gd::kBlendSourceOver : gd::kBlendCopy,
                           .dstRegion = image::Rect(0, 0, 200, 100),
                           .srcRegions = kNoSrcRegions,
                           .shader = shader_.get()});
    }
    return FlushCommands(&driver_, true);
  };
  ASSERT_TRUE(frame());  // the first frame grows the driver's side and the pools
  runner_.handovers.reserve(16);
  base::testing::AllocationProbe probe;
  ASSERT_TRUE(frame());
  ASSERT_TRUE(frame());
  EXPECT_EQ(probe.Count(), 0u);
  driver_.keep_data = true;
}

TEST_F(CommandQueueTest, PixelReadsWithinAFrameReuseTheUniformWords) {
  constexpr int kDraws = 100;
  ReserveBuffers(4 * kDraws, 6 * kDraws, kDraws, shaderir::kPreservedUniformDwordCount * kDraws);
  driver_.keep_data = false;
  std::vector<uint8_t> pix(4);
  gd::PixelsArgs args[] = {{pix, image::Rect(0, 0, 1, 1)}};
  auto uniformWords = [] {
    size_t words = CurrentQueueCapacities().uniformWords;
    for (const auto& c : PooledQueueCapacities()) words = std::max(words, c.uniformWords);
    return words;
  };
  const size_t reserved = uniformWords();
  ASSERT_GE(reserved, shaderir::kPreservedUniformDwordCount * kDraws);
  // A frame read back many times, as a test or a capture does: each read
  // flushes without ending the frame.
  for (int read = 0; read < 20; ++read) {
    for (int i = 0; i < kDraws; ++i) {
      Draw(dst_.get(), i % 2 ? gd::kBlendCopy : gd::kBlendSourceOver, shader_.get(), image::Rect(0, 0, 200, 100));
    }
    ASSERT_TRUE(dst_->ReadPixels(&driver_, args));
  }
  EXPECT_EQ(uniformWords(), reserved);
  EXPECT_EQ(driver_.Count(CallKind::DrawTriangles), 20 * kDraws);
  ASSERT_TRUE(FlushCommands(&driver_, true));
  driver_.keep_data = true;
}

TEST_F(CommandQueueTest, ReservationGrowsPooledQueues) {
  ReserveBuffers(100, 150, 30, 500);
  auto pooled = PooledQueueCapacities();
  ASSERT_GE(pooled.size(), 2u);
  for (const auto& c : pooled) {
    EXPECT_GE(c.vertices, 1200u);
    EXPECT_GE(c.indices, 150u);
    EXPECT_GE(c.commands, 30u);
    EXPECT_GE(c.freeDrawCommands, 30u);
    EXPECT_GE(c.uniformWords, 500u);
  }
  // A reservation, then a trim request: idle queues give their arrays back.
  RequestMemoryTrim();
  for (const auto& c : PooledQueueCapacities()) EXPECT_EQ(c.vertices, 0u);
  ASSERT_TRUE(FlushCommands(&driver_, true));
}

TEST_F(CommandQueueTest, ReservationKeepsRoomForQueuedDraws) {
  for (int i = 0; i < 30; ++i) {
    Draw(dst_.get(), i % 2 ? gd::kBlendCopy : gd::kBlendSourceOver, shader_.get(), image::Rect(0, 0, 200, 100));
  }
  ReserveBuffers(0, 0, 100, 0);
  EXPECT_GE(CurrentQueueCapacities().freeDrawCommands, 70u);
  ASSERT_TRUE(FlushCommands(&driver_, true));
  EXPECT_EQ(driver_.Count(CallKind::DrawTriangles), 30);
}

TEST_F(CommandQueueTest, ReservationKeepsAQueuedDrawExtendable) {
  Draw(dst_.get(), gd::kBlendSourceOver, shader_.get(), image::Rect(0, 0, 200, 100), 3);
  ReserveBuffers(100'000, 150'000, 10, 1000);  // reallocates the vertex list
  Draw(dst_.get(), gd::kBlendSourceOver, shader_.get(), image::Rect(0, 0, 200, 100), 7);
  ASSERT_TRUE(FlushCommands(&driver_, true));
  auto draws = driver_.CallsOf(CallKind::DrawTriangles);
  ASSERT_EQ(draws.size(), 1u);
  EXPECT_EQ(draws[0].index_count, 12);
  auto batch = driver_.CallsOf(CallKind::SetVertices).back();
  ASSERT_EQ(batch.vertex_float_count, 96);
  EXPECT_EQ(driver_.Vertices()[batch.vertex_offset], 3.0f);
  EXPECT_EQ(driver_.Vertices()[batch.vertex_offset + 48], 7.0f);
}

TEST_F(CommandQueueTest, DriverStateOperationsRunOnTheRenderThread) {
  runner_.handovers.clear();
  EXPECT_TRUE(ResetGraphicsDriverState(driver_));
  EXPECT_EQ(MaxImageSize(driver_), 4096);
  EXPECT_EQ(runner_.handovers, (std::vector<bool>{true, true}));
  EXPECT_EQ(driver_.Count(CallKind::Reset), 1);
}

TEST(VertexLimitTest, SplitsWhenTheRunningCountWouldOverflow) {
  EXPECT_FALSE(mustUseDifferentVertexBuffer(0, kMaxVertexFloatCount));
  EXPECT_TRUE(mustUseDifferentVertexBuffer(graphics::kVertexFloatCount, kMaxVertexFloatCount));
  EXPECT_EQ(kMaxVertexFloatCount, 51'539'607'540);
}

TEST(ReserveBuffersDeathTest, RejectsInvalidAmounts) {
  EXPECT_DEATH(ReserveBuffers(int64_t{1} << 32, 0, 0, 0), "engine: invalid graphics command buffer capacity");
  EXPECT_DEATH(ReserveBuffers(0, -1, 0, 0), "engine: invalid graphics command buffer capacity");
}

TEST(OSThreadTest, AsynchronousHandOverWaitsForThePreviousTask) {
  thread::OSThread t;
  std::jthread loop([&](std::stop_token stop) { t.Loop(stop); });
  std::atomic<int> done{0};
  auto first = [&] { done.store(1); };
  auto second = [&] { done.store(2); };
  t.CallAsync(first);
  t.CallAsync(second);  // returns once taken, so the first has finished
  EXPECT_GE(done.load(), 1);
  auto noop = [] {};
  t.Call(noop);
  EXPECT_EQ(done.load(), 2);
  loop.request_stop();
}

TEST(OSThreadTest, GameThreadIsNeverMoreThanOneFlushAhead) {
  recording::Driver driver;
  thread::OSThread* rt = SetOSThreadAsRenderThread();
  std::jthread loop([&](std::stop_token stop) { rt->Loop(stop); });
  SetVsyncEnabled(false, &driver);
  ASSERT_TRUE(FlushCommands(&driver, true));  // there is a current queue from here on
  Terminate();
  driver.ClearLog();
  std::atomic<int64_t> returned{0};
  std::atomic<int64_t> begun{0};
  std::atomic<bool> ahead{false};
  driver.on_call = [&](const recording::Call& c) {
    if (c.kind != CallKind::Begin) return;
    const int64_t index = ++begun;  // this flush's number
    if (returned.load() > index) ahead = true;
  };
  for (int i = 0; i < 50; ++i) {
    ASSERT_TRUE(FlushCommands(&driver, true));
    ++returned;
  }
  Terminate();
  EXPECT_FALSE(ahead.load());
  EXPECT_EQ(begun.load(), 50);
  SetVsyncEnabled(true, &driver);
  loop.request_stop();
  SetRenderThread(nullptr);
}

}  // namespace
}  // namespace engine::graphicscommand
