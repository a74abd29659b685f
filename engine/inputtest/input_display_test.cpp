// Input through the public functions on a real display: keys and text typed
// with xdotool reach the tick's snapshot in the tick their stamps carry,
// beside the automation's virtual input; virtual taps, clicks, cursor pins,
// wheel and text arrive in the next tick. Each run is a whole game in a
// child process (one run per process), which ends with status 0 when every
// check inside the game passed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/game.h"
#include "engine/gamepad.h"
#include "engine/detail/gameforui.h"
#include "engine/detail/run_options.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/internal/gamepad/virtual_gamepad.h"
#include "engine/internal/ui/ui.h"
#include "engine/internal/ui/uitest/uitest.h"
#include "engine/internal/ui/virtual_input.h"
#include "engine/run.h"
#include "engine/window.h"

namespace engine {
namespace {

// The game adapter, with a look at each tick's real input as it was copied,
// before the virtual input is merged into it.
class recordingAdapter final : public ui::Game {
 public:
  explicit recordingAdapter(engine::Game& game) : inner_(game, false) {}

  ui::InputState real;

  void UpdateInputState(const ui::InputStateReader& read) override {
    inner_.UpdateInputState([&](ui::InputState& s) {
      read(s);
      real = s;
    });
  }
  void DrawFinalScreen(double scale, double x, double y) override { inner_.DrawFinalScreen(scale, x, y); }
  base::Status DrawOffscreen() override { return inner_.DrawOffscreen(); }
  std::pair<double, double> Layout(double w, double h) override { return inner_.Layout(w, h); }
  ui::Image* NewOffscreenImage(int64_t w, int64_t h) override { return inner_.NewOffscreenImage(w, h); }
  ui::Image* NewScreenImage(int64_t w, int64_t h) override { return inner_.NewScreenImage(w, h); }
  bool OffscreenCapacityChanged() override { return inner_.OffscreenCapacityChanged(); }
  base::Status Update() override { return inner_.Update(); }

 private:
  gameForUI inner_;
};

std::string utf8(const std::vector<char32_t>& runes) {
  std::string s;
  for (char32_t r : runes) s += static_cast<char>(r);  // the tests type ASCII only
  return s;
}

constexpr Key kTypedKeys[] = {KeyA, KeyX, KeyY, KeyZ};

class InputGame final : public Game {
 public:
  std::vector<std::string> failures;
  const ui::InputState* real = nullptr;

  void expect(bool ok, const std::string& what) {
    if (!ok) failures.push_back(fmt::format("tick {}: {}", Tick(), what));
  }

  base::Status Update() override {
    const int64_t n = updates_++;
    ui::virtualInputState& v = ui::VirtualInput();
    if (n == 0) v.VirtualKeyDown(ui::KeyB);
    if (n >= 1) checkEveryTick();
    // Every tick types one virtual character, merged after the real ones.
    v.EnqueueVirtualRunes("v");

    if (n == kScriptTick) {
      v.EnqueueVirtualKeyPress(ui::KeyC);
      v.EnqueueVirtualClick(33.7, 44.2, ui::MouseButton0);
      v.EnqueueVirtualWheel(1.5, -2);
      expect(!IsKeyPressed(KeyC), "virtual tap before its merge");
      if (std::system("xdotool key a && xdotool type xyz") != 0) failures.push_back("xdotool failed");
    }
    if (n > kScriptTick) checkScript(n - kScriptTick);

    const bool done = realText_ == "axyz" && seen_ == std::size(kTypedKeys) && n > kScriptTick + 5;
    if (done || n > kScriptTick + 600) {
      expect(done, fmt::format("typed \"{}\", {} keys seen", realText_, seen_));
      expect(realAndVirtualTogether_, "no tick had real keys beside the virtual ones");
      return std::unexpected(Termination());
    }
    return {};
  }
  void Draw(Image* screen) override { screen->Fill({0, 0, 65535, 65535}); }
  std::pair<int64_t, int64_t> Layout(int64_t, int64_t) override { return {320, 240}; }

 private:
  static constexpr int64_t kScriptTick = 20;

  void checkEveryTick() {
    expect(IsKeyPressed(KeyB), "virtual hold of B");

    std::vector<char32_t> chars;
    AppendInputChars(chars);
    std::vector<char32_t> want = real->Runes;
    want.push_back(U'v');
    expect(chars == want, fmt::format("chars \"{}\", real \"{}\"", utf8(chars), utf8(real->Runes)));
    realText_ += utf8(real->Runes);

    for (std::size_t i = 0; i < std::size(kTypedKeys); ++i) {
      const Key k = kTypedKeys[i];
      const ui::InputTime p = real->KeyPressedTimes[k];
      if (p == lastPress_[i]) continue;
      // A new press reaches the snapshot of the tick its stamp carries.
      lastPress_[i] = p;
      ++seen_;
      expect(ui::Tick(p) == Tick(), fmt::format("key {} stamped for tick {}", KeyString(k), ui::Tick(p)));
      expect(IsKeyPressed(k), fmt::format("key {} not pressed in its tick", KeyString(k)));
      if (IsKeyPressed(KeyB) && chars.back() == U'v') realAndVirtualTogether_ = true;
    }
  }

