// The sound effects' PCM: 48 kHz stereo signed 16-bit little-endian, both
// channels equal at synthesis. Every effect is synthesised here; a render
// runs one generator for one key into a caller's buffer, under one lock that
// also guards the generators' noise seeds.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "internal/audio/sound_type.h"
#include "internal/audioreact/key.h"

namespace lq::audio {

inline constexpr std::int64_t kSFXSampleRate = 48000;
// The longest effect ("victory", 0.8 s): the size of every voice buffer.
inline constexpr std::int64_t kSFXMaxBytes = 153600;
inline constexpr std::int64_t kSoundCount = 38;

// Byte length of a sound's clip; 0 outside 0..37.
std::int64_t sfxPCMByteLength(std::int64_t sound);

// A rendered clip: a view of the caller's buffer when it was long enough,
// else bytes of its own.
struct PCM {
  std::span<std::uint8_t> bytes;
  std::vector<std::uint8_t> own;
  std::size_t size() const { return bytes.size(); }
};

// Synthesises one sound in a key, into dst when it has room. None outside
// 0..37.
std::optional<PCM> renderSoundPCMInto(std::span<std::uint8_t> dst, std::int64_t sound, audioreact::Key key);

// The noise seeds the poison shot and the transmission tick keep between
// renders (each render advances its own by 7,919).
std::uint32_t PoisonNoiseSeed();
std::uint32_t TransmissionTickSeed();

}  // namespace lq::audio
