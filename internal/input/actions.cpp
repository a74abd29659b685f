#include "internal/input/actions.h"

#include <array>

#include "engine/inpututil/inpututil.h"
#include "engine/input.h"
#include "internal/input/bindings.h"
#include "internal/input/gamepad.h"

namespace lq::input {

namespace {

constexpr int kButtonSlots = 17;

bool validButtonIndex(Button b) { return b >= 0 && b < kButtonSlots; }

bool inTable(GameAction a) { return a >= 0 && a < kActionCount; }

// The keyboard from the engine's tick snapshot and the pad in charge.
class engineTickInput final : public tickInput {
 public:
  explicit engineTickInput(const Gamepad* pad) : pad_(pad) {}
  bool keyJustPressed(engine::Key key) const override { return engine::inpututil::IsKeyJustPressed(key); }
  bool keyPressed(engine::Key key) const override { return engine::IsKeyPressed(key); }
  bool buttonJustPressed(Button b) const override { return pad_ && pad_->IsButtonJustPressed(b); }
  bool buttonPressed(Button b) const override { return pad_ && pad_->IsButtonPressed(b); }

 private:
  const Gamepad* pad_;
};

}  // namespace

Actions::Actions(Gamepad* gamepad) : gamepad_(gamepad) { ResetToDefaults(); }

void Actions::Update() {
  // A pad counts only once it was used more recently than mouse and keys.
  const bool active = gamepad_ && gamepad_->Connected && gamepad_->CursorActive;
  updateFrom(engineTickInput(active ? gamepad_ : nullptr), active);
}

void Actions::updateFrom(const tickInput& in, bool gamepadActive) {
  std::array<bool, kButtonSlots> pressConsumed{}, holdConsumed{};
  const auto mark = [](std::array<bool, kButtonSlots>& set, Button b) {
    if (validButtonIndex(b)) set[static_cast<size_t>(b)] = true;
  };
  const auto consumed = [](const std::array<bool, kButtonSlots>& set, Button b) {
    return validButtonIndex(b) && set[static_cast<size_t>(b)];
  };
  // Chords first, so that a chord hides its two buttons from the plain
  // bindings of the same tick.
  for (size_t i = 0; i < kActionCount; ++i) {
    const ResolvedBinding& r = bindings_[i];
    keyPressed_[i] = keyHeld_[i] = false;
    for (engine::Key k : r.Keys) {
      if (!keyPressed_[i] && in.keyJustPressed(k)) keyPressed_[i] = true;
      if (!keyHeld_[i] && in.keyPressed(k)) keyHeld_[i] = true;
      if (keyPressed_[i] && keyHeld_[i]) break;
    }
    gpPressed_[i] = gpHeld_[i] = false;
    if (!gamepadActive || !r.ButtonValid || !r.ModifierValid || !in.buttonPressed(r.Modifier)) continue;
    if (in.buttonPressed(r.Button)) {
      gpHeld_[i] = true;
      mark(holdConsumed, r.Button);
      mark(holdConsumed, r.Modifier);
    }
    if (in.buttonJustPressed(r.Button)) {
      gpPressed_[i] = true;
      mark(pressConsumed, r.Button);
      mark(pressConsumed, r.Modifier);
    }
  }
  if (!gamepadActive) return;
  for (size_t i = 0; i < kActionCount; ++i) {
    const ResolvedBinding& r = bindings_[i];
    if (!r.ButtonValid || r.ModifierValid) continue;
    gpPressed_[i] = !consumed(pressConsumed, r.Button) && in.buttonJustPressed(r.Button);
    gpHeld_[i] = !consumed(holdConsumed, r.Button) && in.buttonPressed(r.Button);
  }
}

bool Actions::JustPressed(GameAction a) const { return KeyJustPressed(a) || GamepadJustPressed(a); }
bool Actions::Held(GameAction a) const { return KeyHeld(a) || GamepadHeld(a); }
bool Actions::KeyJustPressed(GameAction a) const { return inTable(a) && keyPressed_[static_cast<size_t>(a)]; }
bool Actions::GamepadJustPressed(GameAction a) const { return inTable(a) && gpPressed_[static_cast<size_t>(a)]; }
bool Actions::KeyHeld(GameAction a) const { return inTable(a) && keyHeld_[static_cast<size_t>(a)]; }
bool Actions::GamepadHeld(GameAction a) const { return inTable(a) && gpHeld_[static_cast<size_t>(a)]; }

void Actions::LoadBindings(std::optional<bindings::BindingData> data) {
  data_ = MergeDefaults(std::move(data));
  resolve();
}

void Actions::ResetToDefaults() {
  data_ = DefaultBindings();
  resolve();
}

void Actions::SetBinding(GameAction action, std::span<const engine::Key> keys, Button button, bool hasButton) {
  const ActionDef& def = GetActionDef(action);
  if (def.Name.empty()) return;
  bindings::BindingEntry e = keysEntry(keys);
  if (hasButton) e.Button = buttonToString(button);
  data_[std::string(def.Name)] = std::move(e);
  resolve();
}

const ResolvedBinding& Actions::GetResolvedBinding(GameAction action) const {
  static const ResolvedBinding empty;
  return inTable(action) ? bindings_[static_cast<size_t>(action)] : empty;
}

std::string Actions::ActionKeyLabel(GameAction action) const {
  std::string out;
  for (engine::Key k : GetResolvedBinding(action).Keys) {
    if (!out.empty()) out += '/';
    out += KeyDisplayName(k);
  }
  return out;
}

std::string Actions::ActionButtonLabel(GameAction action, ControllerFamily family) const {
  const ResolvedBinding& r = GetResolvedBinding(action);
  if (!r.ButtonValid) return {};
  std::string out;
  if (r.ModifierValid) {
    out += ButtonFamilyLabel(r.Modifier, family);
    out += " + ";
  }
  out += ButtonFamilyLabel(r.Button, family);
  return out;
}

void Actions::resolve() { bindings_ = Resolve(data_); }

}  // namespace lq::input
