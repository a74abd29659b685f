// What the music is doing right now, as towers, heroes, shots and the
// battlefield renderer react to it: a short window after each beat and the
// three band energies, refreshed every playing tick.
#pragma once

namespace lq::gameplay {

struct MusicReactiveState {
  double BeatBonusWindow = 0;  // open while above 0; may end slightly below
  double BassEnergy = 0;
  double MidEnergy = 0;
  double TrebleEnergy = 0;
  bool BeatThisTick = false;  // a beat was heard in this tick
};

// Seconds a detected beat keeps the window open.
inline constexpr double kBeatBonusWindow = 0.15;

}  // namespace lq::gameplay
