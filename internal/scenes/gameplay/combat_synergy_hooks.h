// What plus synergies add to combat as it happens: a splash that leaves an
// enemy standing, a critical hit, a Tempo pulse. The encounter lends itself
// to its combat in this role; combat run on its own has no synergies.
#pragma once

#include <cstdint>

namespace lq::gameplay {

struct Enemy;
struct Tower;

class CombatSynergyHooks {
 public:
  // For each enemy a splash leaves alive, when the shot has a source tower
  // and is not shrapnel.
  virtual void onSynergyPlusSplashHit(double x, double y, Enemy& e, Tower& t) = 0;
  // After a critical hit by a tower that passes its crits to a partner.
  virtual void grantCritChainToPartner(const Tower& t) = 0;
  // For every pulse a Tempo tower emits, with the seat that owns it.
  virtual void OnPerpetualTempoPulse(std::uint8_t seat) = 0;

 protected:
  ~CombatSynergyHooks() = default;
};

}  // namespace lq::gameplay
