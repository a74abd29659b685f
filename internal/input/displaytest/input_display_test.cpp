// The action layer inside the engine's run loop on a virtual display: real
// key presses from xdotool, the automation's virtual gamepad for chords and
// sticks, and the hand-over between mouse and pad. One game runs in a child
// process and ends with status 0 when every check inside it passed.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/game.h"
#include "engine/image.h"
#include "engine/input.h"
#include "engine/internal/gamepad/virtual_gamepad.h"
#include "engine/internal/ui/uitest/uitest.h"
#include "engine/run.h"
#include "engine/window.h"
#include "internal/input/actions.h"
#include "internal/input/gamepad.h"

namespace lq::input {
namespace {

constexpr int64_t kLB = 4, kRB = 5, kA = 0, kB = 1, kX = 2;

// A scripted run: each step acts once, then waits (at most 120 ticks) until
// its check holds on a tick.
struct step {
  std::string what;
  std::function<void()> act;
  std::function<bool()> ready;  // the tick the step is about has come
  std::function<void()> check;
};

class ActionGame final : public engine::Game {
 public:
  std::vector<std::string> failures;

  ActionGame() {
    pad_.CursorPosFunc = [] {
      auto [x, y] = engine::CursorPosition();
      return std::pair<double, double>(static_cast<double>(x), static_cast<double>(y));
    };
    buildScript();
  }

  base::Status Update() override {
    if (tick_++ == 0) engine::gamepad::EnsureVirtualGamepad();
    cursorXBefore_ = pad_.CursorX;
    pad_.Update(1.0 / 60);
    actions_.Update();
    countKeyTicks();
    if (current_ >= script_.size()) return std::unexpected(engine::Termination());
    step& s = script_[current_];
    if (!acted_) {
      acted_ = true;
      waited_ = 0;
      if (s.act) s.act();
      return {};
    }
    if (!s.ready()) {
      if (++waited_ > 120) {
        failures.push_back(s.what + ": never came");
        return std::unexpected(engine::Termination());
      }
      return {};
    }
    if (s.check) s.check();
    ++current_;
    acted_ = false;
    return {};
  }
  void Draw(engine::Image* screen) override { screen->Fill({0, 0, 65535, 65535}); }
  std::pair<int64_t, int64_t> Layout(int64_t, int64_t) override { return {320, 240}; }

 private:
  void expect(bool ok, const std::string& what) {
    if (!ok) failures.push_back(fmt::format("{} (tick {})", what, tick_));
  }
  void xdo(const std::string& args) {
    if (std::system(("xdotool " + args).c_str()) != 0) failures.push_back("xdotool " + args + " failed");
  }
  static void button(int64_t b, double v) { engine::gamepad::SetVirtualGamepadButton(b, v); }

  // Ticks in which space's actions were just pressed, counted all along.
  void countKeyTicks() {
    if (actions_.JustPressed(ActionStartWave)) ++startWaveTicks_;
    if (actions_.JustPressed(ActionConfirm)) ++confirmTicks_;
  }

