// One tick of the player's input as the build input reads it: the game
// actions just pressed, the raw keys the build input answers itself, the
// mouse edges and wheel, and the pointer. The scene fills it once per tick
// from the input layer; tests fill it by hand.
#pragma once

#include <array>
#include <bitset>
#include <cstdint>

#include "internal/geom/geom.h"

namespace lq::gameplay {

// Game actions by their number in the action table.
enum class GameAction : std::int64_t {
  Pause = 0,
  StartWave = 1,
  Upgrade = 4,
  Sell = 5,
  Ultimate = 6,
  UndoTower = 7,
  CycleMode = 8,
  NextTower = 9,
  PrevTower = 10,
  SelectSame = 11,
  ARIA1 = 12,
  Reprise = 16,
  TargetMode = 17,
  Confirm = 18,
  Cancel = 19,
  NavUp = 20,
  NavDown = 21,
  CoopPing = 30,
  CoopTransfer = 31,
  CoopUnison = 32,
};
inline constexpr std::size_t kGameActionCount = 37;

// H and the digit keys 1 to 8 of the main row, and whether Control is held.
struct TowerHotkeys {
  bool hero = false;
  std::array<bool, 8> digits{};
  bool ctrl = false;

  bool anyJustPressed() const {
    for (bool d : digits) {
      if (d) return true;
    }
    return hero;
  }
};

struct BuildInputFrame {
  std::bitset<kGameActionCount> pressed;    // by keyboard or controller this tick
  std::bitset<kGameActionCount> gpPressed;  // by the controller this tick
  TowerHotkeys hotkeys;
  bool f3 = false;       // just pressed
  bool tab = false;      // just pressed
  bool lockKey = false;  // L, just pressed
  bool slash = false;    // the question-mark key, just pressed
  bool leftPressed = false, rightPressed = false;
  bool leftReleased = false, rightReleased = false;
  double wheelY = 0;
  geom::Vec2 cursor;  // reference pixels
  bool virtualCursorActive = false;

  bool Pressed(GameAction a) const { return pressed[static_cast<std::size_t>(a)]; }
  bool GamepadPressed(GameAction a) const { return gpPressed[static_cast<std::size_t>(a)]; }
};

}  // namespace lq::gameplay
