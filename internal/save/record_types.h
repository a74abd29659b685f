// The containers of saved records, and how records list their members for the
// JSON reader and writer. Every map and list of a profile may be absent, which
// the file writes as null or leaves out, or present and empty, which it writes
// as {} or []; std::optional keeps the two apart. Maps are
// flat hash maps so that the progress maps can reserve room before an
// encounter and take new keys during play without allocating.
//
// Records hold everything by value, so a copy of a record is a deep copy: it
// shares no map, list or nested record with its source, keeps absent members
// absent and empty ones empty, and gives each list exactly its length.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "absl/container/flat_hash_map.h"
#include "base/json/bind.h"
#include "internal/save/inline_key.h"

namespace lq::save {

// Records list their members for the JSON reader and writer in a static
// Describe; members marked kOmitEmpty are left out of the file when empty.
using base::json::kOmitEmpty;

// Text keys are looked up by std::string_view without building a string.
struct TextKeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};
struct TextKeyEq {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const { return a == b; }
};

// Text-keyed maps (HashMap<std::string, V>) keep their keys inline
// (inline_key.h).
template <typename K, typename V>
using HashMap =
    std::conditional_t<std::is_same_v<K, std::string>, absl::flat_hash_map<InlineKey, V, TextKeyHash, TextKeyEq>,
                       absl::flat_hash_map<K, V>>;

// A map that may be absent.
template <typename K, typename V>
using Map = std::optional<HashMap<K, V>>;

// A list that may be absent.
template <typename T>
using List = std::optional<std::vector<T>>;

}  // namespace lq::save
