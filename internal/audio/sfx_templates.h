// The effects that play most often (tower shots, enemy deaths, the hit) are
// rendered once at start-up, in each of the 24 keys where they follow the
// key, into one arena; playing one is then a bounds check and a copy.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "base/error.h"
#include "internal/audio/sfx_render.h"

namespace lq::audio {

struct sfxPCMTemplate {
  std::int64_t offset = 0;
  std::int64_t length = 0;  // 0: no template for this key and sound
};

inline constexpr std::int64_t kKeyCount = 24;

// 0..11 major, 12..23 minor; any root is taken modulo 12.
std::int64_t keyIndex(audioreact::Key key);

class sfxTemplateBank {
 public:
  // Renders every template; "audio: invalid SFX template length" when a
  // generator's clip is not its table length.
  base::Status Prepare();
  // The sound's template for the key copied to the start of dst; none for a
  // sound without templates or a dst that is too short.
  std::optional<std::span<std::uint8_t>> CopyPrepared(std::span<std::uint8_t> dst, std::int64_t sound,
                                                      audioreact::Key key) const;
  void Clear();

  const sfxPCMTemplate& Entry(std::int64_t k, std::int64_t sound) const {
    return table_[std::size_t(k * kSoundCount + sound)];
  }
  std::size_t ArenaBytes() const { return arena_.size(); }
  std::span<const std::uint8_t> Arena() const { return arena_; }

 private:
  std::vector<sfxPCMTemplate> table_;
  std::vector<std::uint8_t> arena_;
};

}  // namespace lq::audio
