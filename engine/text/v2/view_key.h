// Cache keys that are looked up through a view (string_views into the
// caller's memory, so a hit allocates nothing) and stored as an owning copy.
// A view type has tie(), a tuple of its fields; a stored type has view().
#pragma once

#include <cstddef>

#include <absl/hash/hash.h>

namespace engine::text {

template <typename K>
decltype(auto) keyView(const K& k) {
  if constexpr (requires { k.view(); }) {
    return k.view();
  } else {
    return (k);
  }
}

struct viewKeyHash {
  using is_transparent = void;
  template <typename K>
  std::size_t operator()(const K& k) const {
    return absl::HashOf(keyView(k).tie());
  }
};

struct viewKeyEq {
  using is_transparent = void;
  template <typename A, typename B>
  bool operator()(const A& a, const B& b) const {
    return keyView(a).tie() == keyView(b).tie();
  }
};

}  // namespace engine::text
