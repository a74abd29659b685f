// Every test runs in a process of its own: one audio context and one output
// driver per process.
#include "engine/audio/player.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "audioout/audioouttest/scripted.h"
#include "engine/internal/ui/hooks.h"

namespace engine::audio {
namespace {

using namespace std::chrono_literals;

// Silence of a given length that remembers where it was sought.
class silence final : public audioout::mux::Stream {
 public:
  explicit silence(std::int64_t bytes, std::int64_t start = 0) : size_(bytes), pos_(start) {}
  audioout::mux::ReadResult Read(std::span<std::uint8_t> p) override {
    std::int64_t n = std::min<std::int64_t>(std::int64_t(p.size()), size_ - pos_);
    std::memset(p.data(), 0, std::size_t(n));
    pos_ += n;
    return {.n = std::size_t(n), .eof = pos_ == size_};
  }
  base::Result<std::int64_t> Seek(std::int64_t offset, int whence) override {
    if (whence == audioout::mux::kSeekStart) seeks.push_back(offset);
    std::int64_t base = whence == audioout::mux::kSeekStart ? 0 : whence == audioout::mux::kSeekCurrent ? pos_ : size_;
    pos_ = std::clamp<std::int64_t>(base + offset, 0, size_);
    return pos_;
  }
  std::vector<std::int64_t> seeks;