  void buildScript() {
    script_ = {
        // The window is mapped and takes input after a few frames.
        {"warm-up", nullptr, [this] { return ++warmup_ > 30; }, nullptr},
        {"space", [this] { xdo("key space"); }, [this] { return actions_.KeyHeld(ActionConfirm) || confirmTicks_ > 0; },
         nullptr},
        {"space settles", nullptr, [this] { return !actions_.Held(ActionConfirm); },
         [this] {
           expect(startWaveTicks_ == 1, fmt::format("start_wave just pressed in {} ticks", startWaveTicks_));
           expect(confirmTicks_ == 1, fmt::format("confirm just pressed in {} ticks", confirmTicks_));
         }},
        {"s", [this] { xdo("key s"); }, [this] { return actions_.JustPressed(ActionSell); },
         [this] {
           expect(actions_.JustPressed(ActionNavDown), "s: nav_down");
           expect(!actions_.JustPressed(ActionConfirm), "s: confirm");
         }},
        {"LB", [] { button(kLB, 1); }, [this] { return pad_.BumperL; },
         [this] {
           expect(pad_.CursorActive, "the first press puts the pad in charge");
           expect(actions_.JustPressed(ActionPrevTower) && actions_.JustPressed(ActionTabPrev),
                  "LB alone: prev_tower and tab_prev");
         }},
        {"LB held", nullptr, [] { return true; },
         [this] {
           expect(actions_.Held(ActionPrevTower) && !actions_.JustPressed(ActionPrevTower), "LB held: prev_tower held");
         }},
        {"LB then B", [] { button(kB, 1); }, [this] { return pad_.Cancel; },
         [this] {
           expect(actions_.JustPressed(ActionUndoTower), "LB+B: undo_tower");
           expect(!actions_.JustPressed(ActionCancel), "LB+B: cancel");
           expect(!actions_.JustPressed(ActionPrevTower) && !actions_.Held(ActionPrevTower), "LB+B: prev_tower");
           expect(!actions_.JustPressed(ActionTabPrev) && !actions_.Held(ActionTabPrev), "LB+B: tab_prev");
         }},
        {"release", [] { button(kLB, 0); button(kB, 0); }, [this] { return !actions_.Held(ActionUndoTower); },
         nullptr},
        {"RB", [] { button(kRB, 1); }, [this] { return pad_.BumperR; },
         [this] {
           expect(actions_.JustPressed(ActionNextTower) && actions_.JustPressed(ActionTabNext), "RB: next, tab_next");
         }},
        {"RB then X", [] { button(kX, 1); }, [this] { return pad_.ActionX; },
         [this] {
           expect(actions_.JustPressed(ActionVersusRush), "RB+X: versus_rush");
           expect(!actions_.JustPressed(ActionUpgrade), "RB+X: upgrade");
           expect(!actions_.Held(ActionNextTower) && !actions_.Held(ActionTabNext), "RB+X: next_tower, tab_next");
         }},
        {"release RB X", [] { button(kRB, 0); button(kX, 0); }, [this] { return !actions_.Held(ActionVersusRush); },
         nullptr},
        {"full stick moves 10 px a tick", [] { engine::gamepad::SetVirtualGamepadAxis(0, 1); },
         [this] { return pad_.LeftX > 0; },
         [this] {
           expect(std::abs(pad_.CursorX - cursorXBefore_ - 10) < 1e-9,
                  fmt::format("the cursor moved {} px", pad_.CursorX - cursorXBefore_));
           engine::gamepad::SetVirtualGamepadAxis(0, 0);
         }},
        {"Tab keeps the pad", [this] { xdo("key Tab"); }, [this] { return pad_.NavMode; },
         [this] { expect(pad_.CursorActive, "Tab: the pad stays in charge"); }},
        {"P hands back", [this] { xdo("key p"); }, [this] { return actions_.JustPressed(ActionPause); },
         [this] {
           expect(!pad_.CursorActive && pad_.MouseCursorActive, "P: the mouse is in charge");
           expect(pad_.NavMode, "P: NavMode stays");
         }},
        {"A takes over", [] { button(kA, 1); }, [this] { return pad_.Confirm; },
         [this] {
           expect(pad_.CursorActive, "A: the pad is in charge");
           button(kA, 0);
         }},
        {"mouse move", [this] { xdo("mousemove 100 80"); }, [this] { return !pad_.CursorActive; },
         [this] {
           expect(pad_.MouseCursorActive, "a mouse move hands control to the mouse");
           expect(!pad_.NavMode, "a mouse move ends NavMode");
         }},
    };
  }

  Gamepad pad_{1920, 1080};
  Actions actions_{&pad_};
  std::vector<step> script_;
  size_t current_ = 0;
  bool acted_ = false;
  int waited_ = 0;
  int64_t tick_ = 0;
  int startWaveTicks_ = 0, confirmTicks_ = 0, warmup_ = 0;
  double cursorXBefore_ = 0;
};

void runActions() {
  const std::filesystem::path folder = engine::uitest::MakeRunFolder("internal_input");
  ActionGame game;
  engine::SetWindowTitle("input actions");
  base::Status run = engine::RunGame(game);
  engine::uitest::ExitChild(run, game.failures, folder);
}

TEST(InputDisplayDeathTest, KeysChordsSticksAndHandOverInTheRunLoop) {
  EXPECT_EXIT(runActions(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace lq::input
