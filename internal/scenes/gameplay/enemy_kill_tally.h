// Kills and breaches by enemy kind for the end statistics, in fixed room so
// counting one in the middle of a tick never allocates. Kinds are views of
// the catalogue's identifiers, which outlive every encounter.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

namespace lq::gameplay {

class KindTally {
 public:
  static constexpr std::size_t kKinds = 128;
  using Entry = std::pair<std::string_view, std::int64_t>;

  // Adds one for id; a kind beyond the room is not counted.
  void Count(std::string_view id) {
    for (std::size_t i = 0; i < count; ++i) {
      if (entries[i].first == id) {
        ++entries[i].second;
        return;
      }
    }
    if (count < kKinds) entries[count++] = {id, 1};
  }
  std::int64_t Of(std::string_view id) const {
    for (std::size_t i = 0; i < count; ++i) {
      if (entries[i].first == id) return entries[i].second;
    }
    return 0;
  }
  std::span<const Entry> Entries() const { return {entries.data(), count}; }
  void Clear() { count = 0; }

 private:
  std::array<Entry, kKinds> entries{};
  std::size_t count = 0;
};

}  // namespace lq::gameplay
