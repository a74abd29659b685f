// A musical key, its scale, and the snapping of a frequency onto that scale:
// every pitched sound effect is moved into the key the music is in.
#pragma once

#include <array>
#include <cstdint>

namespace lq::audioreact {

struct Key {
  std::int64_t Root = 0;  // pitch class of the tonic: 0 = C … 11 = B
  bool Minor = false;

  bool operator==(const Key&) const = default;

  // The seven pitch classes of the scale from the root upwards.
  std::array<std::int64_t, 7> Scale() const;
  // f moved by whole semitones onto the scale; frequencies outside
  // 20..20,000 Hz and in-scale ones come back unchanged (not tempered).
  double SnapToScale(double f) const;
};

}  // namespace lq::audioreact
