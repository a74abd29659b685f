// The audio service inside a real engine run: each test runs one whole game
// in a child process (one audio context and one output per process), which
// ends with status 0 when every check inside the game passed. There is no
// sound card here, so the output is always the silent real-time sink: either
// from the start (SDL cannot open) or after a scripted device is lost.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "audioout/audioouttest/scripted.h"
#include "audioout/mux/stream.h"
#include "base/log.h"
#include "engine/audio/player.h"
#include "engine/game.h"
#include "engine/image.h"
#include "engine/internal/ui/uitest/uitest.h"
#include "engine/run.h"
#include "engine/window.h"
#include "internal/audio/manager.h"

namespace lq::audio {
namespace {

using namespace std::chrono_literals;

// A minute of silence.
class silence final : public audioout::mux::Stream {
 public:
  audioout::mux::ReadResult Read(std::span<std::uint8_t> p) override {
    std::int64_t n = std::min<std::int64_t>(std::int64_t(p.size()), kSize - pos_);
    std::memset(p.data(), 0, std::size_t(n));
    pos_ += n;
    return {.n = std::size_t(n), .eof = pos_ == kSize};
  }
  base::Result<std::int64_t> Seek(std::int64_t offset, int whence) override {
    std::int64_t base = whence == audioout::mux::kSeekStart ? 0 : whence == audioout::mux::kSeekCurrent ? pos_ : kSize;
    pos_ = std::clamp<std::int64_t>(base + offset, 0, kSize);
    return pos_;
  }

 private:
  static constexpr std::int64_t kSize = 48000LL * 4 * 60;
  std::int64_t pos_ = 0;
};

// Plays a player from the 60th update, reads its position 2 s later, and
// ends after 600 updates; every update first runs the service's tick.
class AudioGame final : public engine::Game {
 public:
  explicit AudioGame(Manager* m) : m_(m), player_(m->AudioContext()->NewPlayer(&source_)) {}
  std::vector<std::string> failures;
  double position = -1;

  base::Status Update() override {
    m_->Update();
    ++updates_;
    if (updates_ == 60) {
      m_->PlaySound(std::int64_t(SoundType::UIConfirm));
      player_->Play();
      played_ = std::chrono::steady_clock::now();
    }
    if (position < 0 && updates_ > 60 && std::chrono::steady_clock::now() - played_ >= 2s) {
      position = double(player_->Position()) / 1e9;
      if (position < 1.9 || position > 2.1)
        failures.push_back(fmt::format("position {:.3f} s 2 s after Play", position));
    }
    if (updates_ == 600) {
      if (position < 0) failures.push_back("600 updates took less than 2 s");
      return std::unexpected(engine::Termination());
    }
    return {};
  }
  void Draw(engine::Image* screen) override { screen->Fill({0, 0, 0, 65535}); }
  std::pair<int64_t, int64_t> Layout(int64_t w, int64_t h) override { return {w, h}; }

 private:
  Manager* m_;
  silence source_;
  std::unique_ptr<engine::audio::Player> player_;
  int updates_ = 0;
  std::chrono::steady_clock::time_point played_;
};

void runWithService(const char* name, audioout::Platform* platform, std::string_view fallbackLine) {
  std::filesystem::path folder = engine::uitest::MakeRunFolder(name);
  std::filesystem::current_path(folder);
  std::mutex m;
  std::vector<std::string> lines;
  int sink = base::AddLogSink([&](std::string_view l) {
    if (l.find("playing on a silent real-time sink") == std::string_view::npos) return;
    std::lock_guard lock(m);
    lines.emplace_back(l);
  });
  auto service = Manager::NewManagerWithDevice("", "System Default", {.platform = platform});
  AudioGame game(service.get());
  engine::SetWindowSize(320, 240);
  base::Status run = engine::RunGame(game);
  base::RemoveLogSink(sink);
  std::lock_guard lock(m);
  if (lines.size() != 1) game.failures.push_back(fmt::format("{} fallback lines", lines.size()));
  if (!lines.empty() && lines[0].find(fallbackLine) == std::string::npos) {
    game.failures.push_back("fallback line: " + lines[0]);
  }
  service->Close();
  engine::uitest::ExitChild(run, game.failures, folder);
}

TEST(AudioRunDeathTest, WithoutAnOutputTheRunGoesOnInRealTime) {
  EXPECT_EXIT(
      {
        setenv("SDL_AUDIODRIVER", "nosuch", 1);
        runWithService("audio_no_output", nullptr, "[AUDIO] no audio output (");
      },
      ::testing::ExitedWithCode(0), "");
}

TEST(AudioRunDeathTest, ALostDeviceMovesToTheSilentSinkMidRun) {
  EXPECT_EXIT(
      {
        static audioout::audioouttest::LosingPlatform losing(1500ms);
        runWithService("audio_lost_output", &losing, "[AUDIO] output lost (the scripted device was unplugged)");
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace lq::audio
