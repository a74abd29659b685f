// The pause menu's lists: equal rows in a panel centred in the safe area,
// with an optional BACK button below them, and the scroll state that moves
// the rows when the panel is too short for them. A layout is a plain value
// computed afresh on every use, so what is drawn is what is hit.
#pragma once

#include <cstdint>

#include "internal/game/ui_layout.h"

namespace lq::gameplay {

struct pauseListLayout {
  game::UIRect panel;
  game::UIRect body;  // the rows' viewport; rows are clipped to it
  game::UIRect back;  // zero without hasBack
  double rowWidth = 0;
  double rowHeight = 0;
  double rowGap = 0;
  std::int64_t count = 0;
  bool hasBack = false;

  // How far the rows can scroll; 0 when they fit.
  double maxScroll() const;
  game::UIRect row(std::int64_t i, double offset) const;
  // count for BACK, a row index, or -1 (a point in a gap hits nothing).
  std::int64_t hit(double x, double y, double offset) const;
};

// The layout for the given metrics; currentPauseListLayout reads the
// current ones.
pauseListLayout pauseListLayoutFor(const game::UILayoutMetrics& metrics, bool hasBack, std::int64_t count);
pauseListLayout currentPauseListLayout(bool hasBack, std::int64_t count);

// The scroll of whichever list page is shown; the zero value is unscrolled.
// (This platform makes no touches, so no drag is ever tracked.)
struct pauseScrollState {
  double offset = 0;

  // Keeps the offset within 0 .. maxScroll.
  void clamp(double maxScroll);
  // Scrolls just far enough that the row lies inside the body.
  void reveal(const game::UIRect& row, const game::UIRect& body, double maxScroll);
};

}  // namespace lq::gameplay
