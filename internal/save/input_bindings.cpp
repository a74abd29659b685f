// The player's own input bindings as the profile keeps them. Both directions
// copy, so neither side can change the other's bindings later.
#include "internal/save/manager.h"

namespace lq::save {
namespace {

// A copy of saved bindings that shares nothing with them; a key list without
// keys is copied as no list at all.
std::optional<bindings::BindingData> copyBindings(const std::optional<bindings::BindingData>& from) {
  if (!from) return std::nullopt;
  bindings::BindingData out;
  for (const auto& [action, entry] : *from) {
    std::optional<bindings::BindingEntry>& copy = out[action];
    if (!entry) continue;
    copy.emplace();
    copy->Button = entry->Button;
    copy->Modifier = entry->Modifier;
    if (entry->Keys && !entry->Keys->empty()) copy->Keys = *entry->Keys;
  }
  return out;
}

}  // namespace

std::optional<bindings::BindingData> Manager::GetInputBindings() const {
  return ReadProfile([](const PlayerData& d) { return copyBindings(d.InputBindings); });
}

void Manager::SetInputBindings(const std::optional<bindings::BindingData>& bindings) {
  std::optional<bindings::BindingData> copy = copyBindings(bindings);
  UpdateProfile([&](PlayerData& d) {
    d.InputBindings = std::move(copy);
    return true;
  });
}

}  // namespace lq::save
