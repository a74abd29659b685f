// The PROGRESS tab's model: which cards the run earns (rewards, stage
// progress, score bonuses, synergy progress, challenge objectives, hero
// experience, run notes, run details) and where they stand: one column, or
// on wide panes two columns filled card by card into the shorter one. Pure
// functions of their inputs.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "internal/scenes/gameplay/endscreen.h"

namespace lq::gameplay {

enum class endScreenProgressCard : std::uint8_t {
  Reward = 0,
  Mastery = 1,
  Bonus = 2,
  Synergy = 3,
  Objectives = 4,
  Hero = 5,
  Notes = 6,
  RunDetails = 7,
};
inline constexpr std::size_t kEndScreenProgressCards = 8;

struct endScreenProgressInputs {
  bool reward = false;
  bool mastery = false;
  std::int64_t bonuses = 0;
  std::int64_t synergies = 0;
  std::int64_t objectives = 0;  // 0: no objectives card
  bool hero = false;
  bool phone = false;
};

struct endScreenProgressPlan {
  // Cards not shown keep an all-zero rectangle.
  std::array<endScreenRect, kEndScreenProgressCards> cards{};
  bool wide = false;
  bool noBonus = false, noSynergy = false;
  double contentHeight = 0;
  const endScreenRect& card(endScreenProgressCard c) const { return cards[static_cast<std::size_t>(c)]; }
};

// Ledger cards: rows of a fixed pitch under a 52-px head.
inline constexpr double kEndScreenBonusPitch = 42, kEndScreenSynergyPitch = 48, kEndScreenObjectivePitch = 44;

endScreenProgressPlan computeEndScreenProgressLayout(endScreenRect pane, double scroll,
                                                     const endScreenProgressInputs& in);

}  // namespace lq::gameplay
