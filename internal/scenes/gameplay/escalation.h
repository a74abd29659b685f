// The escalation mode's modifiers: between waves the player takes one of
// three offered cards (or, every fifth wave, purges the latest one); the
// cards picked so far are folded into the encounter's modifier record, and
// their weights sum to the run's multiplier.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "internal/data/escalation.h"

namespace lq::gameplay {

struct escalationState {
  std::vector<const data::EscalationModifier*> active;  // oldest first
  std::array<const data::EscalationModifier*, 3> choices{};  // the open offer; null slots empty
  bool picking = false;
  bool phoneInspect = false;  // the phone's inspection sheet is open
  std::int64_t pickedForWave = 0;
  bool showPurge = false;
  std::int64_t score = 0;  // the score at the last pick or purge
  double multiplier = 0;   // the active cards' weights summed

  // The purge card stands beside the offer.
  bool purgeShown() const { return showPurge && !active.empty(); }
};

// The cards across the top of the battlefield.
struct escalationCards {
  std::int64_t count = 3;  // 4 with the purge card
  double W = 0, H = 121, gap = 15;
  double startX = 0, startY = 0;

  double cardX(std::int64_t k) const { return startX + static_cast<double>(k) * (W + gap); }
  bool contains(std::int64_t k, double x, double y) const {
    return x >= cardX(k) && x <= cardX(k) + W && y >= startY && y <= startY + H;
  }
};

// How the card texts measure: the display face's name width at size 13 and
// the interface face's description width at size 12.
struct escalationTextWidths {
  std::function<double(std::string_view)> name;
  std::function<double(std::string_view)> description;
};

// The interface's own text measures.
escalationTextWidths escalationTextMeasures();

// Card geometry for the offer, on a screen of this width with the game
// area's top edge at areaTop.
escalationCards escalationCardLayoutFor(const escalationState& s, const escalationTextWidths& widths,
                                        double screenW, double areaTop);

}  // namespace lq::gameplay
