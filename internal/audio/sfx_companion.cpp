// The companion's ability sounds and the heavy, swarm and elite deaths (the
// boss's death is the heavy one). All in the render key; clamped to full
// scale before storing.
#include "internal/audio/sfx_synth.h"

namespace lq::audio::synth {

PCM ariaDaCapo() {
  Clip c(12000);
  const double from = Snap(200), to = Snap(1400);
  for (std::int64_t i = 0; i < c.frames(); ++i) {
    double p = c.p(i), t = Clip::t(i);
    double f = from + (to - from) * p * p;
    double s = 0.4 * sine(f, t) + 0.15 * Sin(kTwoPi * 3200 * t * (1 + 0.3 * Sin(kTwoPi * 8 * t)));
    double env = p < 0.1 ? p / 0.1 : p > 0.7 ? (1 - p) / 0.3 : 1;
    c.putClamped(i, 1 * env * s);
  }
  return c.done();
}

PCM ariaDissonance() {
  Clip c(9600);
  const double f = Snap(280);
  for (std::int64_t i = 0; i < c.frames(); ++i) {
    double p = c.p(i), t = Clip::t(i);
    double s = 0.35 * sine(f, t) + 0.35 * sine(1.061 * f, t) + 0.1 * sine(2 * f, t);
    // Hashed noise: one generator step from a state made from the frame alone.
    s += 0.08 * lcgValue(lcgStep(static_cast<std::uint32_t>(7919 * std::uint64_t(i) + 42)));
    double env = p < 0.05 ? p / 0.05 : p > 0.75 ? 4 * (1 - p) : 1;
    c.putClamped(i, 0.5 * env * s);
  }
  return c.done();
}

PCM ariaFortissimo() {
  Clip c(14400);
  const double from = Snap(300), to = Snap(700);
  for (std::int64_t i = 0; i < c.frames(); ++i) {
    double p = c.p(i), t = Clip::t(i);
    double f = from + p * (to - from);
    double s = 0.3 * sine(f, t) + 0.2 * sine(1.5 * f, t) + 0.15 * sine(2 * f, t) + 0.05 * sine(4 * f, t);
    double env = p < 0.08 ? p / 0.08 : p > 0.6 ? Exp(-5 * (p - 0.6)) : 1;
    c.putClamped(i, 0.5 * env * s);
  }
  return c.done();
}

PCM ariaFermata() {
  Clip c(12000);
  const double low = Snap(150), mid = Snap(450);
  for (std::int64_t i = 0; i < c.frames(); ++i) {
    double p = c.p(i), t = Clip::t(i);
    double s = 0.4 * sine(low, t) * Exp(-8 * p) + 0.2 * sine(mid, t) * Exp(-12 * p) + 0.3 * sine(50, t) * Exp(-10 * p);
    s += burst(0.7, 0.15, p);
    if (uniform() > 0.7) s += 0.15 * white() * Exp(-6 * p);
    c.putClamped(i, 0.5 * s);
  }
  return c.done();
}

PCM ariaSforzando() {
  Clip c(8640);
  const double first = Snap(1800), second = Snap(1200);
  for (std::int64_t i = 0; i < c.frames(); ++i) {
    double p = c.p(i), t = Clip::t(i);
    double f = p < 0.4 ? first : second;
    double s = 0.4 * sine(f, t) + 0.1 * sine(2.5 * f, t);
    double q = p < 0.4 ? p / 0.4 : (p - 0.4) / 0.6;
    double env = Exp(-8 * q);
    if (p > 0.35 && p < 0.45) env *= 0.2;
    c.putClamped(i, 0.4 * env * s);
  }
  return c.done();
}

PCM enemyDeathHeavy() {
  Clip c(12000);
  const double a = Snap(220), b = Snap(330);
  for (std::int64_t i = 0; i < c.frames(); ++i) {
    double p = c.p(i), t = Clip::t(i);
    double s = 0.5 * sine(40, t) * Exp(-4 * p) + 0.2 * sine(a, t) * Exp(-6 * p) + 0.1 * sine(b, t) * Exp(-8 * p);
    s += burst(0.4, 0.15, p);
    c.putClamped(i, 0.5 * s);
  }
  return c.done();
}

PCM enemyDeathSwarm() {
  Clip c(2880);
  const double from = Snap(600), to = Snap(200);
  for (std::int64_t i = 0; i < c.frames(); ++i) {
    double p = c.p(i), t = Clip::t(i);
    double f = from + p * (to - from);
    double s = 0.3 * sine(f, t);
    s += burst(0.2, 0.3, p);
    c.putClamped(i, 0.4 * Exp(-10 * p) * s);
  }
  return c.done();
}

PCM enemyDeathElite() {
  Clip c(8640);
  const double from = Snap(800), to = Snap(300), ring = Snap(1600);
  auto x = static_cast<std::uint32_t>(uniform() * 10000);
  for (std::int64_t i = 0; i < c.frames(); ++i) {
    double p = c.p(i), t = Clip::t(i);
    double f = from + p * (to - from);
    double s = 0.3 * sine(f, t) + 0.1 * sine(ring, t) * Exp(-8 * p);
    x = lcgStep(x);
    if ((x & 7) < 3) s += 0.25 * lcgValue(x);
    c.putClamped(i, 0.4 * Exp(-6 * p) * s);
  }
  return c.done();
}

}  // namespace lq::audio::synth
