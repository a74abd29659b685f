#include "internal/scenes/stageselect/stage_cards.h"

#include <algorithm>

#include <fmt/format.h>

#include "internal/game/layout.h"
#include "internal/game/screen.h"
#include "internal/ui/hover.h"
#include "internal/ui/text_measure.h"

namespace lq::stageselect {
namespace {

constexpr double kLabelSize = 16;

double rowHeight() {
  return game::IsTablet() ? std::max(40.0, static_cast<double>(game::MinTouchTarget) + 16) : 40;
}

}  // namespace

std::string_view stageCardTitle(std::string& buf, const LevelInfo& info) {
  buf.clear();
  fmt::format_to(std::back_inserter(buf), "STAGE {}: {}", info.ID, info.Name);
  return buf;
}

std::string_view stageCardWaves(std::string& buf, const LevelInfo& info) {
  buf.clear();
  fmt::format_to(std::back_inserter(buf), "WAVES: {}", info.Waves);
  return buf;
}

double stageCardActionPadding(double size) {
  if (!game::IsTablet()) return 6;
  return std::max(6.0, (static_cast<double>(game::MinTouchTarget) - ui::TextHeight(size)) / 2);
}

double stageCardActionReservation(double margin) {
  return ui::MeasureButtonSized("START", kLabelSize, margin).first +
         ui::MeasureButtonSized("ENDLESS", kLabelSize, margin).first + 2 * margin;
}

desktopCardActionRects desktopCardActionBounds(double x, double y, double w, double h, bool showEndless, double size,
                                               double margin) {
  const auto [sw, sh] = ui::MeasureButtonSized("START", size, margin);
  desktopCardActionRects r;
  if (!showEndless) {
    r.start = {x + w - sw - margin, y + (h - sh) / 2, sw, sh};
    return r;
  }
  const auto [ew, eh] = ui::MeasureButtonSized("ENDLESS", size, margin);
  r.endless = {x + w - ew - margin, y + (h - eh) / 2, ew, eh};
  r.start = {r.endless.x - sw - margin, y + (h - sh) / 2, sw, sh};
  r.hasEndless = true;
  return r;
}

stageCardGeometry stageCardLayout(double x, double y, double w, double h, bool completed) {
  stageCardGeometry g;
  const double m = stageCardActionPadding(kLabelSize);
  const double rowH = rowHeight();
  g.bodyH = h - rowH;
  g.actions = desktopCardActionBounds(x, y, w, g.bodyH, completed, kLabelSize, m);
  g.textX = x + 80;
  g.textW = w - 80 - stageCardActionReservation(m);
  g.buttonW = game::IsTablet() ? std::max(80.0, static_cast<double>(game::MinTouchTarget)) : 80;
  g.buttonH = game::IsTablet() ? static_cast<double>(game::MinTouchTarget) : 24;
  g.gap = 8;
  g.rowSize = 18;
  const double rowW = 4 * g.buttonW + 3 * g.gap;
  g.rowX = g.textX + (g.textW - rowW) / 2;
  g.rowY = y + h - rowH + (rowH - g.buttonH) / 2;
  return g;
}

}  // namespace lq::stageselect
