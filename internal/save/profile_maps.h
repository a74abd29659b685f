// Reading and writing the profile's maps by the record rules that recur in
// the progression areas: an absent map or entry reads as zero or false; a set
// counts a key as marked only while its value is true; a best value is
// replaced only by a strictly greater one. Text keys are looked up as views.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "internal/save/record_types.h"

namespace lq::save {

// The key a lookup of M uses: a view for text keys.
template <class M, class Key>
decltype(auto) lookupKey(const Key& key) {
  if constexpr (std::is_same_v<typename M::key_type, InlineKey>) {
    return std::string_view(key);
  } else {
    return static_cast<typename M::key_type>(key);
  }
}

// The entry's value, or the value type's zero when the map or entry is absent.
template <class M, class Key>
typename M::mapped_type valueAt(const std::optional<M>& map, const Key& key) {
  if (!map) return {};
  auto it = map->find(lookupKey<M>(key));
  return it == map->end() ? typename M::mapped_type{} : it->second;
}

// Whether the set holds key as true.
template <class M, class Key>
bool isMarked(const std::optional<M>& set, const Key& key) {
  static_assert(std::is_same_v<typename M::mapped_type, bool>);
  return valueAt(set, key);
}

// The entry of key, created with the value type's zero when absent; the map
// is created when absent.
template <class M, class Key>
typename M::mapped_type& entryLocked(std::optional<M>& map, const Key& key) {
  if (!map) map.emplace();
  auto it = map->find(lookupKey<M>(key));
  if (it == map->end()) it = map->try_emplace(typename M::key_type(key)).first;
  return it->second;
}

// Marks key true, creating the set when absent; false when it was marked
// already, in which case nothing changed.
template <class M, class Key>
bool markLocked(std::optional<M>& set, const Key& key) {
  if (isMarked(set, key)) return false;
  entryLocked(set, key) = true;
  return true;
}

// Stores value when it is strictly greater than the entry (an absent entry
// counts as 0), creating the map when absent; answers whether it stored.
template <class M, class Key>
bool raiseLocked(std::optional<M>& map, const Key& key, std::int64_t value) {
  if (valueAt(map, key) >= value) return false;
  entryLocked(map, key) = value;
  return true;
}

}  // namespace lq::save