 private:
  std::int64_t size_, pos_;
};

// Streams that players are still reading when a test ends must outlive it:
// the mixer's thread goes on until the process exits.
silence& lasting(std::int64_t bytes) { return *new silence(bytes); }

audioout::audioouttest::ScriptedPlatform& scripted() { return *new audioout::audioouttest::ScriptedPlatform; }

TEST(Player, NewPlayerIsSilentAtZeroAndSettingZeroMakesNoDriverPlayer) {
  auto& platform = scripted();
  auto ctx = Context::NewContextWithDevice(48000, "", &platform);
  silence s(1'000'000);
  auto p = ctx->NewPlayer(&s);
  EXPECT_EQ(p->Position(), 0);
  EXPECT_FALSE(p->IsPlaying());
  ASSERT_TRUE(p->SetPosition(0));
  EXPECT_TRUE(s.seeks.empty());
  EXPECT_EQ(platform.newOutputs.load(), 0) << "nothing opened the driver";
}

TEST(Player, SetPositionSeeksTheFloatOffsetKeepingTheFramePhase) {
  auto& platform = scripted();
  auto ctx = Context::NewContextWithDevice(48000, "", &platform);
  struct Case {
    std::int64_t start;
    std::int64_t want;
  };
  for (Case c : {Case{0, 960'000}, Case{4, 960'004}}) {
    silence s(4'000'000, c.start);
    auto p = ctx->NewPlayerF32(&s);
    ASSERT_TRUE(p->SetPosition(2'500'000'000));
    ASSERT_EQ(s.seeks.size(), 1u);
    EXPECT_EQ(s.seeks[0], c.want) << c.start;
    // 384,000 float bytes a second: the position reads the offset the seek made.
    EXPECT_EQ(p->Position(), c.want * 1'000'000'000 / 384'000) << c.start;
  }
  silence s16(4'000'000);
  auto p16 = ctx->NewPlayer(&s16);
  ASSERT_TRUE(p16->SetPosition(2'500'000'000));
  EXPECT_EQ(s16.seeks.back(), 480'000) << "a 16-bit source is sought at half the float offset";
}

TEST(Player, SixteenBitSourceStartsTheTimeStreamAtTwiceItsOffset) {
  auto& platform = scripted();
  auto ctx = Context::NewContextWithDevice(48000, "", &platform);
  silence s(1'000'000, 100);
  auto p = ctx->NewPlayer(&s);
  p->SetVolume(1);  // makes the driver player and its time stream
  ASSERT_TRUE(p->SetPosition(1'000'000'000));
  EXPECT_EQ(s.seeks.back(), 192'000 + 0) << "the frame phase of float offset 200 is 0";
}

TEST(Player, CloseTwiceAndPlayAfterClose) {
  auto& platform = scripted();
  auto ctx = Context::NewContextWithDevice(48000, "", &platform);
  silence s(1'000'000);
  auto p = ctx->NewPlayer(&s);
  ASSERT_TRUE(p->Close());
  auto again = p->Close();
  ASSERT_FALSE(again);
  EXPECT_EQ(again.error().Text(), "audio: player is already closed");
  EXPECT_EQ(p->SetPosition(5).error().Text(), "audio: player is already closed");
  p->Play();
  auto update = ui::runBeforeUpdateHooks();
  ASSERT_FALSE(update);
  EXPECT_EQ(update.error().Text(), "audio: audio error: audio: Play for a closed player");
}

TEST(Player, TwoPlayingPlayersOnOneSourceFailTheNextUpdate) {
  auto& platform = scripted();
  auto ctx = Context::NewContextWithDevice(48000, "", &platform);
  silence &shared = lasting(10'000'000), &a = lasting(10'000'000), &b = lasting(10'000'000);
  auto p1 = ctx->NewPlayer(&a);
  auto p2 = ctx->NewPlayer(&b);
  p1->Play();
  p2->Play();
  ASSERT_TRUE(ui::runBeforeUpdateHooks()) << "distinct sources are fine";
  auto q1 = ctx->NewPlayer(&shared);
  auto q2 = ctx->NewPlayer(&shared);
  q1->Play();
  ASSERT_TRUE(ui::runBeforeUpdateHooks());
  q2->Play();
  auto update = ui::runBeforeUpdateHooks();
  ASSERT_FALSE(update);
  EXPECT_EQ(update.error().Text(),
            "audio: audio error: audio: the same source must not be used by multiple Player objects");
}

TEST(Player, ReusablePlayerRegistersOnceAndStaysThroughPauses) {
  auto& platform = scripted();
  auto ctx = Context::NewContextWithDevice(48000, "", &platform);
  silence& s = lasting(10'000'000);
  auto p = ctx->NewPlayer(&s);
  p->SetReusable(true);
  p->Play();
  p->Pause();
  p->Play();
  p->Pause();
  ASSERT_TRUE(ctx->updatePlayers());
  ASSERT_TRUE(ui::runBeforeUpdateHooks()) << "registering twice would fail the duplicate-source check";
}

TEST(Context, UpdateOpensTheDriverAndReadyFollowsItsSignalAlsoOnFailure) {
  auto& platform = scripted();
  platform.startStatus = [] { return audioout::Status(5); };
  auto ctx = Context::NewContextWithDevice(48000, "dev-7", &platform);
  EXPECT_EQ(ctx->DeviceID(), "dev-7");
  EXPECT_FALSE(ctx->IsReady());
  ASSERT_TRUE(ui::runBeforeUpdateHooks());
  for (int i = 0; i < 200 && !ctx->IsReady(); ++i) std::this_thread::sleep_for(5ms);
  EXPECT_TRUE(ctx->IsReady());
  auto update = ui::runBeforeUpdateHooks();
  ASSERT_FALSE(update);
  EXPECT_EQ(update.error().Text(), "audio: audio error: audioout: AudioQueueStart failed at newContext: 5");
}

TEST(Context, SecondContextClosesThePlayersOfTheFirstAndTheDriverRefusesIt) {
  auto& platform = scripted();
  auto first = Context::NewContextWithDevice(48000, "", &platform);
  silence& s = lasting(10'000'000);
  auto p = first->NewPlayer(&s);
  p->Play();
  ASSERT_TRUE(p->IsPlaying());
  auto second = Context::NewContextWithDevice(48000, "", &platform);
  EXPECT_FALSE(p->IsPlaying());
  auto update = ui::runBeforeUpdateHooks();
  ASSERT_FALSE(update);
  EXPECT_EQ(update.error().Text(), "audioout: context is already created");
}

TEST(Context, SuspendAndResumeReachTheDriverOnce) {
  auto& platform = scripted();
  auto ctx = Context::NewContextWithDevice(48000, "", &platform);
  ASSERT_TRUE(ui::runBeforeUpdateHooks());
  for (int i = 0; i < 200 && !ctx->IsReady(); ++i) std::this_thread::sleep_for(5ms);
  int startsBefore = platform.starts.load();
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(ui::suspendAudio());
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(ui::resumeAudio());
  platform.PlayEnqueued();  // wakes the loop thread with a free buffer
  for (int i = 0; i < 200 && platform.starts.load() == startsBefore; ++i) std::this_thread::sleep_for(5ms);
  std::this_thread::sleep_for(50ms);
  EXPECT_LE(platform.pauses.load(), 1);
  EXPECT_EQ(platform.starts.load() - startsBefore, 1) << "the later request wins when both wait";
}

TEST(Player, PositionFollowsRealTimeOnTheSilentSink) {
  setenv("SDL_AUDIODRIVER", "nosuch", 1);
  auto ctx = Context::NewContextWithDevice(48000, "");
  ASSERT_TRUE(ui::runBeforeUpdateHooks());
  for (int i = 0; i < 200 && !ctx->IsReady(); ++i) std::this_thread::sleep_for(5ms);
  // Once the output runs, its four buffers wait in the queue full of silence;
  // a player started before they are filled would be mixed 128 ms early.
  std::this_thread::sleep_for(200ms);
  silence& s = lasting(48000LL * 4 * 60);
  auto p = ctx->NewPlayer(&s);
  p->Play();
  auto t0 = std::chrono::steady_clock::now();
  std::this_thread::sleep_until(t0 + 2s);
  double at = double(p->Position()) / 1e9;
  EXPECT_NEAR(at, 2.0, 0.1);
  p->Pause();
  std::int64_t paused = p->Position();
  std::this_thread::sleep_for(200ms);
  EXPECT_NEAR(double(p->Position() - paused) / 1e9, 0.0, 0.02) << "a paused player stays where it was";
  ASSERT_TRUE(ui::runBeforeUpdateHooks());
}

}  // namespace
}  // namespace engine::audio
