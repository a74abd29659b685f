#include "internal/audio/sfx_render.h"

#include <sleef.h>

#include <array>
#include <mutex>
#include <random>

#include "internal/audio/sfx_synth.h"

namespace lq::audio {
namespace {

// Byte lengths by sound value.
constexpr std::array<std::int64_t, kSoundCount> kByteLengths = {
    15360, 28800, 9600,  57600, 76800, 153600, 115200, 38400, 19200, 115200, 9600,  19200, 23040,
    15360, 23040, 5760,  28800, 19200, 15360,  38400,  28800, 15360, 30720,  19200, 19200, 23040,
    11520, 23040, 19200, 48000, 38400, 57600,  48000,  34560, 48000, 11520,  34560, 48000,
};

std::mutex& renderLock() {
  static std::mutex* m = new std::mutex;
  return *m;
}

PCM renderSoundPCM(std::int64_t sound) {
  using namespace synth;
  switch (static_cast<SoundType>(sound)) {
    case SoundType::TowerFire:
      return laser(0.08, 800, 400);
    case SoundType::EnemyDeath:
      return explosion(0.15);
    case SoundType::Impact:
      return impact(0.05);
    case SoundType::WaveStart:
      return waveStart(0.3);
    case SoundType::WaveComplete:
      return waveComplete(0.4);
    case SoundType::Victory:
      return victory(0.8);
    case SoundType::Defeat:
      return defeat(0.6);
    case SoundType::Upgrade:
      return upgrade(0.2);
    case SoundType::Place:
      return place(0.1);
    case SoundType::Ultimate:
      return waveStart(0.6);
    case SoundType::TransmissionTick:
      return transmissionTick();
    case SoundType::UIConfirm:
      return uiConfirm();
    case SoundType::UICancel:
      return uiCancel();
    case SoundType::PulseFire:
      return pulseFire();
    case SoundType::BeamFire:
      return beamFire();
    case SoundType::RapidFire:
      return rapidFire();
    case SoundType::SplashFire:
      return splashFire();
    case SoundType::SlowingFire:
      return slowingFire();
    case SoundType::PoisonFire:
      return poisonFire();
    case SoundType::SniperFire:
      return sniperFire();
    case SoundType::MissileFire:
      return missileFire();
    case SoundType::TeslaFire:
      return teslaFire();
    case SoundType::GravityFire:
      return gravityFire();
    case SoundType::DisruptorFire:
      return disruptorFire();
    case SoundType::DroneFire:
      return droneFire();
    case SoundType::SentinelFire:
      return sentinelFire();
    case SoundType::TempoFire:
      return tempoFire();
    case SoundType::PrismFire:
      return prismFire();
    case SoundType::NexusFire:
      return nexusFire();
    case SoundType::AriaDaCapo:
      return ariaDaCapo();
    case SoundType::AriaDissonance:
      return ariaDissonance();
    case SoundType::AriaFortissimo:
      return ariaFortissimo();
    case SoundType::AriaFermata:
      return ariaFermata();
    case SoundType::AriaSforzando:
      return ariaSforzando();
    case SoundType::EnemyDeathHeavy:
    case SoundType::BossDeath:
      return enemyDeathHeavy();
    case SoundType::EnemyDeathSwarm:
      return enemyDeathSwarm();
    case SoundType::EnemyDeathElite:
      return enemyDeathElite();
  }
  return {};
}

}  // namespace

std::int64_t sfxPCMByteLength(std::int64_t sound) {
  return sound >= 0 && sound < kSoundCount ? kByteLengths[std::size_t(sound)] : 0;
}

std::optional<PCM> renderSoundPCMInto(std::span<std::uint8_t> dst, std::int64_t sound, audioreact::Key key) {
  if (sound < 0 || sound >= kSoundCount) return std::nullopt;
  std::lock_guard lock(renderLock());
  std::span<std::uint8_t> keptTarget = synth::renderTarget();
  audioreact::Key keptKey = synth::renderKey();
  synth::renderTarget() = dst;
  synth::renderKey() = key;
  PCM pcm = renderSoundPCM(sound);
  synth::renderTarget() = keptTarget;
  synth::renderKey() = keptKey;
  return pcm;
}

std::uint32_t PoisonNoiseSeed() {
  std::lock_guard lock(renderLock());
  return synth::poisonSeed();
}

std::uint32_t TransmissionTickSeed() {
  std::lock_guard lock(renderLock());
  return synth::tickSeed();
}

namespace synth {

std::span<std::uint8_t>& renderTarget() {
  static std::span<std::uint8_t> target;
  return target;
}

audioreact::Key& renderKey() {
  static audioreact::Key key;
  return key;
}

std::uint32_t& poisonSeed() {
  static std::uint32_t seed = 137;
  return seed;
}

std::uint32_t& tickSeed() {
  static std::uint32_t seed = 42;
  return seed;
}

double Tanh(double x) { return Sleef_tanhd1_u10purec(x); }

double uniform() {
  static std::mt19937_64* gen = new std::mt19937_64(std::random_device{}());
  return double((*gen)() >> 11) * 0x1.0p-53;
}

Clip::Clip(std::int64_t frames) : n_(frames) {
  auto bytes = std::size_t(4 * frames);
  if (renderTarget().size() >= bytes) {
    out_ = renderTarget().first(bytes);
  } else {
    own_.assign(bytes, 0);
    out_ = own_;
  }
}

void Clip::put(std::int64_t i, double v) {
  auto s = static_cast<std::uint16_t>(static_cast<std::int32_t>(v * 32767));
  std::uint8_t* f = out_.data() + 4 * i;
  f[0] = f[2] = std::uint8_t(s);
  f[1] = f[3] = std::uint8_t(s >> 8);
}

PCM Clip::done() {
  PCM pcm;
  pcm.own = std::move(own_);
  pcm.bytes = pcm.own.empty() ? out_ : std::span<std::uint8_t>(pcm.own);
  return pcm;
}

}  // namespace synth
}  // namespace lq::audio
