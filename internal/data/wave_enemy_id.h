// The enemy identifier of a spawn group, kept inside the group itself. Waves
// are generated and copied during play, and an identifier on the heap would
// make every such copy allocate; procedural bosses have the longest names
// ("rogue_<wave>_<seed>"), at most 47 bytes for two 64-bit numbers.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

namespace lq::data {

// The longest enemy identifier a spawn group holds. Profile text keys of
// codex marks use the same room.
inline constexpr std::size_t kInlineIDCapacity = 47;

class WaveEnemyID {
 public:
  WaveEnemyID() = default;
  // A longer identifier is a broken generator: it stops the program with a
  // message naming the identifier.
  WaveEnemyID(std::string_view id);  // NOLINT: implicit, an identifier is an identifier
  WaveEnemyID(const char* id) : WaveEnemyID(std::string_view(id)) {}
  WaveEnemyID(const std::string& id) : WaveEnemyID(std::string_view(id)) {}

  std::string_view view() const { return {bytes_.data(), size_}; }
  operator std::string_view() const { return view(); }
  std::string str() const { return std::string(view()); }
  bool empty() const { return size_ == 0; }
  std::size_t size() const { return size_; }

  friend bool operator==(const WaveEnemyID& a, const WaveEnemyID& b) { return a.view() == b.view(); }
  friend bool operator==(const WaveEnemyID& a, std::string_view b) { return a.view() == b; }
  friend bool operator==(const WaveEnemyID& a, const char* b) { return a.view() == b; }
  friend bool operator==(const WaveEnemyID& a, const std::string& b) { return a.view() == b; }

 private:
  std::array<char, kInlineIDCapacity> bytes_{};
  std::uint8_t size_ = 0;
};

std::ostream& operator<<(std::ostream& out, const WaveEnemyID& id);

}  // namespace lq::data
