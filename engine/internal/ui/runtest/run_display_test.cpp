// The run loop on a real display: each test runs one whole game in a child
// process (one run per process), which ends with status 0 when every check
// inside the game passed.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include <fmt/format.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "base/testing/alloc_counter.h"
#include "engine/cursor.h"
#include "engine/game.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/internal/ui/ui.h"
#include "engine/internal/ui/uitest/uitest.h"
#include "engine/monitor.h"
#include "engine/run.h"
#include "engine/window.h"

namespace engine {
namespace {

constexpr Color kRed = {65535, 0, 0, 65535};

std::filesystem::path runFolder;

// A fresh working and cache folder for one child run, removed at its end.
void freshFolder(const char* name) {
  runFolder = uitest::MakeRunFolder(name);
  std::filesystem::current_path(runFolder);
}

// A 320x200 red layout in an 800x600 window: scaled by 2.5 with bars of 50
// rows above and below.
class LetterboxGame final : public Game, public FinalScreenDrawer {
 public:
  std::vector<std::string> failures;

  base::Status Update() override {
    if (checked_) return std::unexpected(Termination());
    return {};
  }
  void Draw(Image* screen) override { screen->Fill(kRed); }
  std::pair<int64_t, int64_t> Layout(int64_t, int64_t) override { return {320, 200}; }

  void DrawFinalScreen(FinalScreen* screen, Image* offscreen, const GeoM& geoM) override {
    DefaultDrawFinalScreen(screen, offscreen, geoM);
    if (checked_) return;
    checked_ = true;
    auto [w, h] = screen->Size();
    if (w != 800 || h != 600) {
      failures.push_back(fmt::format("screen is {}x{}", w, h));
      return;
    }
    if (geoM.Element(0, 0) != 2.5 || geoM.Element(1, 2) != 50) {
      failures.push_back(fmt::format("scale {} offset {}", geoM.Element(0, 0), geoM.Element(1, 2)));
    }
    std::vector<uint8_t> px(4 * 800 * 600);
    screen->ReadPixels(px);
    stbi_write_png((uitest::PictureFolder() / "engine_letterbox.png").c_str(), 800, 600, 4, px.data(), 4 * 800);
    // The picture covers rows 50 to 549. Its edge pixels blend with what
    // lies beyond the texture's edge, as the scale filters linearly.
    for (int64_t y = 0; y < 600; ++y) {
      bool picture = y >= 50 && y < 550;
      for (int64_t x = 0; x < 800; ++x) {
        const uint8_t* p = &px[4 * (y * 800 + x)];
        bool edge = picture && (y == 50 || y == 549 || x == 0 || x == 799);
        bool ok = !picture  ? p[0] == 0 && p[1] == 0 && p[2] == 0
                  : edge    ? p[0] > 0 && p[1] == 0 && p[2] == 0
                            : p[0] == 255 && p[1] == 0 && p[2] == 0;
        if (!ok) {
          failures.push_back(fmt::format("pixel {},{} is {},{},{}", x, y, p[0], p[1], p[2]));
          return;
        }
      }
    }
  }

 private:
  bool checked_ = false;
};

void runLetterbox() {
  freshFolder("engine_letterbox");
  LetterboxGame game;
  SetWindowSize(800, 600);
  base::Status run = RunGame(game);
  uitest::ExitChild(run, game.failures, runFolder);
}

TEST(RunLoopDeathTest, LetterboxFitsTheLayoutIntoTheWindow) {
  EXPECT_EXIT(runLetterbox(), ::testing::ExitedWithCode(0), "");
}

// Presses the screenshot key with xdotool once the window is up, then waits
// for the file.
class ScreenshotKeyGame final : public Game {
 public:
  static inline const std::string kTitle = fmt::format("screenshot key {}", ::getpid());

  std::vector<std::string> failures;

  base::Status Update() override {
    ++ticks_;
    // Sent to this window by its title: other windows on the same display
    // may have the focus.
    if (ticks_ == 20 &&
        std::system(fmt::format("xdotool search --name '^{}$' key --window %1 F12", kTitle).c_str()) != 0) {
      failures.push_back("xdotool failed");
    }
    if (screenshots() == 1 || ticks_ > 600) {
      if (screenshots() != 1) failures.push_back(fmt::format("{} screenshots after {} ticks", screenshots(), ticks_));
      return std::unexpected(Termination());
    }
    return {};
  }
  void Draw(Image* screen) override { screen->Fill(kRed); }
  std::pair<int64_t, int64_t> Layout(int64_t, int64_t) override { return {64, 48}; }

