#include "internal/audio/sfx_mix.h"

#include <algorithm>
#include <cmath>

namespace lq::audio {
namespace {

using std::chrono::milliseconds;

constexpr std::int64_t ms(std::int64_t v) { return v * 1'000'000; }

constexpr sfxDuckSpec kNoDuck{};
constexpr sfxDuckSpec kHit{3, 0.62, 1.0, ms(25), ms(90)};
constexpr sfxDuckSpec kWave{4, 0.46, 0.82, ms(80), ms(180)};
constexpr sfxDuckSpec kAbility{6, 0.32, 0.72, ms(110), ms(240)};
constexpr sfxDuckSpec kOutcome{7, 0.20, 0.60, ms(180), ms(350)};

struct row {
  std::string_view name;
  soundMixSpec mix;
};

constexpr row shot(std::string_view name, double gain, double pan) { return {name, {0, 1, gain, pan, kNoDuck}}; }

constexpr std::array<row, 38> kRows = {{
    shot("tower_fire", 0.58, 0.12),
    {"enemy_death", {1, 2, 0.62, 0.10, kNoDuck}},
    {"impact", {2, 3, 0.66, 0.08, kHit}},
    {"wave_start", {7, 4, 0.92, 0, kWave}},
    {"wave_complete", {7, 4, 0.92, 0, kWave}},
    {"victory", {9, 7, 1.0, 0, kOutcome}},
    {"defeat", {9, 7, 1.0, 0, kOutcome}},
    {"upgrade", {4, 4, 0.82, 0, kNoDuck}},
    {"place", {3, 4, 0.78, 0, kNoDuck}},
    {"ultimate", {8, 6, 1.0, 0, kAbility}},
    {"transmission_tick", {5, 2, 0.58, 0, kNoDuck}},
    {"ui_confirm", {6, 5, 0.68, 0, kNoDuck}},
    {"ui_cancel", {6, 5, 0.68, 0, kNoDuck}},
    shot("pulse_fire", 0.58, 0.12),
    shot("beam_fire", 0.46, 0.14),
    shot("rapid_fire", 0.46, 0.14),
    shot("splash_fire", 0.68, 0.10),
    shot("slowing_fire", 0.54, 0.12),
    shot("poison_fire", 0.54, 0.12),
    shot("sniper_fire", 0.68, 0.10),
    shot("missile_fire", 0.68, 0.10),
    shot("tesla_fire", 0.68, 0.10),
    shot("gravity_fire", 0.68, 0.10),
    shot("disruptor_fire", 0.68, 0.10),
    shot("drone_fire", 0.46, 0.14),
    shot("sentinel_fire", 0.68, 0.10),
    shot("tempo_fire", 0.58, 0.12),
    shot("prism_fire", 0.58, 0.12),
    shot("nexus_fire", 0.58, 0.12),
    {"aria_da_capo", {8, 6, 1.0, 0, kAbility}},
    {"aria_dissonance", {8, 6, 1.0, 0, kAbility}},
    {"aria_fortissimo", {8, 6, 1.0, 0, kAbility}},
    {"aria_fermata", {8, 6, 1.0, 0, kAbility}},
    {"aria_sforzando", {8, 6, 1.0, 0, kAbility}},
    {"enemy_death_heavy", {1, 2, 0.78, 0.08, kNoDuck}},
    {"enemy_death_swarm", {1, 2, 0.45, 0.14, kNoDuck}},
    {"enemy_death_elite", {1, 2, 0.62, 0.10, kNoDuck}},
    {"boss_death", {10, 7, 1.0, 0, kOutcome}},
}};

constexpr std::array<std::int64_t, kCooldownClasses> kCooldownMs = {16, 34, 28, 45, 45, 20, 35, 80, 80, 250, 250};

}  // namespace

std::string_view SoundName(std::int64_t sound) {
  return sound >= 0 && sound < std::int64_t(kRows.size()) ? kRows[std::size_t(sound)].name : "unknown";
}

std::pair<soundMixSpec, bool> soundMixSpecFor(std::int64_t sound) {
  if (sound < 0 || sound >= std::int64_t(kRows.size())) return {soundMixSpec{}, false};
  return {kRows[std::size_t(sound)].mix, true};
}

std::chrono::nanoseconds cooldownOf(std::uint8_t c) {
  return std::chrono::milliseconds(kCooldownMs[std::min<std::size_t>(c, kCooldownClasses - 1)]);
}

admission chooseSFXAdmission(std::span<const voiceRank> voices, sfxPriority priority) {
  std::size_t low = 0;
  for (const voiceRank& v : voices) low += v.priority <= 2 ? 1 : 0;
  if (voices.size() < kMaxVoices) {
    if (priority <= 2 && low >= 10) return {-1, false};
    return {-1, true};
  }
  std::int64_t victim = -1;
  for (std::size_t i = 0; i < voices.size(); ++i) {
    const voiceRank& v = voices[i];
    if (v.priority >= priority) continue;
    if (victim < 0) {
      victim = std::int64_t(i);
      continue;
    }
    const voiceRank& kept = voices[std::size_t(victim)];
    if (v.priority < kept.priority || (v.priority == kept.priority && v.sequence < kept.sequence)) {
      victim = std::int64_t(i);
    }
  }
  return {victim, victim >= 0};
}

double sfxPan(std::uint64_t sequence, std::int64_t sound, double spread) {
  std::uint64_t z = sequence + std::uint64_t(sound + 1) * 0x9E3779B97F4A7C15ull;
  z ^= z >> 30;
  z *= 0xBF58476D1CE4E5B9ull;
  z ^= z >> 27;
  z *= 0x94D049BB133111EBull;
  z ^= z >> 31;
  double u = double(z >> 11) * 0x1.0p-53;
  return (2 * u - 1) * spread;
}

void applyStereoPan16(std::span<std::uint8_t> pcm, double pan) {
  if (pan == 0) return;
  pan = std::clamp(pan, -1.0, 1.0);
  double left = pan > 0 ? 1 - pan : 1, right = pan < 0 ? 1 + pan : 1;
  auto scale = [](std::uint8_t* b, double gain) {
    auto s = std::int16_t(std::uint16_t(b[0]) | std::uint16_t(b[1]) << 8);
    auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(double(s) * gain));
    b[0] = std::uint8_t(v);
    b[1] = std::uint8_t(v >> 8);
  };
  for (std::size_t i = 0; i + 4 <= pcm.size(); i += 4) {
    scale(pcm.data() + i, left);
    scale(pcm.data() + i + 2, right);
  }
}

