// The rules that decide whether a sound effect is heard and how loud: each
// sound's mix row, the cooldown of its class, admission over 16 voices with
// priority eviction, a small pan fixed by (start number, sound), and the duck
// that important sounds put on quieter effects and on the music.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace lq::audio {

using sfxPriority = std::int8_t;
using sfxClock = std::chrono::steady_clock;

inline constexpr std::size_t kMaxVoices = 16;
inline constexpr std::size_t kCooldownClasses = 11;
// Every voice's volume carries this master scale.
inline constexpr double kEffectMasterScale = 0.3;

struct sfxDuckSpec {
  sfxPriority priority = 0;
  double foregroundGain = 0;
  double musicGain = 0;
  std::int64_t hold = 0;     // ns
  std::int64_t release = 0;  // ns
};

struct soundMixSpec {
  std::uint8_t cooldownClass = 0;
  sfxPriority priority = 0;
  double gain = 0;
  double panSpread = 0;
  sfxDuckSpec duck;
};

// The name of a sound ("tower_fire" …), "unknown" outside 0..37.
std::string_view SoundName(std::int64_t sound);
// The mix row of a sound; false outside 0..37.
std::pair<soundMixSpec, bool> soundMixSpecFor(std::int64_t sound);
// Least time between two started sounds of a class.
std::chrono::nanoseconds cooldownOf(std::uint8_t cooldownClass);

// What admission needs of a playing voice.
struct voiceRank {
  sfxPriority priority = 0;
  std::uint64_t sequence = 0;
};

// victim -1 with admitted true: a free place; with false: refused.
struct admission {
  std::int64_t victim = -1;
  bool admitted = false;
};
admission chooseSFXAdmission(std::span<const voiceRank> voices, sfxPriority priority);

// The pan of the start number's sound: in [−spread, spread).
double sfxPan(std::uint64_t sequence, std::int64_t sound, double spread);
// Pans 16-bit stereo PCM in place; a pan of exactly 0 changes nothing.
void applyStereoPan16(std::span<std::uint8_t> pcm, double pan);

struct sfxMixState {
  std::array<std::optional<sfxClock::time_point>, kCooldownClasses> lastPlayed{};
  std::uint64_t sequence = 0;
  sfxPriority duckPriority = -1;
  double foregroundGain = 1.0;
  double musicGain = 1.0;
  std::int64_t duckHold = 0;
  std::int64_t duckRelease = 0;

  bool cooldownAllows(const soundMixSpec& mix, sfxClock::time_point now) const;
  // True when the gains or the priority changed and volumes must be applied.
  bool triggerDuck(const sfxDuckSpec& duck);
  bool updateDuck(std::int64_t dtNanos);
};

}  // namespace lq::audio