 private:
  static int screenshots() {
    int n = 0;
    for (const auto& e : std::filesystem::directory_iterator(".")) {
      std::string name = e.path().filename().string();
      if (name.starts_with("screenshot_") && name.ends_with(".png")) ++n;
    }
    return n;
  }
  int ticks_ = 0;
};

void runScreenshotKey() {
  freshFolder("engine_screenshot_key");
  setenv("ENGINE_SCREENSHOT_KEY", "F12", 1);
  ScreenshotKeyGame game;
  SetWindowTitle(ScreenshotKeyGame::kTitle);
  base::Status run = RunGame(game);
  uitest::ExitChild(run, game.failures, runFolder);
}

TEST(RunLoopDeathTest, TheScreenshotKeyWritesAPicture) {
  EXPECT_EXIT(runScreenshotKey(), ::testing::ExitedWithCode(0), "Saved screenshot: screenshot_[0-9]{14}\\.png");
}

// The window, cursor and monitor functions before, during and after a run.
class WindowFunctionsGame final : public Game {
 public:
  std::vector<std::string> failures;

  void expect(bool ok, const std::string& what) {
    if (!ok) failures.push_back(what);
  }

  base::Status Update() override {
    if (++ticks_ < 5) return {};
    auto [w, h] = WindowSize();
    expect(w == 300 && h == 200, fmt::format("window size {}x{}", w, h));
    SetWindowSize(320, 240);
    auto [w2, h2] = WindowSize();
    expect(w2 == 320 && h2 == 240, fmt::format("resized window {}x{}", w2, h2));
    expect(!IsFullscreen(), "fullscreen");
    expect(ui::UserInterface::Get().Input().KeyName(ui::KeyA) == "a", "key name of A");
    expect(ui::UserInterface::Get().Input().KeyName(ui::KeyShift).empty(), "key name of Shift");
    const MonitorType* m = Monitor();
    expect(m != nullptr && m->Size().first == 1920 && m->Size().second == 1080, "monitor size");
    std::vector<const MonitorType*> all;
    expect(AppendMonitors(all).size() == 1 && all[0] == m, "monitor list");
    NRGBAImage cursor{2, 2, std::vector<uint8_t>(16, 255)};
    expect(SetCursorImage(&cursor, 1, 1), "cursor image");
    expect(!SetCursorImage(&cursor, 2, 0), "cursor hot spot outside");
    expect(SetCursorImage(nullptr, 0, 0), "cursor image cleared");
    SetCursorMode(CursorModeHidden);
    expect(CursorMode() == CursorModeHidden, "cursor mode");
    return std::unexpected(Termination());
  }
  void Draw(Image* screen) override { screen->Fill(kRed); }
  std::pair<int64_t, int64_t> Layout(int64_t w, int64_t h) override { return {w, h}; }

