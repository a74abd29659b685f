// The 37 named game actions every screen asks for instead of raw keys and
// buttons, and the per-tick state that says which of them went down or are
// held. The application owns one Actions and updates it once per tick, right
// after the gamepad; scenes only read it.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gamepad.h"
#include "engine/key.h"
#include "internal/input/bindings/bindings.h"
#include "internal/input/prompts.h"

namespace lq::input {

class Gamepad;

enum GameAction : int {
  ActionPause = 0,
  ActionStartWave,
  ActionSpeedUp,
  ActionSpeedDown,
  ActionUpgrade,
  ActionSell,
  ActionUltimate,
  ActionUndoTower,
  ActionCycleMode,
  ActionNextTower,
  ActionPrevTower,
  ActionSelectSame,
  ActionAria1,
  ActionAria2,
  ActionAria3,
  ActionAria4,
  ActionReprise,
  ActionTargetMode,
  ActionConfirm,
  ActionCancel,
  ActionNavUp,
  ActionNavDown,
  ActionNavLeft,
  ActionNavRight,
  ActionTabNext,
  ActionTabPrev,
  ActionSubtabNext,
  ActionSubtabPrev,
  ActionOpponentPeek,
  ActionToggleSplitView,
  ActionCoopPing,
  ActionCoopTransfer,
  ActionCoopUnison,
  ActionVersusRush,
  ActionVersusFermata,
  ActionToggleOpponentPip,
  ActionCoopRoutes,
};
inline constexpr int kActionCount = 37;

// Groups for the controls editor; no effect on the per-tick state.
enum ActionCategory : int { CategoryGameplay = 0, CategoryNavigation = 1 };

using Button = engine::StandardGamepadButton;

struct ActionDef {
  std::string_view Name;  // the action's key in saved bindings
  std::string_view Display;
  ActionCategory Category = CategoryGameplay;
  std::vector<engine::Key> DefaultKeys;
  Button DefaultButton = engine::StandardGamepadButtonRightBottom;
  bool DefaultBtnValid = false;
  // A default modifier makes the default a chord: modifier held, button pressed.
  Button DefaultModifier = engine::StandardGamepadButtonRightBottom;
  bool DefaultModValid = false;
};

// The fixed table, indexed by action.
const std::array<ActionDef, kActionCount>& ActionDefs();
// The row of an action; an empty row (empty Name) outside the table.
const ActionDef& GetActionDef(GameAction action);
std::vector<GameAction> ActionsForCategory(ActionCategory category);

// The effective binding of one action. Button and modifier make a chord; a
// modifier without a button is ignored.
struct ResolvedBinding {
  std::vector<engine::Key> Keys;
  engine::StandardGamepadButton Button = engine::StandardGamepadButtonRightBottom;
  bool ButtonValid = false;
  engine::StandardGamepadButton Modifier = engine::StandardGamepadButtonRightBottom;
  bool ModifierValid = false;
};

// What one tick's update asks about the keyboard and the pad in charge.
class tickInput {
 public:
  virtual ~tickInput() = default;
  virtual bool keyJustPressed(engine::Key key) const = 0;
  virtual bool keyPressed(engine::Key key) const = 0;
  virtual bool buttonJustPressed(Button button) const = 0;
  virtual bool buttonPressed(Button button) const = 0;
};

class Actions {
 public:
  // Starts with the default bindings. The gamepad may be absent.
  explicit Actions(Gamepad* gamepad);

  // Recomputes every flag from the keyboard and, when the pad is in charge,
  // from the pad. Allocates nothing.
  void Update();
  // The same from the given queries (gamepadActive false: no pad flags).
  void updateFrom(const tickInput& in, bool gamepadActive);

  // False for anything outside the table.
  bool JustPressed(GameAction action) const;
  bool Held(GameAction action) const;
  bool KeyJustPressed(GameAction action) const;
  bool GamepadJustPressed(GameAction action) const;
  bool KeyHeld(GameAction action) const;
  bool GamepadHeld(GameAction action) const;

  // Saved bindings completed with the defaults of missing actions.
  void LoadBindings(std::optional<bindings::BindingData> data);
  void ResetToDefaults();
  // The map the bindings were resolved from, for storing in the profile.
  const bindings::BindingData& GetBindingData() const { return data_; }
  // Rebinds one action as a plain binding (no modifier); keys may be empty.
  void SetBinding(GameAction action, std::span<const engine::Key> keys, Button button, bool hasButton);
  // The empty record outside the table.
  const ResolvedBinding& GetResolvedBinding(GameAction action) const;
  // Key labels joined with "/", e.g. "Enter/Space"; empty without keys.
  std::string ActionKeyLabel(GameAction action) const;
  // "B", or "LB + B" for a chord; empty without a button.
  std::string ActionButtonLabel(GameAction action, ControllerFamily family) const;

 private:
  void resolve();

  Gamepad* gamepad_;
  std::array<ResolvedBinding, kActionCount> bindings_;
  bindings::BindingData data_;
  std::array<bool, kActionCount> keyPressed_{}, gpPressed_{}, keyHeld_{}, gpHeld_{};
};

}  // namespace lq::input
