// The text key of the profile's maps. Keys up to the room of an enemy
// identifier (data::kInlineIDCapacity, which holds the longest generated boss
// "rogue_<wave>_<seed>") are kept inside the key, so marking a new enemy,
// synergy, transmission or achievement in a map that has room allocates
// nothing during play. A longer key, which only a file can bring, is kept on
// the heap and written back unchanged.
#pragma once

#include <fmt/format.h>

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "internal/data/wave_enemy_id.h"

namespace lq::save {

class InlineKey {
 public:
  static constexpr std::size_t kInline = data::kInlineIDCapacity;

  InlineKey() = default;
  InlineKey(std::string_view text);  // NOLINT: implicit, a key is its text
  InlineKey(const char* text) : InlineKey(std::string_view(text)) {}
  InlineKey(const std::string& text) : InlineKey(std::string_view(text)) {}
  InlineKey(const InlineKey& other) : InlineKey(other.view()) {}
  InlineKey(InlineKey&& other) noexcept;
  InlineKey& operator=(const InlineKey& other);
  InlineKey& operator=(InlineKey&& other) noexcept;
  ~InlineKey() { delete[] heap_; }

  std::string_view view() const { return {heap_ != nullptr ? heap_ : inline_.data(), size_}; }
  operator std::string_view() const { return view(); }
  explicit operator std::string() const { return std::string(view()); }
  std::string str() const { return std::string(view()); }
  const char* data() const { return view().data(); }
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  friend bool operator==(const InlineKey& a, const InlineKey& b) { return a.view() == b.view(); }
  friend bool operator==(const InlineKey& a, std::string_view b) { return a.view() == b; }
  friend bool operator==(const InlineKey& a, const char* b) { return a.view() == b; }
  friend bool operator==(const InlineKey& a, const std::string& b) { return a.view() == b; }
  friend std::strong_ordering operator<=>(const InlineKey& a, const InlineKey& b) { return a.view() <=> b.view(); }

 private:
  void assign(std::string_view text);

  std::size_t size_ = 0;
  char* heap_ = nullptr;  // only for a key longer than the inline room
  std::array<char, kInline> inline_{};
};

std::ostream& operator<<(std::ostream& out, const InlineKey& key);

}  // namespace lq::save

template <>
struct fmt::formatter<lq::save::InlineKey> : fmt::formatter<std::string_view> {
  auto format(const lq::save::InlineKey& key, fmt::format_context& ctx) const {
    return fmt::formatter<std::string_view>::format(key.view(), ctx);
  }
};
