#include "internal/input/bindings.h"

#include <algorithm>
#include <array>
#include <vector>

#include "absl/container/flat_hash_map.h"
#include "engine/inpututil/inpututil.h"

namespace lq::input {

namespace {

constexpr int kNamedKeys = 122;
constexpr int kNamedButtons = 16;
constexpr std::array<std::string_view, kNamedButtons> kButtonNames{
    "A", "B", "X", "Y", "LB", "RB", "LT", "RT", "Back", "Start", "L3", "R3", "DUp", "DDown", "DLeft", "DRight"};

// Exact names of every engine key; built once on the game thread.
const absl::flat_hash_map<std::string_view, engine::Key>& keyLookup() {
  static const absl::flat_hash_map<std::string_view, engine::Key> lookup = [] {
    absl::flat_hash_map<std::string_view, engine::Key> m;
    m.reserve(128);
    for (int code = 0; code < kNamedKeys; ++code) {
      const std::string_view name = engine::KeyString(static_cast<engine::Key>(code));
      if (name.empty() || name.starts_with("Key(")) continue;
      m.emplace(name, static_cast<engine::Key>(code));
    }
    return m;
  }();
  return lookup;
}

bindings::BindingEntry defaultEntry(const ActionDef& def) {
  bindings::BindingEntry e = keysEntry(def.DefaultKeys);
  if (def.DefaultBtnValid) e.Button = buttonToString(def.DefaultButton);
  if (def.DefaultModValid) e.Modifier = buttonToString(def.DefaultModifier);
  return e;
}

ResolvedBinding defaultBinding(const ActionDef& def) {
  return {def.DefaultKeys, def.DefaultButton, def.DefaultBtnValid, def.DefaultModifier, def.DefaultModValid};
}

ResolvedBinding resolveEntry(const bindings::BindingEntry& e) {
  ResolvedBinding r;
  if (e.Keys) {
    for (const std::string& name : *e.Keys) {
      if (auto k = stringToKey(name)) r.Keys.push_back(*k);
    }
  }
  if (auto b = stringToButton(e.Button)) {
    r.Button = *b;
    r.ButtonValid = true;
  }
  if (auto m = stringToButton(e.Modifier)) {
    r.Modifier = *m;
    r.ModifierValid = true;
  }
  return r;
}

}  // namespace

bindings::BindingEntry keysEntry(std::span<const engine::Key> keys) {
  bindings::BindingEntry e;
  if (keys.empty()) return e;  // saved without a "keys" member
  e.Keys.emplace();
  for (engine::Key k : keys) e.Keys->push_back(keyToString(k));
  return e;
}

std::optional<engine::Key> stringToKey(std::string_view name) {
  const auto& m = keyLookup();
  const auto it = m.find(name);
  if (it == m.end()) return std::nullopt;
  return it->second;
}

std::string keyToString(engine::Key key) { return std::string(engine::KeyString(key)); }

std::string buttonToString(Button button) {
  return button >= 0 && button < kNamedButtons ? std::string(kButtonNames[static_cast<size_t>(button)]) : "";
}

std::optional<Button> stringToButton(std::string_view name) {
  const auto it = std::find(kButtonNames.begin(), kButtonNames.end(), name);
  if (name.empty() || it == kButtonNames.end()) return std::nullopt;
  return static_cast<Button>(it - kButtonNames.begin());
}

bindings::BindingData DefaultBindings() {
  bindings::BindingData data;
  for (const ActionDef& def : ActionDefs()) data[std::string(def.Name)] = defaultEntry(def);
  return data;
}

// A saved null entry counts as missing: older profiles may hold one, and an
// action without any binding would leave the player unable to use it.
bindings::BindingData MergeDefaults(std::optional<bindings::BindingData> data) {
  if (!data) return DefaultBindings();
  for (const ActionDef& def : ActionDefs()) {
    std::optional<bindings::BindingEntry>& slot = (*data)[std::string(def.Name)];
    if (!slot) slot = defaultEntry(def);
  }
  return std::move(*data);
}

std::array<ResolvedBinding, kActionCount> Resolve(const bindings::BindingData& data) {
  std::array<ResolvedBinding, kActionCount> out;
  for (size_t i = 0; i < kActionCount; ++i) {
    const ActionDef& def = ActionDefs()[i];
    const auto it = data.find(std::string(def.Name));
    out[i] = it == data.end() || !it->second ? defaultBinding(def) : resolveEntry(*it->second);
  }
  return out;
}

std::optional<engine::Key> ListenForKey() {
  std::vector<engine::Key> keys;
  engine::inpututil::AppendJustPressedKeys(keys);
  if (keys.empty()) return std::nullopt;
  return keys.front();
}

std::optional<Button> ListenForButton(engine::GamepadID id) {
  for (int b = 0; b < kNamedButtons; ++b) {
    if (engine::inpututil::StandardGamepadButtonPressDuration(id, static_cast<Button>(b)) == 1) {
      return static_cast<Button>(b);
    }
  }
  return std::nullopt;
}

std::string_view KeyDisplayName(engine::Key key) {
  switch (key) {
    case engine::KeyArrowDown: return "Down";
    case engine::KeyArrowLeft: return "Left";
    case engine::KeyArrowRight: return "Right";
    case engine::KeyArrowUp: return "Up";
    case engine::KeyBackspace: return "Bksp";
    case engine::KeyBracketLeft: return "[";
    case engine::KeyBracketRight: return "]";
    case engine::KeyDelete: return "Del";
    case engine::KeyEnter: return "Enter";
    case engine::KeyEqual: return "=";
    case engine::KeyEscape: return "Esc";
    case engine::KeyMinus: return "-";
    case engine::KeySpace: return "Space";
    case engine::KeyTab: return "Tab";
    default: return engine::KeyString(key);
  }
}

}  // namespace lq::input
