// The encounter's uniform scale from the authored 1600 × 990 game area to the
// actual one. Authored enemy distances (auras, payloads, blinks, drone orbits)
// are multiplied by it when used; speeds are not, except that of an
// invulnerable boss, which must still cross the field in its scripted time.
#pragma once

namespace lq::gameplay {

// 1.0 until a level is fitted to the game area.
double WorldScale();
void SetWorldScale(double scale);

// A distance in design pixels times the world scale.
inline double scaleDist(double d) { return d * WorldScale(); }

}  // namespace lq::gameplay
