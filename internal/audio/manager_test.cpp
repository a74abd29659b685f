// Every test runs in a process of its own: one audio context per process.
#include "internal/audio/manager.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "audioout/audioouttest/scripted.h"
#include "base/log.h"
#include "base/testing/alloc_counter.h"
#include "internal/audio/sfx_render.h"

namespace lq::audio {
namespace {

using namespace std::chrono_literals;

// A clock the test moves by hand.
struct handClock {
  sfxClock::time_point now = sfxClock::time_point(1h);
  ManagerOptions options(audioout::Platform* platform) {
    return {.platform = platform, .now = [this] { return now; }};
  }
};

// An output that never opens: nothing is mixed, so every started voice keeps
// playing and the pool's rules can be watched one request at a time.
audioout::Platform& silentOutput() {
  auto* p = new audioout::audioouttest::ScriptedPlatform;
  p->newOutputStatus = [] { return audioout::Status(1); };
  return *p;
}

// Collects the "[AUDIO]" lines logged while it lives.
class audioLines {
 public:
  audioLines()
      : sink_(base::AddLogSink([this](std::string_view l) {
          if (auto at = l.find("[AUDIO]"); at != std::string_view::npos) {
            std::string s(l.substr(at));
            while (!s.empty() && s.back() == '\n') s.pop_back();
            std::lock_guard lock(m_);
            lines_.push_back(s);
          }
        })) {}
  ~audioLines() { base::RemoveLogSink(sink_); }
  std::vector<std::string> lines() {
    std::lock_guard lock(m_);
    return lines_;
  }

