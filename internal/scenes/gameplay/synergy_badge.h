// The card that announces a synergy the profile has never seen: it slows the
// game, holds it still while it shows, and waits for the player to dismiss
// it. Its clock runs in fixed steps of 1/60 per tick, whatever the speed.
#pragma once

#include <span>

#include "internal/data/synergies.h"

namespace lq::gameplay {

struct Tower;

struct synergyBadgeState {
  bool active = false;
  const data::SynergyDef* synergy = nullptr;
  std::span<Tower* const> towers;  // the members that formed it; the card shows up to three
  double timer = 0;                // seconds since it opened, held at 0.8
  double preSpeed = 0;             // the game speed when it opened
  bool dismissing = false;
  double fadeOut = 0;  // seconds since the dismissal

  // The card's opacity, 0 to 1: fading in from 0.5 s to 0.8 s, out over 0.3 s.
  double opacity() const;
  bool dismissable() const { return active && !dismissing && timer >= kFullAt; }

  static constexpr double kStep = 1.0 / 60;
  static constexpr double kShowAt = 0.5;  // drawn, and the game held still, from here
  static constexpr double kFullAt = 0.8;
  static constexpr double kFadeSeconds = 0.3;
};

}  // namespace lq::gameplay