  // The virtual tap, click and wheel queued in update kScriptTick, `after`
  // ticks later.
  void checkScript(int64_t after) {
    auto [x, y] = CursorPosition();
    auto [wx, wy] = Wheel();
    switch (after) {
      case 1:
        expect(IsKeyPressed(KeyC), "virtual tap in the next tick");
        expect(IsMouseButtonPressed(MouseButtonLeft), "virtual click in the next tick");
        expect(x == 33 && y == 44, fmt::format("cursor {},{} in the click's first tick", x, y));
        expect(wx == real->WheelX + 1.5 && wy == real->WheelY - 2, fmt::format("wheel {},{}", wx, wy));
        break;
      case 2:
        expect(!IsKeyPressed(KeyC), "virtual tap released after one tick");
        expect(!IsMouseButtonPressed(MouseButtonLeft), "virtual click released after one tick");
        expect(x == 33 && y == 44, fmt::format("cursor {},{} in the click's second tick", x, y));
        expect(wx == real->WheelX && wy == real->WheelY, "virtual wheel for one tick only");
        break;
      case 3:
        expect(x == 33 && y == 44, fmt::format("cursor {},{} in the click's third tick", x, y));
        break;
      case 4:
        expectRealCursor(x, y);
        // A pin to a negative fraction reads as 0.
        ui::VirtualInput().SetVirtualCursor(-0.5, 10.9, 1);
        break;
      case 5:
        expect(x == 0 && y == 10, fmt::format("cursor {},{} pinned at -0.5,10.9", x, y));
        break;
      case 6:
        expectRealCursor(x, y);
        break;
      default:
        break;
    }
    std::vector<TouchID> touches;
    AppendTouchIDs(touches);
    expect(touches.empty() && TouchPosition(0) == std::pair<int64_t, int64_t>{0, 0}, "touches on the desktop");
  }

  void expectRealCursor(int64_t x, int64_t y) {
    expect(x == static_cast<int64_t>(real->CursorX) && y == static_cast<int64_t>(real->CursorY),
           fmt::format("cursor {},{} after the pin, real {},{}", x, y, real->CursorX, real->CursorY));
  }

  int64_t updates_ = 0;
  std::string realText_;
  std::size_t seen_ = 0;
  ui::InputTime lastPress_[std::size(kTypedKeys)] = {};
  bool realAndVirtualTogether_ = false;
};

void runTyping() {
  const std::filesystem::path folder = uitest::MakeRunFolder("engine_input");
  InputGame game;
  recordingAdapter adapter(game);
  game.real = &adapter.real;
  SetWindowTitle("input test");
  base::Status run = ui::UserInterface::Get().Run(adapter, toUIRunOptions(nullptr));
  if (!run && run.error().Is(ui::kRegularTermination)) run = {};
  uitest::ExitChild(run, game.failures, folder);
}

TEST(InputDisplayDeathTest, TypedKeysArriveInTheirTickBesideVirtualInput) {
  EXPECT_EXIT(runTyping(), ::testing::ExitedWithCode(0), "");
}

TEST(InputDisplayTest, VirtualGamepadAnswersThePublicFunctions) {
  const GamepadID id = gamepad::EnsureVirtualGamepad();
  std::vector<GamepadID> ids;
  AppendGamepadIDs(ids);
  EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end());
  EXPECT_EQ(GamepadName(id), "Virtual Gamepad (MCP)");
  EXPECT_TRUE(IsStandardGamepadLayoutAvailable(id));

  EXPECT_FALSE(IsStandardGamepadButtonPressed(id, StandardGamepadButtonRightBottom));
  gamepad::SetVirtualGamepadButton(StandardGamepadButtonRightBottom, 1);
  gamepad::SetVirtualGamepadButton(StandardGamepadButtonLeftTop, 0.11);
  EXPECT_TRUE(IsStandardGamepadButtonPressed(id, StandardGamepadButtonRightBottom));
  EXPECT_TRUE(IsGamepadButtonPressed(id, 0));
  EXPECT_FALSE(IsStandardGamepadButtonPressed(id, StandardGamepadButtonLeftTop));

  gamepad::SetVirtualGamepadAxis(StandardGamepadAxisLeftStickVertical, -0.25);
  gamepad::SetVirtualGamepadAxis(StandardGamepadAxisRightStickHorizontal, 7);
  EXPECT_EQ(StandardGamepadAxisValue(id, StandardGamepadAxisLeftStickVertical), -0.25);
  EXPECT_EQ(StandardGamepadAxisValue(id, StandardGamepadAxisRightStickHorizontal), 1);
  EXPECT_EQ(StandardGamepadAxisValue(id, StandardGamepadAxisLeftStickHorizontal), 0);

  for (GamepadID none : {GamepadID{-1}, GamepadID{1000}}) {
    EXPECT_EQ(GamepadName(none), "");
    EXPECT_FALSE(IsStandardGamepadLayoutAvailable(none));
    EXPECT_FALSE(IsGamepadButtonPressed(none, 0));
    EXPECT_EQ(StandardGamepadAxisValue(none, StandardGamepadAxisLeftStickVertical), 0);
  }
}

}  // namespace
}  // namespace engine
