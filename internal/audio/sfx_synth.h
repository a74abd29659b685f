// What every generator shares: the render's target and key, the clip being
// written, the noise sources, and the dispatch table. Only the render (and
// the generators it calls) include this.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

#include "base/detmath.h"
#include "internal/audio/sfx_render.h"

namespace lq::audio::synth {

inline constexpr double kTwoPi = 2 * std::numbers::pi;

// The render in progress (set by renderSoundPCMInto under its lock).
std::span<std::uint8_t>& renderTarget();
audioreact::Key& renderKey();
std::uint32_t& poisonSeed();
std::uint32_t& tickSeed();

inline double Snap(double f) { return renderKey().SnapToScale(f); }
inline double Sin(double x) { return base::detmath::Sin(x); }
inline double Exp(double x) { return base::detmath::Exp(x); }
double Tanh(double x);  // SLEEF's, for the same bits on every machine
// sin(2π·f·t), the phase computed from the frame, never accumulated.
inline double sine(double f, double t) { return Sin(kTwoPi * f * t); }

// A uniform value in [0, 1) from the process-wide source: 53 random bits of a
// 64-bit Mersenne Twister seeded once from the system's entropy, so the noise
// of the random sounds differs between runs and never repeats within one.
double uniform();
inline double white() { return 2 * uniform() - 1; }

// The C library's sample rand: x ← x·1103515245 + 12345 (mod 2^32), and the
// value ((x >> 16) & 0x7FFF) / 32767 · 2 − 1 in [−1, 1].
inline double lcgValue(std::uint32_t x) { return double((x >> 16) & 0x7FFF) / 32767 * 2 - 1; }
inline std::uint32_t lcgStep(std::uint32_t x) { return x * 1103515245u + 12345u; }

// A·w·(1 − p/d) while p < d, 0 after (no draw then).
inline double burst(double a, double d, double p) { return p < d ? a * white() * (1 - p / d) : 0; }

// The clip a generator writes: n frames into the render target when it has
// room, else into bytes of its own.
class Clip {
 public:
  explicit Clip(std::int64_t frames);
  std::int64_t frames() const { return n_; }
  double p(std::int64_t i) const { return double(i) / double(n_); }
  static double t(std::int64_t i) { return double(i) / double(kSFXSampleRate); }
  // Stores v × 32767 truncated toward zero in both channels of frame i.
  void put(std::int64_t i, double v);
  // The same after clamping v to [−1, 1].
  void putClamped(std::int64_t i, double v) { put(i, v > 1 ? 1 : v < -1 ? -1 : v); }
  PCM done();

 private:
  std::int64_t n_;
  std::span<std::uint8_t> out_;
  std::vector<std::uint8_t> own_;
};

// Frame counts from durations: trunc(seconds × 48,000).
inline std::int64_t framesFor(double seconds) { return static_cast<std::int64_t>(seconds * double(kSFXSampleRate)); }

// The combat and interface sounds.
PCM laser(double duration, double startHz, double endHz);
PCM explosion(double duration);
PCM impact(double duration);
PCM waveStart(double duration);
PCM waveComplete(double duration);
PCM victory(double duration);
PCM defeat(double duration);
PCM upgrade(double duration);
PCM place(double duration);
PCM transmissionTick();
PCM uiConfirm();
PCM uiCancel();

// The towers' shots.
PCM pulseFire();
PCM beamFire();
PCM rapidFire();
PCM splashFire();
PCM slowingFire();
PCM poisonFire();
PCM sniperFire();
PCM missileFire();
PCM teslaFire();
PCM gravityFire();
PCM disruptorFire();
PCM droneFire();
PCM sentinelFire();
PCM tempoFire();
PCM prismFire();
PCM nexusFire();

// The companion's abilities and the special deaths.
PCM ariaDaCapo();
PCM ariaDissonance();
PCM ariaFortissimo();
PCM ariaFermata();
PCM ariaSforzando();
PCM enemyDeathHeavy();
PCM enemyDeathSwarm();
PCM enemyDeathElite();

}  // namespace lq::audio::synth
