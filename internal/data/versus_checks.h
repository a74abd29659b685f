// Pieces both versus rule sets share: the wrapped error form of their
// checks, the check of the authored wave list, and the byte encoding their
// fingerprints are taken over.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/error.h"

namespace lq::data {

// "<base text>: <what>", answering Is(<base text>).
base::Status invalidVersusRules(const base::Error& base, std::string_view what);

// The first flaw of the authored wave list, in the check's own words:
// "invalid authored wave 3", or "<spawnWord> spawn \"harrier\" in wave 4".
std::optional<std::string> authoredVersusWaveFlaw(std::string_view spawnWord);

// Numbers as 8 bytes little-endian; texts as their length and bytes.
class FingerprintBytes {
 public:
  void Raw(std::string_view bytes);
  void Number(std::uint64_t v);
  void Signed(std::int64_t v) { Number(static_cast<std::uint64_t>(v)); }
  void Text(std::string_view text);
  const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
  std::array<std::uint8_t, 32> SHA256() const;

 private:
  std::vector<std::uint8_t> bytes_;
};

}  // namespace lq::data
