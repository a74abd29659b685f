// The computer opponent's levels in versus play.
#pragma once

#include <cstdint>
#include <string_view>

namespace lq::data {

// 1 "Easy" to 5 "Impossible"; 0 means no bot (a human opponent).
struct VersusBotDifficulty {
  std::uint8_t value = 0;

  bool Valid() const { return value >= 1 && value <= 5; }
  std::string_view String() const;
  std::string_view Description() const;
  friend bool operator==(VersusBotDifficulty, VersusBotDifficulty) = default;
};

}  // namespace lq::data
