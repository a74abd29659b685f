// Bindings between their saved form (names, as the profile keeps them) and
// the resolved form the per-tick state reads; capture of a new key or button
// for the controls editor; short key labels.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/gamepad.h"
#include "engine/key.h"
#include "internal/input/actions.h"
#include "internal/input/bindings/bindings.h"

namespace lq::input {

// One entry per action, from the table's defaults.
bindings::BindingData DefaultBindings();
// Adds the default of every action the map lacks or holds as null; present
// entries stay as they are, even incomplete ones. Absent data: the defaults.
bindings::BindingData MergeDefaults(std::optional<bindings::BindingData> data);
// Unknown key names are dropped; an unknown button name means no button.
std::array<ResolvedBinding, kActionCount> Resolve(const bindings::BindingData& data);

// The key that went down this tick (the lowest code when several did).
std::optional<engine::Key> ListenForKey();
// The first of buttons 0-15 that went down this tick on the pad.
std::optional<Button> ListenForButton(engine::GamepadID id);

// "Up", "Esc", "=" …; other keys by their engine name.
std::string_view KeyDisplayName(engine::Key key);

// An entry holding the keys' names and nothing else.
bindings::BindingEntry keysEntry(std::span<const engine::Key> keys);

// Exact (letter case matters) name lookups of the saved form.
std::optional<engine::Key> stringToKey(std::string_view name);
std::string keyToString(engine::Key key);
// "A" … "DRight" for buttons 0-15; empty for the centre button.
std::string buttonToString(Button button);
std::optional<Button> stringToButton(std::string_view name);

}  // namespace lq::input
