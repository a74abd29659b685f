// The report's geometry: the framed panel, header, tab strip, content and
// footer buttons from the safe area, and each tab's panes. Pure functions:
// the drawing, the input and the wheel recompute them on every use, so what
// is drawn is what is hit.
#pragma once

#include <array>
#include <cstdint>

#include "internal/scenes/gameplay/endscreen.h"

namespace lq::gameplay {

struct endScreenSafeLayout {
  endScreenRect panel;
  endScreenRect header;
  endScreenRect headerContent;
  endScreenRect tabStrip;
  endScreenRect content;
  endScreenRect footer;
  std::array<endScreenRect, 5> tabs{};
  std::array<endScreenRect, 3> actions{};
  std::int64_t actionCount = 0;
};

// A single body on OVERVIEW and PROGRESS; a master list beside a detail
// pane under a header band on TOWERS, TIMELINE and BREACHES.
struct endScreenTabPanes {
  endScreenRect body;
  endScreenRect primary;
  endScreenRect secondary;
  endScreenRect header;
};

endScreenSafeLayout computeEndScreenSafeLayout(endScreenRect bounds, bool compact, double minTouchTarget,
                                               std::int64_t actionCount);
// The layout of the current reference screen (the safe area, the screen
// class's touch target) for this many actions.
endScreenSafeLayout currentEndScreenLayout(std::int64_t actionCount);
endScreenRect endScreenRectBelowHeader(endScreenRect r, double header);
endScreenTabPanes computeEndScreenTabPanes(const endScreenSafeLayout& layout, endScreenTab tab, bool compact);
double adaptiveEndScreenLedgerHeight(double available, double header, double row, std::int64_t rows);
endScreenTabPanes adaptiveEndScreenMasterDetailPanes(endScreenTabPanes panes, std::int64_t masterRows,
                                                     std::int64_t detailRows, double masterHeader, double masterRow,
                                                     double detailHeader, double detailRow);
// The slot of visible tab i of n in the strip.
endScreenRect endScreenVisibleTabRect(endScreenRect strip, std::int64_t i, std::int64_t n);

}  // namespace lq::gameplay
