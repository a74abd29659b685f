// The geometry of a desktop stage card, shared by its input and drawing.
#pragma once

#include <string>
#include <string_view>

#include "internal/scenes/stageselect/stageselect.h"

namespace lq::stageselect {

struct desktopCardActionRects {
  rectF start, endless;
  bool hasEndless = false;
};

struct stageCardGeometry {
  double bodyH = 0;
  desktopCardActionRects actions;
  double textX = 0, textW = 0;
  double rowX = 0, rowY = 0, buttonW = 0, buttonH = 0, gap = 0, rowSize = 0;
  rectF tier(int64_t t) const { return {rowX + static_cast<double>(t) * (buttonW + gap), rowY, buttonW, buttonH}; }
};

// "STAGE 1: Grid Alpha" and "WAVES: 8", written into the buffer.
std::string_view stageCardTitle(std::string& buf, const LevelInfo& info);
std::string_view stageCardWaves(std::string& buf, const LevelInfo& info);
double stageCardActionPadding(double size);
// The width the START and ENDLESS buttons need on a card.
double stageCardActionReservation(double margin);
desktopCardActionRects desktopCardActionBounds(double x, double y, double w, double h, bool showEndless, double size,
                                               double margin);
// An unlocked card of width w: its body, buttons and difficulty row.
stageCardGeometry stageCardLayout(double x, double y, double w, double h, bool completed);

}  // namespace lq::stageselect
