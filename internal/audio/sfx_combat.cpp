// The general sounds: default shot, generic death, hit, waves, outcomes,
// upgrade, placement, transmission tick and the interface clicks. These do not
// clamp: |v| stays at or below 0.7.
#include <algorithm>

#include "internal/audio/sfx_synth.h"

namespace lq::audio::synth {

PCM laser(double duration, double startHz, double endHz) {
  Clip c(framesFor(duration));
  for (std::int64_t i = 0; i < c.frames(); ++i) {
    double p = c.p(i), t = Clip::t(i);
    double f = startHz + (endHz - startHz) * p;
    c.put(i, sine(f, t) * (1 - p) * 0.3);
  }
  return c.done();
}

PCM explosion(double duration) {
  Clip c(framesFor(duration));
  for (std::int64_t i = 0; i < c.frames(); ++i) {
    double p = c.p(i), t = Clip::t(i);
    double s = 0.25 * sine(60, t) + 0.5 * white();
    c.put(i, s * Exp(-8 * p) * 0.4);
  }
  return c.done();
}

PCM impact(double duration) {
  Clip c(framesFor(duration));
  for (std::int64_t i = 0; i < c.frames(); ++i) {
    double p = c.p(i), t = Clip::t(i);
    double s = 0.4 * sine(150, t) + 0.3 * white();
    c.put(i, s * Exp(-20 * p) * 1);
  }
  return c.done();
}

PCM waveStart(double duration) {
  Clip c(framesFor(duration));
  const double low = Snap(440), high = Snap(550);
  for (std::int64_t i = 0; i < c.frames(); ++i) {
    double p = c.p(i), t = Clip::t(i);
    double f = std::fmod(8 * p, 2) > 1 ? high : low;
    double env = p < 0.1 ? 3 * p : p > 0.9 ? 3 * (1 - p) : 0.3;
    c.put(i, sine(f, t) * env * 0.3);
  }
  return c.done();
}

PCM waveComplete(double duration) {
  Clip c(framesFor(duration));
  const double notes[] = {Snap(523.25), Snap(659.25), Snap(783.99)};
  for (std::int64_t i = 0; i < c.frames(); ++i) {
    double p = c.p(i), t = Clip::t(i);
    double f = notes[std::min<std::int64_t>(static_cast<std::int64_t>(3 * p), 2)];
    double s = sine(f, t) + 0.3 * sine(2 * f, t);
    c.put(i, s * Exp(-3 * p) * 0.3);
  }
  return c.done();
}

PCM victory(double duration) {
  Clip c(framesFor(duration));
  const double notes[] = {Snap(523.25), Snap(659.25), Snap(783.99), Snap(1046.5)};
  for (std::int64_t i = 0; i < c.frames(); ++i) {
    double p = c.p(i), t = Clip::t(i);
    double f = notes[std::min<std::int64_t>(static_cast<std::int64_t>(4 * p), 3)];
    double s = sine(f, t) + 0.2 * sine(2 * f, t) + 0.1 * sine(3 * f, t);
    double env = p < 0.1 ? 4 * p : p > 0.8 ? 2 * (1 - p) : 0.4;
    c.put(i, s * env * 1);
  }
  return c.done();
}

PCM defeat(double duration) {
  Clip c(framesFor(duration));
  const double notes[] = {Snap(440), Snap(415.3), Snap(392.0), Snap(349.23)};
  for (std::int64_t i = 0; i < c.frames(); ++i) {
    double p = c.p(i), t = Clip::t(i);
    double f = notes[std::min<std::int64_t>(static_cast<std::int64_t>(4 * p), 3)];
    double s = sine(f, t) + 0.3 * sine(1.01 * f, t);
    c.put(i, s * Exp(-2 * p) * 0.35);
  }
  return c.done();
}

PCM upgrade(double duration) {
  Clip c(framesFor(duration));
  const double from = Snap(300), to = Snap(1000);
  for (std::int64_t i = 0; i < c.frames(); ++i) {
    double p = c.p(i), t = Clip::t(i);
    double f = from + (to - from) * p;
    double s = sine(f, t) + 0.3 * sine(2 * f, t);
    c.put(i, s * Exp(-5 * p) * 0.4);
  }
  return c.done();
}

PCM place(double duration) {
  Clip c(framesFor(duration));
  const double first = Snap(600), second = Snap(800);
  for (std::int64_t i = 0; i < c.frames(); ++i) {
    double p = c.p(i), t = Clip::t(i);
    double f = p <= 0.5 ? first : second;
    double q = std::fmod(2 * p, 1);
    double env = q < 0.2 ? 1.5 * q : q > 0.8 ? 1.5 * (1 - q) : 0.3;
    c.put(i, sine(f, t) * env * 1);
  }
  return c.done();
}

PCM transmissionTick() {
  Clip c(2400);
  std::uint32_t s = tickSeed();
  tickSeed() += 7919;
  const double tone = Snap(2000);
  for (std::int64_t i = 0; i < c.frames(); ++i) {
    double p = c.p(i), t = Clip::t(i);
    s = lcgStep(s);
    double v = 0.3 * sine(tone, t) + 0.7 * lcgValue(s);
    c.put(i, v * Exp(-6 * p) * 0.7);
  }
  return c.done();
}

PCM uiConfirm() {
  Clip c(4800);
  const double from = Snap(800), to = Snap(1600);
  for (std::int64_t i = 0; i < c.frames(); ++i) {
    double p = c.p(i), t = Clip::t(i);
    double f = from + (to - from) * p;
    double s = 0.5 * sine(f, t) + 0.15 * sine(2 * f, t);
    c.put(i, s * (1 - p * p) * 0.4);
  }
  return c.done();
}

PCM uiCancel() {
  Clip c(5760);
  const double from = Snap(500), to = Snap(200);
  for (std::int64_t i = 0; i < c.frames(); ++i) {
    double p = c.p(i), t = Clip::t(i);
    double f = from + (to - from) * p;
    c.put(i, 0.5 * sine(f, t) * Exp(-6 * p) * 0.35);
  }
  return c.done();
}

}  // namespace lq::audio::synth
