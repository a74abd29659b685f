// The battlefield's screen shake: one decaying random offset that combat
// events start and the frame composition adds to the whole battlefield.
#pragma once

#include "internal/data/sim_rng.h"

namespace lq::vfx {

struct ScreenShake {
  double Magnitude = 0;  // peak offset of the current shake
  double Duration = 0;   // seconds
  double Timer = 0;      // seconds left; active while above 0
  double OffsetX = 0;
  double OffsetY = 0;

  // Starts or replaces the shake; a weaker shake never interrupts a stronger
  // running one, an equal one restarts it.
  void Trigger(double magnitude, double duration);
  // Decays the shake and draws this tick's offsets: two draws while it is
  // still active after the decrement, none otherwise. Whether a shake runs at
  // all depends on each player's comfort settings, so the draws come from
  // the encounter's cosmetic source, never the simulation's.
  void Update(double dt, data::SimRNG& cosmetic);
  void Clear() { *this = {}; }
  bool Active() const { return Timer > 0; }
};

}  // namespace lq::vfx