 private:
  int ticks_ = 0;
};

void runWindowFunctions() {
  freshFolder("engine_window_functions");
  WindowFunctionsGame game;
  SetWindowSize(300, 200);
  SetWindowTitle("window functions");
  game.expect(WindowSize() == std::pair<int64_t, int64_t>{300, 200}, "initial window size");
  game.expect(Monitor() != nullptr, "initial monitor");
  NRGBAImage cursor{1, 1, std::vector<uint8_t>(4, 255)};
  game.expect(!SetCursorImage(&cursor, 0, 0), "cursor image before the run");
  base::Status run = RunGame(game);
  game.expect(WindowSize() == std::pair<int64_t, int64_t>{0, 0}, "window size after the run");
  game.expect(!IsFocused(), "focus after the run");
  uitest::ExitChild(run, game.failures, runFolder);
}

TEST(RunLoopDeathTest, WindowFunctionsInEveryPhase) {
  EXPECT_EXIT(runWindowFunctions(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Counts the heap allocations of every thread while a steady game runs.
class SteadyGame final : public Game {
 public:
  uint64_t allocations = 0;
  std::vector<std::string> failures;

  base::Status Update() override {
    ++ticks_;
    if (ticks_ == 60) probe_.emplace();
    if (ticks_ == 120) {
      allocations = probe_->Count();
      return std::unexpected(Termination());
    }
    return {};
  }
  void Draw(Image* screen) override {
    if (sprite_ == nullptr) {
      sprite_ = NewImage(8, 8);
      sprite_->Fill(kRed);
    }
    DrawImageOptions o;
    o.GeoM.Translate(static_cast<double>(ticks_ % 50), 10);
    screen->DrawImage(sprite_.get(), &o);
  }
  std::pair<int64_t, int64_t> Layout(int64_t, int64_t) override { return {64, 48}; }

 private:
  int ticks_ = 0;
  std::optional<base::testing::AllocationProbe> probe_;
  std::unique_ptr<Image> sprite_;
};

void runSteady() {
  freshFolder("engine_steady");
  SteadyGame game;
  base::Status run = RunGame(game);
  std::vector<std::string> failures;
  if (game.allocations != 0) failures.push_back(fmt::format("{} allocations in 60 ticks", game.allocations));
  uitest::ExitChild(run, failures, runFolder);
}

TEST(RunLoopDeathTest, SteadyFramesAllocateNothing) {
  EXPECT_EXIT(runSteady(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// Fullscreen asked for before the run starts after the first frame, and
// leaving it restores the windowed size.
class FullscreenGame final : public Game {
 public:
  std::vector<std::string> failures;

  void expect(bool ok, const std::string& what) {
    if (!ok) failures.push_back(what);
  }

  base::Status Update() override {
    ++ticks_;
    if (ticks_ == 20) {
      expect(IsFullscreen(), "not fullscreen after the first frames");
      expect(lastOutside_ == std::pair<int64_t, int64_t>{1920, 1080},
             fmt::format("fullscreen outside size {}x{}", lastOutside_.first, lastOutside_.second));
      SetFullscreen(false);
    }
    if (ticks_ == 40) {
      expect(!IsFullscreen(), "still fullscreen");
      expect(WindowSize() == std::pair<int64_t, int64_t>{400, 300}, "windowed size not restored");
      expect(lastOutside_ == std::pair<int64_t, int64_t>{400, 300},
             fmt::format("windowed outside size {}x{}", lastOutside_.first, lastOutside_.second));
      return std::unexpected(Termination());
    }
    return {};
  }
  void Draw(Image* screen) override { screen->Fill(kRed); }
  std::pair<int64_t, int64_t> Layout(int64_t w, int64_t h) override {
    lastOutside_ = {w, h};
    return {160, 120};
  }

 private:
  int ticks_ = 0;
  std::pair<int64_t, int64_t> lastOutside_;
};

void runFullscreen() {
  freshFolder("engine_fullscreen");
  FullscreenGame game;
  SetWindowSize(400, 300);
  SetFullscreen(true);
  game.expect(IsFullscreen(), "the request before the run");
  base::Status run = RunGame(game);
  uitest::ExitChild(run, game.failures, runFolder);
}

TEST(RunLoopDeathTest, FullscreenBothWays) {
  EXPECT_EXIT(runFullscreen(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

// A pixel read from another thread between frames completes inside the next
// frame.
class BackgroundReadGame final : public Game {
 public:
  std::vector<std::string> failures;

  base::Status Update() override {
    ++ticks_;
    if (ticks_ == 2) {
      image_ = NewImage(4, 4);
      image_->Fill(kRed);
    }
    if (ticks_ == 10) {
      reader_ = std::thread([this] {
        std::vector<uint8_t> px(4 * 4 * 4);
        image_->ReadPixels(px);
        red_ = px[0] == 255 && px[1] == 0 && px[2] == 0 && px[3] == 255 && px[60] == 255;
      });
    }
    if (ticks_ == 30) {
      reader_.join();
      if (!red_) failures.push_back("the background read did not see the red pixels");
      return std::unexpected(Termination());
    }
    return {};
  }
  void Draw(Image* screen) override { screen->Fill(kRed); }
  std::pair<int64_t, int64_t> Layout(int64_t, int64_t) override { return {32, 32}; }

 private:
  int ticks_ = 0;
  std::unique_ptr<Image> image_;
  std::thread reader_;
  std::atomic<bool> red_{false};
};

void runBackgroundRead() {
  freshFolder("engine_background_read");
  BackgroundReadGame game;
  base::Status run = RunGame(game);
  uitest::ExitChild(run, game.failures, runFolder);
}

TEST(RunLoopDeathTest, PixelReadsFromAnotherThreadWaitForAFrame) {
  EXPECT_EXIT(runBackgroundRead(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace engine