 private:
  std::mutex m_;
  std::vector<std::string> lines_;
  int sink_;
};

constexpr std::int64_t kUIConfirm = std::int64_t(SoundType::UIConfirm);

TEST(Manager, StartsWithItsDeviceVoicesAndTemplates) {
  handClock clock;
  auto m = Manager::NewManagerWithDevice("", "System Default", clock.options(&silentOutput()));
  EXPECT_TRUE(m->IsInitialized());
  EXPECT_FALSE(m->GetInitError());
  EXPECT_EQ(m->GetStartupDevice(), (std::pair<std::string, std::string>{"", "System Default"}));
  EXPECT_EQ(m->GetCurrentDevice(), m->GetStartupDevice());
  EXPECT_EQ(m->Templates().ArenaBytes(), 9'713'280u);
  m->SetSFXVolume(1.7);
  EXPECT_EQ(m->GetSFXVolume(), 1.0);
  m->SetMusicVolume(-0.2);
  EXPECT_EQ(m->GetMusicVolume(), 0.0);
}

TEST(Manager, SwitchDeviceIsLoggedAndAppliesAtTheNextStart) {
  handClock clock;
  auto m = Manager::NewManagerWithDevice("", "System Default", clock.options(&silentOutput()));
  audioLines log;
  ASSERT_TRUE(m->SwitchDevice("", "System Default"));
  ASSERT_TRUE(m->SwitchDevice("hdmi:1", "HDMI \"TV\""));
  EXPECT_EQ(log.lines(), (std::vector<std::string>{
                             R"([AUDIO] SwitchDevice: user selected "" (System Default) - will apply on restart)",
                             R"([AUDIO] SwitchDevice: user selected "hdmi:1" (HDMI "TV") - will apply on restart)",
                         }));
  EXPECT_EQ(m->GetCurrentDevice(), (std::pair<std::string, std::string>{"", "System Default"}));
}

TEST(Manager, RequestsAreRecordedEvenWhenDropped) {
  handClock clock;
  auto m = Manager::NewManagerWithDevice("", "System Default", clock.options(&silentOutput()));
  EXPECT_FALSE(m->TryPlaySound(40)) << "outside the table";
  m->SetSFXVolume(0);
  EXPECT_FALSE(m->TryPlaySound(kUIConfirm)) << "effect volume 0";
  std::vector<std::int64_t> recent;
  m->DrainRecentSounds(recent);
  EXPECT_EQ(recent, (std::vector<std::int64_t>{40, kUIConfirm}));
  m->SetSFXVolume(1);
  for (int i = 0; i < 70; ++i) m->PlaySound(41);
  recent.clear();
  m->DrainRecentSounds(recent);
  EXPECT_EQ(recent.size(), 64u) << "at most 64 wait for the visuals";
}

// The voice pool's rules, one scenario per row; each starts from a fresh pool.
TEST(Manager, VoicePool) {
  handClock clock;
  auto m = Manager::NewManagerWithDevice("", "System Default", clock.options(&silentOutput()));
  auto fresh = [&] {
    m->SetEnabled(false);
    m->SetEnabled(true);
    clock.now += 1s;
  };
  auto step = [&](std::chrono::milliseconds d) { clock.now += d; };
  const std::int64_t shots[] = {0, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28};

  {  // 16 voices, the lowest of priority 1: another shot is dropped, a click evicts the oldest shot
    fresh();
    for (int i = 0; i < 10; ++i, step(20ms)) ASSERT_TRUE(m->TryPlaySound(shots[i])) << i;
    EXPECT_FALSE(m->TryPlaySound(shots[10])) << "ten low voices already play";
    ASSERT_TRUE(m->TryPlaySound(std::int64_t(SoundType::Upgrade)));
    ASSERT_TRUE(m->TryPlaySound(std::int64_t(SoundType::Place)));
    for (int i = 0; i < 4; ++i, step(40ms)) ASSERT_TRUE(m->TryPlaySound(std::int64_t(SoundType::UICancel))) << i;
    EXPECT_EQ(m->ActiveVoices(), 16u);
    EXPECT_FALSE(m->TryPlaySound(shots[16])) << "no voice is below a shot";
    EXPECT_TRUE(m->TryPlaySound(kUIConfirm));
    EXPECT_EQ(m->ActiveVoices(), 16u);
    std::vector<double> vols = m->VoiceVolumes();
    EXPECT_DOUBLE_EQ(vols.front(), 0.3 * 0.58) << "the pulse shot, second of the shots, is now the oldest";
    EXPECT_DOUBLE_EQ(vols.back(), 0.3 * 0.68);
  }
  {  // 12 voices, 10 low: a death is dropped, a hit plays
    fresh();
    for (int i = 0; i < 10; ++i, step(20ms)) ASSERT_TRUE(m->TryPlaySound(shots[i]));
    ASSERT_TRUE(m->TryPlaySound(std::int64_t(SoundType::Upgrade)));
    ASSERT_TRUE(m->TryPlaySound(std::int64_t(SoundType::Place)));
    step(50ms);
    EXPECT_FALSE(m->TryPlaySound(std::int64_t(SoundType::EnemyDeath)));
    EXPECT_TRUE(m->TryPlaySound(std::int64_t(SoundType::Impact)));
    EXPECT_EQ(m->ActiveVoices(), 13u);
  }
  {  // tower shots share one cooldown: 10 ms apart the second is silent, 20 ms both play
    fresh();
    EXPECT_TRUE(m->TryPlaySound(13));
    step(10ms);
    EXPECT_FALSE(m->TryPlaySound(21));
    step(10ms);
    EXPECT_TRUE(m->TryPlaySound(21));
  }
  {  // an outcome over a wave: its duck takes over and quietens a later hit
    fresh();
    ASSERT_TRUE(m->TryPlaySound(std::int64_t(SoundType::WaveStart)));
    ASSERT_TRUE(m->TryPlaySound(std::int64_t(SoundType::Victory)));
    const sfxMixState& mix = m->Mix();
    EXPECT_EQ(mix.duckPriority, 7);
    EXPECT_EQ(mix.duckHold, 180'000'000);
    EXPECT_EQ(mix.duckRelease, 350'000'000);
    EXPECT_DOUBLE_EQ(mix.foregroundGain, 0.20);
    EXPECT_DOUBLE_EQ(mix.musicGain, 0.60);
    ASSERT_TRUE(m->TryPlaySound(std::int64_t(SoundType::Impact)));
    EXPECT_EQ(mix.duckPriority, 7) << "the hit's own duck is weaker";
    std::vector<double> vols = m->VoiceVolumes();
    EXPECT_DOUBLE_EQ(vols[0], 0.3 * 0.92 * 0.20) << "the wave sound is ducked";
    EXPECT_DOUBLE_EQ(vols[1], 0.3 * 1.0) << "a sound is never ducked by its own duck";
    EXPECT_DOUBLE_EQ(vols[2], 0.3 * 0.66 * 0.20);
    int musicBack = 0, foregroundBack = 0;
    for (int tick = 1; tick <= 40; ++tick) {
      m->Update();
      if (!musicBack && mix.musicGain >= 1.0) musicBack = tick;
      if (!foregroundBack && mix.foregroundGain >= 1.0) foregroundBack = tick;
    }
    EXPECT_EQ(musicBack, 20);
    EXPECT_EQ(foregroundBack, 28);
    EXPECT_DOUBLE_EQ(m->VoiceVolumes()[2], 0.3 * 0.66) << "volumes follow the release";
  }
  {  // disabling stops every voice and resets the mix
    fresh();
    ASSERT_TRUE(m->TryPlaySound(std::int64_t(SoundType::Victory)));
    m->SetEnabled(false);
    EXPECT_EQ(m->ActiveVoices(), 0u);
    EXPECT_EQ(m->Mix().duckPriority, -1);
    EXPECT_FALSE(m->TryPlaySound(kUIConfirm));
  }
}

TEST(Manager, SteadyRequestsAndMixingAllocateNothing) {
  setenv("SDL_AUDIODRIVER", "nosuch", 1);
  handClock clock;
  auto m = Manager::NewManagerWithDevice("", "System Default", clock.options(nullptr));
  ASSERT_TRUE(m->IsInitialized());
  // Warm up: every sound once, so every lazily made piece exists.
  for (std::int64_t s = 0; s < kSoundCount; ++s, clock.now += 300ms) m->TryPlaySound(s);
  std::this_thread::sleep_for(100ms);
  base::testing::AllocationProbe probe;
  int played = 0;
  for (int i = 0; i < 10'000; ++i) {
    clock.now += 7ms;
    played += m->TryPlaySound(i % kSoundCount) ? 1 : 0;
    if (i % 16 == 0) m->Update();
  }
  std::this_thread::sleep_for(300ms);  // the mixer and the driver go on meanwhile
  EXPECT_EQ(probe.Count(), 0u);
  EXPECT_GT(played, 0);
  m->Close();
}

// SDL's disk driver writes what it plays to a file: the click must be there,
// exactly, at the voice's volume.
TEST(Manager, ConfirmClickReachesTheOutputAtItsVolume) {
  auto dir = std::filesystem::temp_directory_path() / ("lq_capture_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  auto capture = dir / "capture.raw";
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", capture.c_str(), 1);
  auto m = Manager::NewManagerWithDevice("", "System Default");
  ASSERT_TRUE(m->IsInitialized());
  m->SetSFXVolume(1.0);
  std::this_thread::sleep_for(300ms);
  ASSERT_TRUE(m->TryPlaySound(kUIConfirm));
  std::this_thread::sleep_for(800ms);
  m->Close();

  std::vector<std::uint8_t> clip(kSFXMaxBytes);
  auto pcm = renderSoundPCMInto(clip, kUIConfirm, audioreact::Key{0, false});
  ASSERT_TRUE(pcm);
  const std::size_t frames = pcm->size() / 4;

  std::ifstream in(capture, std::ios::binary);
  std::vector<float> out;
  float v;
  while (in.read(reinterpret_cast<char*>(&v), sizeof v)) out.push_back(v);
  std::filesystem::remove_all(dir);
  ASSERT_GT(out.size(), 48000u) << "about a second of output";
  std::size_t start = 0;
  while (start < out.size() && out[start] == 0) ++start;
  ASSERT_GT(start, 0u) << "silence comes first";
  start -= start % 2;
  // The clip's first sample is 0: the first sound is its second frame.
  ASSERT_GE(start, 2u);
  start -= 2;
  ASSERT_LE(start + 2 * frames, out.size());
  for (std::size_t f = 0; f < frames; ++f) {
    auto s = std::int16_t(std::uint16_t(pcm->bytes[4 * f]) | std::uint16_t(pcm->bytes[4 * f + 1]) << 8);
    double want = double(s) / 32768 * 0.204;
    ASSERT_NEAR(out[start + 2 * f], want, 1e-6) << "frame " << f;
    ASSERT_EQ(out[start + 2 * f], out[start + 2 * f + 1]) << "frame " << f;
  }
}

TEST(Manager, CloseReleasesThePool) {
  handClock clock;
  auto m = Manager::NewManagerWithDevice("", "System Default", clock.options(&silentOutput()));
  ASSERT_TRUE(m->TryPlaySound(kUIConfirm));
  m->Close();
  EXPECT_EQ(m->ActiveVoices(), 0u);
  EXPECT_EQ(m->Templates().ArenaBytes(), 0u);
  clock.now += 1s;
  EXPECT_FALSE(m->TryPlaySound(kUIConfirm)) << "no voice is left";
}

}  // namespace
}  // namespace lq::audio
