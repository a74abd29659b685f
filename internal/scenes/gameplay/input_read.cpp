// This tick's input as the build input reads it, taken from the named game
// actions, the engine's key and mouse edges and the controller's cursor.
#include <array>

#include "engine/input.h"
#include "engine/inpututil/inpututil.h"
#include "internal/game/scale.h"
#include "internal/input/actions.h"
#include "internal/input/gamepad.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

using engine::inpututil::IsKeyJustPressed;
using engine::inpututil::IsMouseButtonJustPressed;
using engine::inpututil::IsMouseButtonJustReleased;

constexpr std::array<engine::Key, 8> kDigitKeys = {
    engine::KeyDigit1, engine::KeyDigit2, engine::KeyDigit3, engine::KeyDigit4,
    engine::KeyDigit5, engine::KeyDigit6, engine::KeyDigit7, engine::KeyDigit8};

}  // namespace

// A press that took a card is the picker's alone: the cards cover the
// battlefield, and the digits double as tower hotkeys.
void Scene::handleBuildInput() {
  if (actions == nullptr) return;  // no input devices: a headless run takes no player input
  const BuildInputFrame& in = tickInput;
  if (state == GameState::Playing && escalation.picking && updateEscalationPicker(in)) return;
  handleInput(in);
}

void Scene::SetInput(input::Actions* actionState, input::Gamepad* pad) {
  actions = actionState;
  gamepad = pad;
}

BuildInputFrame Scene::readBuildInput() const {
  BuildInputFrame f;
  if (actions != nullptr) {
    for (std::size_t a = 0; a < kGameActionCount; ++a) {
      const auto action = static_cast<input::GameAction>(a);
      f.pressed[a] = actions->JustPressed(action);
      f.gpPressed[a] = actions->GamepadJustPressed(action);
    }
  }
  f.hotkeys.hero = IsKeyJustPressed(engine::KeyH);
  for (std::size_t i = 0; i < kDigitKeys.size(); ++i) f.hotkeys.digits[i] = IsKeyJustPressed(kDigitKeys[i]);
  f.hotkeys.ctrl = engine::IsKeyPressed(engine::KeyControl);
  f.f3 = IsKeyJustPressed(engine::KeyF3);
  f.tab = IsKeyJustPressed(engine::KeyTab);
  f.lockKey = IsKeyJustPressed(engine::KeyL);
  f.slash = IsKeyJustPressed(engine::KeySlash);
  f.leftPressed = IsMouseButtonJustPressed(engine::MouseButtonLeft);
  f.rightPressed = IsMouseButtonJustPressed(engine::MouseButtonRight);
  f.leftReleased = IsMouseButtonJustReleased(engine::MouseButtonLeft);
  f.rightReleased = IsMouseButtonJustReleased(engine::MouseButtonRight);
  f.wheelY = engine::Wheel().second;
  const auto [x, y] = game::CursorPosRef();
  f.cursor = {x, y};
  if (gamepad != nullptr && gamepad->Connected && gamepad->CursorActive) {
    f.virtualCursorActive = true;
    f.cursor = {gamepad->CursorX, gamepad->CursorY};
  }
  return f;
}

}  // namespace lq::gameplay