bool sfxMixState::cooldownAllows(const soundMixSpec& mix, sfxClock::time_point now) const {
  const auto& last = lastPlayed[mix.cooldownClass];
  return !last || now - *last >= cooldownOf(mix.cooldownClass);
}

bool sfxMixState::triggerDuck(const sfxDuckSpec& duck) {
  if (duck.priority < 0) return false;
  if (duckPriority > duck.priority) return false;
  bool rose = duck.priority > duckPriority;
  if (rose) {
    duckPriority = duck.priority;
    duckHold = duck.hold;
    duckRelease = duck.release;
  } else {
    duckHold = std::max(duckHold, duck.hold);
    duckRelease = std::max(duckRelease, duck.release);
  }
  double fg = std::min(foregroundGain, duck.foregroundGain), mg = std::min(musicGain, duck.musicGain);
  bool fell = fg < foregroundGain || mg < musicGain;
  foregroundGain = fg;
  musicGain = mg;
  return rose || fell;
}

bool sfxMixState::updateDuck(std::int64_t dt) {
  if (duckPriority == -1 || dt <= 0) return false;
  const double fg0 = foregroundGain, mg0 = musicGain;
  if (duckHold > 0) {
    if (dt > duckHold) {
      dt -= duckHold;
      duckHold = 0;
    } else {
      duckHold -= dt;
      return false;
    }
  }
  if (duckRelease <= 0) {
    foregroundGain = musicGain = 1.0;
  } else {
    double step = (double(dt) / 1e9) / (double(duckRelease) / 1e9);
    foregroundGain = std::min(1.0, foregroundGain + step);
    musicGain = std::min(1.0, musicGain + step);
  }
  if (foregroundGain >= 1.0 && musicGain >= 1.0) {
    foregroundGain = musicGain = 1.0;
    duckPriority = -1;
    duckHold = duckRelease = 0;
  }
  return foregroundGain != fg0 || musicGain != mg0;
}

}  // namespace lq::audio
