// The player's own control bindings in their saved form, as the profile
// keeps them: per action name, the keyboard keys and gamepad buttons chosen.
// An action without an entry keeps its default binding.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "base/json/bind.h"

namespace lq::bindings {

// The saved binding of one action.
struct BindingEntry {
  // Engine key names, in the order bound; absent when none are stored.
  std::optional<std::vector<std::string>> Keys;
  // A gamepad button name ("A", "LB", "DUp", ...), empty for none.
  std::string Button;
  // A second button that must be held with Button, empty for none.
  std::string Modifier;

  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("keys", self.Keys, base::json::kOmitEmpty);
    f("button", self.Button, base::json::kOmitEmpty);
    f("modifier", self.Modifier, base::json::kOmitEmpty);
  }

  friend bool operator==(const BindingEntry&, const BindingEntry&) = default;
};

// Action name to its binding; an entry may hold no binding at all.
using BindingData = std::map<std::string, std::optional<BindingEntry>>;

}  // namespace lq::bindings
