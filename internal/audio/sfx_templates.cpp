#include "internal/audio/sfx_templates.h"

#include <algorithm>
#include <cstring>

namespace lq::audio {
namespace {

bool keyIndependent(std::int64_t s) { return s == 0 || s == 1 || s == 2 || s == 16; }

bool perKey(std::int64_t s) { return s == 13 || s == 14 || s == 15 || (s >= 17 && s <= 28) || (s >= 34 && s <= 36); }

// Which sounds key index k holds: the key-independent ones only at 0.
bool templated(std::int64_t k, std::int64_t s) { return perKey(s) || (k == 0 && keyIndependent(s)); }

}  // namespace

std::int64_t keyIndex(audioreact::Key key) { return ((key.Root % 12) + 12) % 12 + (key.Minor ? 12 : 0); }

base::Status sfxTemplateBank::Prepare() {
  std::int64_t total = 0;
  for (std::int64_t k = 0; k < kKeyCount; ++k) {
    for (std::int64_t s = 0; s < kSoundCount; ++s) {
      if (templated(k, s)) total += sfxPCMByteLength(s);
    }
  }
  table_.assign(std::size_t(kKeyCount * kSoundCount), sfxPCMTemplate{});
  arena_.assign(std::size_t(total), 0);
  std::vector<std::uint8_t> scratch(static_cast<std::size_t>(kSFXMaxBytes));
  std::int64_t cursor = 0;
  for (std::int64_t k = 0; k < kKeyCount; ++k) {
    audioreact::Key key{.Root = k % 12, .Minor = k >= 12};
    for (std::int64_t s = 0; s < kSoundCount; ++s) {
      if (!templated(k, s)) continue;
      std::optional<PCM> pcm = renderSoundPCMInto(scratch, s, key);
      auto length = std::int64_t(pcm->size());
      if (length != sfxPCMByteLength(s) || length > kSFXMaxBytes)
        return base::Fail("audio: invalid SFX template length");
      table_[std::size_t(k * kSoundCount + s)] = {cursor, length};
      std::memcpy(arena_.data() + cursor, pcm->bytes.data(), std::size_t(length));
      cursor += length;
    }
  }
  return {};
}

std::optional<std::span<std::uint8_t>> sfxTemplateBank::CopyPrepared(std::span<std::uint8_t> dst, std::int64_t sound,
                                                                     audioreact::Key key) const {
  if (sound < 0 || sound >= kSoundCount) return std::nullopt;
  if (sound == std::int64_t(SoundType::BossDeath)) sound = std::int64_t(SoundType::EnemyDeathHeavy);
  std::int64_t k = keyIndependent(sound) ? 0 : keyIndex(key);
  std::size_t at = std::size_t(k * kSoundCount + sound);
  if (at >= table_.size()) return std::nullopt;
  const sfxPCMTemplate& e = table_[at];
  if (e.length <= 0 || std::int64_t(dst.size()) < e.length || e.offset < 0 ||
      e.offset + e.length > std::int64_t(arena_.size())) {
    return std::nullopt;
  }
  std::memcpy(dst.data(), arena_.data() + e.offset, std::size_t(e.length));
  return dst.first(std::size_t(e.length));
}

void sfxTemplateBank::Clear() {
  table_ = {};
  arena_ = {};
}

}  // namespace lq::audio
