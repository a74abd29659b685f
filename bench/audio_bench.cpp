// The sound effects' costs: one request that synthesises the longest sound,
// one output buffer mixed from 16 voices, and the start-up template build.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "audioout/audioouttest/scripted.h"
#include "audioout/mux/mux.h"
#include "internal/audio/manager.h"
#include "internal/audio/sfx_templates.h"

namespace {

using namespace std::chrono_literals;

// "victory" is synthesised at each request (0.8 s, 38,400 frames). The output
// never opens, so voices stay and the pool is cleared between requests.
void BM_VictoryRequest(benchmark::State& state) {
  static auto* platform = [] {
    auto* p = new audioout::audioouttest::ScriptedPlatform;
    p->newOutputStatus = [] { return audioout::Status(1); };
    return p;
  }();
  static auto now = lq::audio::sfxClock::time_point(1h);
  static auto m =
      lq::audio::Manager::NewManagerWithDevice("", "System Default", {.platform = platform, .now = [] { return now; }});
  for (auto _ : state) {
    now += 1s;
    benchmark::DoNotOptimize(m->TryPlaySound(std::int64_t(lq::audio::SoundType::Victory)));
    state.PauseTiming();
    m->SetEnabled(false);
    m->SetEnabled(true);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_VictoryRequest)->Unit(benchmark::kMicrosecond);

// 16-bit sine in memory, endless.
class tone final : public audioout::mux::Stream {
 public:
  audioout::mux::ReadResult Read(std::span<std::uint8_t> p) override {
    for (std::size_t i = 0; i < p.size(); ++i) p[i] = std::uint8_t((pos_ + i) * 37);
    pos_ += p.size();
    return {.n = p.size()};
  }
  base::Result<std::int64_t> Seek(std::int64_t, int) override { return 0; }

 private:
  std::size_t pos_ = 0;
};

// One 32 ms buffer (1,536 stereo frames) from 16 playing voices.
void BM_Mix16Voices(benchmark::State& state) {
  audioout::mux::Mux mux(48000, 2, audioout::mux::kFormatInt16LE);
  std::vector<tone> tones(16);
  std::vector<std::shared_ptr<audioout::mux::Player>> players;
  for (tone& t : tones) {
    players.push_back(mux.NewPlayer(&t));
    players.back()->SetVolume(0.2);
    players.back()->Play();
  }
  std::vector<float> out(1536 * 2);
  for (auto _ : state) {
    state.PauseTiming();
    // Let the reading thread top every voice up, as it does between buffers.
    for (auto& p : players) {
      while (p->BufferedSize() < std::int64_t(out.size() * 2)) std::this_thread::yield();
    }
    state.ResumeTiming();
    mux.ReadFloat32s(out);
    benchmark::DoNotOptimize(out.data());
  }
}
BENCHMARK(BM_Mix16Voices)->Unit(benchmark::kMicrosecond);

// Every key-dependent shot and death in 24 keys: 436 renders, 9.7 MB.
void BM_TemplatePreparation(benchmark::State& state) {
  for (auto _ : state) {
    lq::audio::sfxTemplateBank bank;
    benchmark::DoNotOptimize(bank.Prepare());
  }
}
BENCHMARK(BM_TemplatePreparation)->Unit(benchmark::kMillisecond);

}  // namespace
