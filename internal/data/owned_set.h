// The profile keeps its purchases (star upgrades, mastery perks) as a map from
// identifier to a flag, where only a true flag counts as owned. The folding
// rules read such maps through these two helpers, whatever the map's type,
// and accept a map the profile never wrote (an empty optional).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lq::data {

// Whether the set owns `id`: present with the value true.
template <class Owned>
bool IsOwned(const Owned& owned, std::string_view id) {
  if constexpr (requires { owned.has_value(); *owned; }) {
    return owned.has_value() && IsOwned(*owned, id);
  } else {
    auto it = [&] {
      if constexpr (requires { owned.find(id); }) {
        return owned.find(id);
      } else {
        return owned.find(std::string(id));
      }
    }();
    return it != owned.end() && it->second;
  }
}

// Calls fn(id) for every owned identifier, in the set's own iteration order.
template <class Owned, class Fn>
void ForEachOwned(const Owned& owned, Fn&& fn) {
  if constexpr (requires { owned.has_value(); *owned; }) {
    if (owned.has_value()) ForEachOwned(*owned, fn);
  } else {
    for (const auto& [id, on] : owned) {
      if (on) fn(std::string_view(id));
    }
  }
}

}  // namespace lq::data
