// The input edges on a real display: a key held down with xdotool is just
// pressed in exactly one tick, virtual presses list in key order, and a
// virtual gamepad button's hold is counted tick by tick. One game runs in a
// child process and ends with status 0 when every check inside it passed.
#include "engine/inpututil/inpututil.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/game.h"
#include "engine/image.h"
#include "engine/internal/gamepad/virtual_gamepad.h"
#include "engine/internal/ui/uitest/uitest.h"
#include "engine/internal/ui/virtual_input.h"
#include "engine/run.h"
#include "engine/window.h"

namespace engine::inpututil {
namespace {

class EdgeGame final : public Game {
 public:
  std::vector<std::string> failures;

  base::Status Update() override {
    const int64_t n = updates_++;
    if (n == 0) pad_ = gamepad::EnsureVirtualGamepad();
    checkVirtualKeys(n);
    checkGamepad(n);
    return checkRealKey(n);
  }
  void Draw(Image* screen) override { screen->Fill({0, 0, 65535, 65535}); }
  std::pair<int64_t, int64_t> Layout(int64_t, int64_t) override { return {320, 240}; }

 private:
  void expect(bool ok, const std::string& what) {
    if (!ok) failures.push_back(fmt::format("update {}: {}", updates_ - 1, what));
  }

  void checkVirtualKeys(int64_t n) {
    if (n == 5) {
      ui::VirtualInput().EnqueueVirtualKeyPress(ui::KeySpace);
      ui::VirtualInput().EnqueueVirtualKeyPress(ui::KeyA);
    }
    if (n != 6 && n != 7) return;
    std::vector<Key> keys;
    AppendJustPressedKeys(keys);
    const std::vector<Key> want = n == 6 ? std::vector<Key>{KeyA, KeySpace} : std::vector<Key>{};
    expect(keys == want, fmt::format("{} keys just pressed", keys.size()));
  }

  void checkGamepad(int64_t n) {
    constexpr auto b = StandardGamepadButtonRightBottom;
    if (n == 10) gamepad::SetVirtualGamepadButton(b, 1);
    if (n == 13) gamepad::SetVirtualGamepadButton(b, 0);
    if (n < 11 || n > 14) return;
    const int64_t want = n == 14 ? 0 : n - 10;
    const int64_t got = StandardGamepadButtonPressDuration(pad_, b);
    expect(got == want, fmt::format("button held {} ticks, want {}", got, want));
    expect(IsStandardGamepadButtonJustPressed(pad_, b) == (want == 1), "just pressed is a duration of one");
  }

  base::Status checkRealKey(int64_t n) {
    constexpr int64_t kPressAt = 20;
    if (n == kPressAt && std::system("xdotool keydown a") != 0) failures.push_back("xdotool failed");
    if (n <= kPressAt) return {};
    if (IsKeyJustPressed(KeyA)) ++justPressedTicks_;
    if (KeyPressDuration(KeyA) > 0) ++heldTicks_;
    if (heldTicks_ >= 10 || n > kPressAt + 600) {
      if (std::system("xdotool keyup a") != 0) failures.push_back("xdotool failed");
      expect(heldTicks_ >= 10, fmt::format("the key was held {} ticks", heldTicks_));
      expect(justPressedTicks_ == 1, fmt::format("just pressed in {} ticks", justPressedTicks_));
      return std::unexpected(Termination());
    }
    return {};
  }

  int64_t updates_ = 0;
  GamepadID pad_ = -1;
  int justPressedTicks_ = 0, heldTicks_ = 0;
};

void runEdges() {
  const std::filesystem::path folder = uitest::MakeRunFolder("engine_inpututil");
  EdgeGame game;
  SetWindowTitle("input edges");
  base::Status run = RunGame(game);
  uitest::ExitChild(run, game.failures, folder);
}

TEST(InputUtilDisplayDeathTest, EdgesOfKeysVirtualPressesAndGamepadHolds) {
  EXPECT_EXIT(runEdges(), ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace engine::inpututil
