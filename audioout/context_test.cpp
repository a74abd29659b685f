// Every test runs in a process of its own (one driver context per process).
#include "audioout/context.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "audioout/audioouttest/scripted.h"

namespace audioout {
namespace {

using namespace std::chrono_literals;
using audioouttest::ScriptedPlatform;

ContextOptions engineOptions(Platform* p, std::int64_t bufferSize = 0) {
  return {.SampleRate = 48000, .ChannelCount = 2, .Format = 0, .BufferSize = bufferSize, .platform = p};
}

// The driver outlives the test (nothing closes it), so its platform must too.
ScriptedPlatform& processPlatform() { return *new ScriptedPlatform; }

// Waits until cond holds or a second passes.
template <typename F>
bool eventually(F cond) {
  for (int i = 0; i < 200 && !cond(); ++i) std::this_thread::sleep_for(5ms);
  return cond();
}

TEST(BufferSize, FourBuffersShareTheDuration) {
  struct Case {
    std::int64_t ns;
    std::int64_t bytes;
  };
  for (Case c : {Case{0, 12288}, Case{100'000'000, 9600}, Case{128'000'000, 12288}, Case{1, 12288}}) {
    EXPECT_EQ(OneBufferSizeInBytes({.SampleRate = 48000, .ChannelCount = 2, .BufferSize = c.ns}), c.bytes) << c.ns;
  }
}

TEST(Context, AllocatesFourBuffersOfTheOptionsSize) {
  ScriptedPlatform& p = processPlatform();
  auto r = NewContext(engineOptions(&p, 100'000'000));
  ASSERT_TRUE(r);
  r->ready->Wait();
  EXPECT_EQ(p.Allocations(), (std::vector<std::uint32_t>{9600, 9600, 9600, 9600}));
  EXPECT_FALSE(r->ctx.Err());
}

TEST(Context, StartThatNeverLeavesCannotStartYetGivesUpAfter101Tries) {
  ScriptedPlatform& p = processPlatform();
  p.startStatus = [] { return kStatusCannotStartYet; };
  auto r = NewContext(engineOptions(&p));
  ASSERT_TRUE(r);
  ASSERT_TRUE(r->ready->WaitFor(5s)) << "the ready signal fires also when the start fails";
  EXPECT_EQ(p.starts.load(), 101);
  auto err = r->ctx.Err();
  ASSERT_TRUE(err);
  EXPECT_EQ(err->Text(), "audioout: AudioQueueStart failed at newContext: 561015905");
  EXPECT_EQ(p.disposes.load(), 1);
  EXPECT_EQ(r->ctx.Suspend().error().Text(), err->Text());
  EXPECT_EQ(r->ctx.Resume().error().Text(), err->Text());
}

TEST(Context, SecondContextIsRefused) {
  ScriptedPlatform& p = processPlatform();
  ASSERT_TRUE(NewContext(engineOptions(&p)));
  auto second = NewContext(engineOptions(&p));
  ASSERT_FALSE(second);
  EXPECT_EQ(second.error().Text(), "audioout: context is already created");
}

TEST(Context, SecondContextIsRefusedAlsoAfterAFailedFirst) {
  ScriptedPlatform& p = processPlatform();
  p.newOutputStatus = [] { return Status(-50); };
  auto first = NewContext(engineOptions(&p));
  ASSERT_TRUE(first);
  first->ready->Wait();
  EXPECT_EQ(first->ctx.Err()->Text(), "audioout: AudioQueueNewFormat with StreamFormat failed: 4294967246");
  EXPECT_EQ(NewContext(engineOptions(&p)).error().Text(), "audioout: context is already created");
}

TEST(Context, QueueFailuresAreStoredFirstOneWins) {
  ScriptedPlatform& p = processPlatform();
  p.allocateStatus = [] { return Status(7); };
  auto r = NewContext(engineOptions(&p));
  ASSERT_TRUE(r);
  r->ready->Wait();
  EXPECT_EQ(r->ctx.Err()->Text(), "audioout: AudioQueueAllocateBuffer failed: 7");
  EXPECT_EQ(p.disposes.load(), 1);
}

TEST(Context, SilenceFillsEveryBufferAndPlayedBuffersComeBack) {
  ScriptedPlatform& p = processPlatform();
  auto r = NewContext(engineOptions(&p));
  ASSERT_TRUE(r);
  r->ready->Wait();
  ASSERT_TRUE(eventually([&] { return p.enqueues.load() == 4; }));
  EXPECT_EQ(p.PlayEnqueued(), 4);
  ASSERT_TRUE(eventually([&] { return p.enqueues.load() == 8; })) << "each returned buffer is refilled";
  std::vector<float> last = p.LastPlayed();
  EXPECT_EQ(last.size(), 12288u / 4);
  for (float s : last) ASSERT_EQ(s, 0.0f);
}

TEST(Context, EnqueueFailureEndsTheLoopAndIsReportedEverywhere) {
  ScriptedPlatform& p = processPlatform();
  p.enqueueStatus = [] { return Status(-66681); };
  auto r = NewContext(engineOptions(&p));
  ASSERT_TRUE(r);
  r->ready->Wait();
  ASSERT_TRUE(eventually([&] { return p.disposes.load() == 1; }));
  const std::string want = "audioout: AudioQueueEnqueueBuffer failed: 4294900615";
  EXPECT_EQ(r->ctx.Err()->Text(), want);
  EXPECT_EQ(r->ctx.Suspend().error().Text(), want);
  EXPECT_EQ(r->ctx.Resume().error().Text(), want);
  EXPECT_EQ(p.enqueues.load(), 1);
}

TEST(Context, ResumeRetriesWithGrowingSleeps) {
  ScriptedPlatform& p = processPlatform();
  std::atomic<int> calls{0};
  std::atomic<bool> resuming{false};
  p.startStatus = [&]() -> Status {
    if (!resuming) return 0;
    return ++calls <= 5 ? kStatusInterrupted : 0;
  };
  auto r = NewContext(engineOptions(&p));
  ASSERT_TRUE(r);
  r->ready->Wait();
  resuming = true;
  auto t0 = std::chrono::steady_clock::now();
  ASSERT_TRUE(r->ctx.Suspend());
  ASSERT_TRUE(r->ctx.Resume());  // before the loop wakes: only the start is made
  ASSERT_TRUE(eventually([&] { return calls.load() == 6; }));
  auto took = std::chrono::steady_clock::now() - t0;
  EXPECT_GE(took, 280ms) << "10 + 20 + 50 + 100 + 100 ms of sleeps";
  EXPECT_FALSE(r->ctx.Err());
}

TEST(Context, ResumeGivesUpAfterThirtyRetries) {
  ScriptedPlatform& p = processPlatform();
  std::atomic<bool> resuming{false};
  p.startStatus = [&]() -> Status { return resuming ? kStatusCannotStartYet : 0; };
  auto r = NewContext(engineOptions(&p));
  ASSERT_TRUE(r);
  r->ready->Wait();
  resuming = true;
  int before = p.starts.load();
  ASSERT_TRUE(r->ctx.Resume());
  ASSERT_TRUE(eventually([&] { return bool(r->ctx.Err()); }) || [&] {
    std::this_thread::sleep_for(3s);
    return bool(r->ctx.Err());
  }());
  EXPECT_EQ(r->ctx.Err()->Text(), "audioout: AudioQueueStart failed at Resume: 561015905");
  EXPECT_EQ(p.starts.load() - before, 31);
}

}  // namespace
}  // namespace audioout
