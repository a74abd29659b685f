#include "internal/data/versus_checks.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include "base/quote.h"
#include "internal/data/versus.h"

namespace lq::data {

base::Status invalidVersusRules(const base::Error& base, std::string_view what) {
  // The base error carries the message so Is() finds it; the check's words
  // follow it in the text.
  return std::unexpected(base::Error(base.Message(), base::Error(std::string(what))));
}

std::optional<std::string> authoredVersusWaveFlaw(std::string_view spawnWord) {
  const std::vector<WaveDef> waves = GetVersusWaves();
  for (std::size_t i = 0; i < waves.size(); ++i) {
    const WaveDef& wave = waves[i];
    if (wave.Number != static_cast<std::int64_t>(i) + 1 || wave.Spawns.empty()) {
      return fmt::format("invalid authored wave {}", i + 1);
    }
    for (const WaveSpawn& s : wave.Spawns) {
      if (!IsVersusEnemySupported(s.EnemyID) || s.Count < 1 || !(s.Delay > 0) || s.StartAt < 0) {
        return fmt::format("{} spawn {} in wave {}", spawnWord, base::Quote(s.EnemyID), wave.Number);
      }
    }
  }
  return std::nullopt;
}

void FingerprintBytes::Raw(std::string_view bytes) { bytes_.insert(bytes_.end(), bytes.begin(), bytes.end()); }

void FingerprintBytes::Number(std::uint64_t v) {
  for (int i = 0; i < 8; ++i) bytes_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

void FingerprintBytes::Text(std::string_view text) {
  Number(text.size());
  Raw(text);
}

std::array<std::uint8_t, 32> FingerprintBytes::SHA256() const {
  std::array<std::uint8_t, 32> digest{};
  ::SHA256(bytes_.data(), bytes_.size(), digest.data());
  return digest;
}

}  // namespace lq::data
