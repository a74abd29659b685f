#include "engine/gamepad.h"

#include <type_traits>

#include "engine/internal/gamepad/gamepad.h"

namespace engine {

static_assert(std::is_same_v<GamepadID, gamepad::ID>);
namespace {

gamepad::gamepads& set() { return gamepad::theGamepads(); }

}  // namespace

void AppendGamepadIDs(std::vector<GamepadID>& ids) { set().AppendGamepadIDs(ids); }

std::string GamepadName(GamepadID id) {
  return set().with(id, [](gamepad::Gamepad* g) { return g != nullptr ? g->Name() : std::string(); });
}

bool IsGamepadButtonPressed(GamepadID id, GamepadButton button) {
  return set().with(id, [button](gamepad::Gamepad* g) { return g != nullptr && g->IsButtonPressed(button); });
}

double StandardGamepadAxisValue(GamepadID id, StandardGamepadAxis axis) {
  return set().with(id, [axis](gamepad::Gamepad* g) { return g != nullptr ? g->StandardAxisValue(axis) : 0.0; });
}

bool IsStandardGamepadButtonPressed(GamepadID id, StandardGamepadButton button) {
  return set().with(id,
                    [button](gamepad::Gamepad* g) { return g != nullptr && g->IsStandardButtonPressed(button); });
}

bool IsStandardGamepadLayoutAvailable(GamepadID id) {
  return set().with(id, [](gamepad::Gamepad* g) { return g != nullptr && g->IsStandardLayoutAvailable(); });
}

}  // namespace engine
