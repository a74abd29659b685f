#include "internal/scenes/gameplay/pause_layout.h"

#include <algorithm>

namespace lq::gameplay {
namespace {

// Title area above the rows and room below them.
constexpr double kHeaderAbove = 70;
constexpr double kHeader = 120;

}  // namespace

double pauseListLayout::maxScroll() const {
  const double content = static_cast<double>(count) * (rowHeight + rowGap) - rowGap;
  return std::max(0.0, content - body.H);
}

game::UIRect pauseListLayout::row(std::int64_t i, double offset) const {
  return {body.X, body.Y + static_cast<double>(i) * (rowHeight + rowGap) - offset, rowWidth, rowHeight};
}

std::int64_t pauseListLayout::hit(double x, double y, double offset) const {
  if (hasBack && back.Contains(x, y)) return count;
  if (!body.Contains(x, y)) return -1;
  const auto i = static_cast<std::int64_t>((y - body.Y + offset) / (rowHeight + rowGap));
  if (i >= 0 && i < count && row(i, offset).Contains(x, y)) return i;
  return -1;
}

pauseListLayout pauseListLayoutFor(const game::UILayoutMetrics& metrics, bool hasBack, std::int64_t count) {
  const game::UIRect safe = metrics.Safe;
  pauseListLayout l;
  l.count = count;
  l.hasBack = hasBack;
  l.rowHeight = metrics.Class == game::ScreenClassDesktop ? 50 : std::max(50.0, metrics.MinTouchTarget);
  const double panelCap = hasBack ? 440 : 400;
  const double rowCap = hasBack ? 380 : 300;
  l.rowGap = hasBack ? 0 : 12;
  const double panelW = std::min(panelCap, std::max(0.0, safe.W - 20));
  l.rowWidth = std::min(rowCap, std::max(0.0, panelW - 60));
  const double content = static_cast<double>(count) * (l.rowHeight + l.rowGap) - l.rowGap;
  const double header = hasBack ? kHeader + l.rowHeight + 12 : kHeader;
  const double panelH = std::min(content + header, std::max(0.0, safe.H - 20));
  l.panel = {safe.X + (safe.W - panelW) / 2, safe.Y + (safe.H - panelH) / 2, panelW, panelH};
  l.body = {l.panel.X + (panelW - l.rowWidth) / 2, l.panel.Y + kHeaderAbove, l.rowWidth,
            std::max(0.0, panelH - header)};
  if (hasBack) {
    const double backW = std::min(300.0, l.rowWidth);
    l.back = {l.panel.X + (panelW - backW) / 2, l.body.Y + l.body.H + 12, backW, l.rowHeight};
  }
  return l;
}

pauseListLayout currentPauseListLayout(bool hasBack, std::int64_t count) {
  return pauseListLayoutFor(game::CurrentLayoutMetrics(), hasBack, count);
}

void pauseScrollState::clamp(double maxScroll) { offset = std::max(0.0, std::min(offset, maxScroll)); }

void pauseScrollState::reveal(const game::UIRect& row, const game::UIRect& within, double maxScroll) {
  if (within.Y > row.Y) {
    offset -= within.Y - row.Y;
  } else if (row.Y + row.H > within.Y + within.H) {
    offset += (row.Y + row.H) - (within.Y + within.H);
  }
  clamp(maxScroll);
}

}  // namespace lq::gameplay
