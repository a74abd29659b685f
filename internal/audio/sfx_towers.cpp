// The towers' shots: sines, noise and envelopes, fourteen of them in the
// render key. Every sample is clamped to full scale before it is stored.
#include "internal/audio/sfx_synth.h"

namespace lq::audio::synth {
namespace {

// A sine whose phase (in cycles) grows by f/48,000 before each frame.
class osc {
 public:
  double next(double f) {
    phase_ += f / double(kSFXSampleRate);
    return Sin(kTwoPi * phase_);
  }

 private:
  double phase_ = 0;
};

// y ← y + (x − y)·a, from 0.
class lowPass {
 public:
  double next(double x, double a) {
    y_ += (x - y_) * a;
    return y_;
  }

 private:
  double y_ = 0;
};

double cutoff(double hz) { return 1 - Exp(-kTwoPi * hz / double(kSFXSampleRate)); }

}  // namespace

PCM pulseFire() {
  Clip c(3840);
  const double low = Snap(300), high = Snap(1100);
  for (std::int64_t i = 0; i < c.frames(); ++i) {
    double p = c.p(i), t = Clip::t(i);
    double decay = Exp(-4 * p);
    double f = low + (high - low) * decay;
    double s = sine(f, t) + 0.3 * sine(2 * f, t);
    c.putClamped(i, 0.4 * decay * s);
  }
  return c.done();
}

PCM beamFire() {
  Clip c(5760);
  const double f = Snap(180);
  for (std::int64_t i = 0; i < c.frames(); ++i) {
    double p = c.p(i), t = Clip::t(i);
    double s = 0.5 * sine(f, t) + 0.5 * sine(1.017 * f, t) + 0.2 * sine(3 * f, t);
    double env = p < 0.1 ? p / 0.1 : p > 0.85 ? (1 - p) / 0.15 : 1;
    c.putClamped(i, 0.15 * env * s);
  }
  return c.done();
}

PCM rapidFire() {
  Clip c(1440);
  const double from = Snap(800), to = Snap(400);
  for (std::int64_t i = 0; i < c.frames(); ++i) {
    double p = c.p(i), t = Clip::t(i);
    double f = from + p * (to - from);
    double s = sine(f, t);
    s += burst(0.3, 0.2, p);
    c.putClamped(i, 0.2 * Exp(-6 * p) * s);
  }
  return c.done();
}

PCM splashFire() {
  Clip c(7200);
  osc o;
  for (std::int64_t i = 0; i < c.frames(); ++i) {
    double p = c.p(i);
    double f = 50 + 150 * Exp(-6 * p);
    double s = o.next(f);
    s += burst(0.4, 0.2, p);
    c.putClamped(i, 0.5 * Exp(-5 * p) * s);
  }
  return c.done();
}

PCM slowingFire() {
  Clip c(4800);
  const double f = Snap(2400);
  for (std::int64_t i = 0; i < c.frames(); ++i) {
    double p = c.p(i), t = Clip::t(i);
    double s = 0.5 * sine(f, t) + 0.3 * sine(1.414 * f, t) + 0.15 * sine(2.76 * f, t);
    c.putClamped(i, 0.2 * Exp(-6 * p) * s);
  }
  return c.done();
}

PCM poisonFire() {
  Clip c(3840);
  std::uint32_t x = poisonSeed();
  poisonSeed() += 7919;
  const double tone = Snap(300);
  const double a = cutoff(4000);
  lowPass lp;
  for (std::int64_t i = 0; i < c.frames(); ++i) {
    double p = c.p(i), t = Clip::t(i);
    x = lcgStep(x);
    double s = 0.25 * sine(tone, t) + 0.6 * lp.next(lcgValue(x), a);
    c.putClamped(i, 0.3 * Exp(-5 * p) * s);
  }
  return c.done();
}

PCM sniperFire() {
  Clip c(9600);
  const double low = Snap(80), ring = Snap(300);
  for (std::int64_t i = 0; i < c.frames(); ++i) {
    double p = c.p(i), t = Clip::t(i);
    double s = 0.6 * sine(low, t) * Exp(-4 * p) + 0.3 * sine(ring, t) * Exp(-12 * p);
    s += burst(1, 0.1, p);
    c.putClamped(i, 0.5 * s);
  }
  return c.done();
}

PCM missileFire() {
  Clip c(7200);
  lowPass lp;
  for (std::int64_t i = 0; i < c.frames(); ++i) {
    double p = c.p(i), t = Clip::t(i);
    double s = 0.2 * sine(80, t);
    s += 0.6 * lp.next(white(), cutoff(300 + 3000 * p));
    c.putClamped(i, 0.4 * Sin(std::numbers::pi * p) * s);
  }
  return c.done();
}

PCM teslaFire() {
  Clip c(3840);
  const double f = Snap(120);
  for (std::int64_t i = 0; i < c.frames(); ++i) {
    double p = c.p(i), t = Clip::t(i);
    double s = 0.4 * sine(f, t) + 0.3 * sine(3 * f, t) + 0.2 * sine(5 * f, t);
    if (uniform() > 0.5) s += 0.3 * white();
    c.putClamped(i, 0.3 * Exp(-6 * p) * s);
  }
  return c.done();
}

PCM gravityFire() {
  Clip c(7680);
  const double low = Snap(30), high = Snap(80);
  osc o;
  for (std::int64_t i = 0; i < c.frames(); ++i) {
    double p = c.p(i), t = Clip::t(i);
    double f = low + (high - low) * (1 - p) + 8 * Sin(kTwoPi * 5 * t);
    double s = Tanh(2 * o.next(f));
    double env = p < 0.1 ? p / 0.1 : p > 0.7 ? (1 - p) / 0.3 : 1;
    c.putClamped(i, 0.45 * env * s);
  }
  return c.done();
}

PCM disruptorFire() {
  Clip c(4800);
  const double f = Snap(400);
  for (std::int64_t i = 0; i < c.frames(); ++i) {
    double p = c.p(i), t = Clip::t(i);
    double s = 0.4 * sine(f, t) + 0.4 * sine(1.0675 * f, t);
    if (i % 60 == 0) s += 0.3 * white();
    c.putClamped(i, 0.2 * (1 - p) * s);
  }
  return c.done();
}

PCM droneFire() {
  Clip c(4800);
  const double f = Snap(180);
  for (std::int64_t i = 0; i < c.frames(); ++i) {
    double p = c.p(i), t = Clip::t(i);
    double s = 0.35 * Sin(kTwoPi * f * t * (1 + 0.3 * Sin(kTwoPi * 40 * t))) + 0.25 * sine(2.02 * f, t) +
               0.15 * sine(3.01 * f, t);
    c.putClamped(i, 0.25 * Exp(-4 * p) * s);
  }
  return c.done();
}

PCM sentinelFire() {
  Clip c(5760);
  const double from = Snap(500), to = Snap(200), hum = Snap(60);
  osc o;
  for (std::int64_t i = 0; i < c.frames(); ++i) {
    double p = c.p(i), t = Clip::t(i);
    double f = from + p * (to - from);
    double s = Tanh(1.8 * o.next(f)) + 0.3 * sine(hum, t);
    double env = p < 0.05 ? p / 0.05 : Exp(-5 * (p - 0.05));
    c.putClamped(i, 0.3 * env * s);
  }
  return c.done();
}

PCM tempoFire() {
  Clip c(2880);
  const double f = Snap(880);
  for (std::int64_t i = 0; i < c.frames(); ++i) {
    double p = c.p(i), t = Clip::t(i);
    double s = 0.5 * sine(f, t) + 0.2 * sine(2 * f, t);
    c.putClamped(i, 0.25 * Exp(-12 * p) * s);
  }
  return c.done();
}

PCM prismFire() {
  Clip c(5760);
  const double f = Snap(1200);
  for (std::int64_t i = 0; i < c.frames(); ++i) {
    double p = c.p(i), t = Clip::t(i);
    double s = 0.3 * sine(f, t) + 0.25 * sine(1.414 * f, t) + 0.15 * sine(2.236 * f, t);
    c.putClamped(i, 0.2 * Exp(-6 * p) * s);
  }
  return c.done();
}

PCM nexusFire() {
  Clip c(4800);
  const double f = Snap(330), shimmer = Snap(2400);
  for (std::int64_t i = 0; i < c.frames(); ++i) {
    double p = c.p(i), t = Clip::t(i);
    double s =
        0.35 * sine(f, t) + 0.2 * sine(2 * f, t) + 0.1 * Sin(kTwoPi * shimmer * t * (1 + 0.1 * Sin(kTwoPi * 6 * t)));
    double env = p < 0.1 ? p / 0.1 : Exp(-4 * (p - 0.1));
    c.putClamped(i, 0.25 * env * s);
  }
  return c.done();
}

}  // namespace lq::audio::synth
