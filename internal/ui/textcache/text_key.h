// Keys of the text caches: a text with a few integers (a face, a size in
// half pixels, a width, a scale). A stored key owns its text; lookups use a
// view over the caller's text, so looking up allocates nothing.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include <absl/container/flat_hash_map.h>
#include <absl/hash/hash.h>

namespace lq::textcache {

template <size_t N>
struct TextKeyView {
  std::string_view text;
  std::array<int64_t, N> nums{};
};

template <size_t N>
struct TextKey {
  std::string text;
  std::array<int64_t, N> nums{};

  explicit TextKey(TextKeyView<N> v) : text(v.text), nums(v.nums) {}
  TextKeyView<N> view() const { return {text, nums}; }
};

template <size_t N>
struct TextKeyHash {
  using is_transparent = void;
  size_t operator()(const TextKeyView<N>& k) const { return absl::HashOf(k.text, k.nums); }
  size_t operator()(const TextKey<N>& k) const { return (*this)(k.view()); }
};

template <size_t N>
struct TextKeyEq {
  using is_transparent = void;
  static TextKeyView<N> v(const TextKeyView<N>& k) { return k; }
  static TextKeyView<N> v(const TextKey<N>& k) { return k.view(); }
  template <typename A, typename B>
  bool operator()(const A& a, const B& b) const {
    return v(a).text == v(b).text && v(a).nums == v(b).nums;
  }
};

template <size_t N, typename V>
using TextKeyMap = absl::flat_hash_map<TextKey<N>, V, TextKeyHash<N>, TextKeyEq<N>>;

}  // namespace lq::textcache
