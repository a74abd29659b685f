#include "audioout/sink_queue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "audioout/audioouttest/scripted.h"
#include "base/log.h"

namespace audioout {
namespace {

using namespace std::chrono_literals;

std::atomic<int> handedBack{0};
std::atomic<SinkQueue*> requeueTo{nullptr};

void countAndRequeue(QueueBuffer* b) {
  ++handedBack;
  if (SinkQueue* q = requeueTo.load()) q->EnqueueBuffer(b);
}

TEST(SinkQueue, PullCopiesInOrderZerosTheRestAndHandsPlayedBuffersBack) {
  handedBack = 0;
  requeueTo = nullptr;
  StreamFormat f{.sampleRate = 48000, .channelsPerFrame = 2};
  SinkQueue q(f, &countAndRequeue, nullptr);
  QueueBuffer *a = nullptr, *b = nullptr;
  ASSERT_EQ(q.AllocateBuffer(16, &a), 0u);
  ASSERT_EQ(q.AllocateBuffer(16, &b), 0u);
  a->audioDataByteSize = b->audioDataByteSize = 16;
  for (int i = 0; i < 4; ++i) a->data[i] = float(i + 1), b->data[i] = float(i + 5);
  q.EnqueueBuffer(a);
  q.EnqueueBuffer(b);
  std::vector<float> out(6);
  q.Pull(out);
  EXPECT_EQ(out, (std::vector<float>{1, 2, 3, 4, 5, 6}));
  q.Pull(out);
  EXPECT_EQ(out, (std::vector<float>{7, 8, 0, 0, 0, 0})) << "an underrun plays zeros";
  for (int i = 0; i < 200 && handedBack < 2; ++i) std::this_thread::sleep_for(5ms);
  EXPECT_EQ(handedBack.load(), 2);
}

TEST(SinkQueue, LostDeviceMovesToTheSilentSinkLogsOnceAndKeepsRealTime) {
  handedBack = 0;
  std::atomic<int> lines{0};
  std::string line;
  std::mutex lineM;
  int sink = base::AddLogSink([&](std::string_view l) {
    if (auto at = l.find("[AUDIO]"); at != std::string_view::npos) {
      ++lines;
      std::lock_guard lock(lineM);
      line = std::string(l.substr(at));
      while (!line.empty() && line.back() == '\n') line.pop_back();
    }
  });
  audioouttest::LosingPlatform platform(100ms);
  std::unique_ptr<Queue> q;
  StreamFormat f{.sampleRate = 48000, .channelsPerFrame = 2};
  ASSERT_EQ(platform.NewOutput(f, &countAndRequeue, &q), 0u);
  requeueTo = platform.LastQueue();
  for (int i = 0; i < 4; ++i) {
    QueueBuffer* b = nullptr;
    ASSERT_EQ(q->AllocateBuffer(12288, &b), 0u);
    b->audioDataByteSize = 12288;
    q->EnqueueBuffer(b);
  }
  auto t0 = std::chrono::steady_clock::now();
  ASSERT_EQ(q->Start(), 0u);
  std::this_thread::sleep_for(1100ms);
  int played = handedBack.load();
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  EXPECT_TRUE(platform.LastQueue()->OnNullSink());
  // One buffer per 32 ms before and after the loss, with at most the
  // callback's 50 ms check between them.
  EXPECT_NEAR(played * 0.032, seconds, 0.12) << played << " buffers in " << seconds << " s";
  requeueTo = nullptr;
  q->Dispose();
  base::RemoveLogSink(sink);
  EXPECT_EQ(lines.load(), 1);
  std::lock_guard lock(lineM);
  EXPECT_EQ(line, "[AUDIO] output lost (the scripted device was unplugged); playing on a silent real-time sink");
}

}  // namespace
}  // namespace audioout
