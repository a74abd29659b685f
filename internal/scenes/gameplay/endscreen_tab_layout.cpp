// The report's frame from the safe area: a panel centred with margins, the
// header, tab strip and footer bands with gaps, the content between them, and
// the footer's buttons right-aligned. When the bands would leave the content
// less than its reserved height they all shrink by one factor.
#include "internal/scenes/gameplay/endscreen_tab_layout.h"

#include <algorithm>

#include "internal/game/layout.h"
#include "internal/game/safe_area.h"
#include "internal/game/screen.h"

namespace lq::gameplay {
namespace {

struct layoutConstants {
  double gap, header, minTabs, minFooter, maxPanelW, maxPanelH, maxMarginX, maxMarginY, maxPadding, contentReserve,
      headerPadX, headerPadY, buttonGap, footerSide, maxButtonW, buttonH;
};

layoutConstants constantsFor(bool compact, double boundsW, double boundsH) {
  if (compact) return {7, 86, 44, 64, boundsW, boundsH, 12, 10, 10, 100, 14, 10, 8, 12, 200, 46};
  return {10, 112, 50, 80, 1760, 1000, 32, 24, 18, 120, 20, 12, 12, 14, 230, 52};
}

}  // namespace

endScreenSafeLayout computeEndScreenSafeLayout(endScreenRect bounds, bool compact, double minTouchTarget,
                                               std::int64_t actionCount) {
  const double W = std::max(0.0, bounds.W), H = std::max(0.0, bounds.H);
  const layoutConstants k = constantsFor(compact, W, H);
  double T = std::max(k.minTabs, minTouchTarget);
  double F = std::max(k.minFooter, 18 + minTouchTarget);
  double Hd = k.header, G = k.gap;
  const double chrome = Hd + T + F + 3 * G;

  const double mx = std::min(k.maxMarginX, 0.08 * W), my = std::min(k.maxMarginY, 0.08 * H);
  const double pw = std::min(std::max(0.0, W - 2 * mx), k.maxPanelW);
  const double ph = std::min(std::max(0.0, H - 2 * my), k.maxPanelH);
  endScreenSafeLayout l;
  l.panel = {bounds.X + (W - pw) / 2, bounds.Y + (H - ph) / 2, pw, ph};

  const double p = std::min(k.maxPadding, 0.25 * std::min(pw, ph));
  const double ix = l.panel.X + p, iy = l.panel.Y + p;
  const double iw = std::max(0.0, pw - 2 * p), ih = std::max(0.0, ph - 2 * p);
  const double room = std::max(0.0, ih - std::min(k.contentReserve, ih));
  if (chrome > room && chrome > 0) {
    const double f = room / chrome;
    Hd *= f;
    T *= f;
    F *= f;
    G *= f;
  }
  l.header = {ix, iy, iw, Hd};
  l.tabStrip = {ix, iy + Hd + G, iw, T};
  l.footer = {ix, iy + ih - F, iw, F};
  const double contentY = l.tabStrip.Y + T + G;
  l.content = {ix, contentY, iw, std::max(0.0, (l.footer.Y - G) - contentY)};
  const double hx = std::min(k.headerPadX, iw / 2), hy = std::min(k.headerPadY, Hd / 2);
  l.headerContent = {ix + hx, iy + hy, std::max(0.0, iw - 2 * hx), std::max(0.0, Hd - 2 * hy)};
  for (std::size_t i = 0; i < l.tabs.size(); ++i) {
    l.tabs[i] = {ix + static_cast<double>(i) * iw / 5, l.tabStrip.Y, iw / 5, T};
  }

  const std::int64_t n = std::clamp<std::int64_t>(actionCount, 0, 3);
  l.actionCount = n;
  if (n == 0) return l;
  const double s = std::min(k.footerSide, iw / 2);
  const double gaps = static_cast<double>(n - 1) * k.buttonGap;
  const double b = std::min(std::max(k.buttonH, minTouchTarget), F);
  const double bw = std::min(k.maxButtonW, std::max(0.0, iw - 2 * s - gaps) / static_cast<double>(n));
  const double start = (ix + iw - s) - (static_cast<double>(n) * bw + gaps);
  const double y = l.footer.Y + (F - b) / 2;
  for (std::int64_t i = 0; i < n; ++i) {
    l.actions[static_cast<std::size_t>(i)] = {start + static_cast<double>(i) * (bw + k.buttonGap), y, bw, b};
  }
  return l;
}

endScreenSafeLayout currentEndScreenLayout(std::int64_t actionCount) {
  const auto left = static_cast<double>(game::SafeInsetLeft), top = static_cast<double>(game::SafeInsetTop);
  const endScreenRect bounds{left, top,
                             std::max(0.0, static_cast<double>(game::RefWidth - game::SafeInsetLeft -
                                                               game::SafeInsetRight)),
                             std::max(0.0, static_cast<double>(game::RefHeight - game::SafeInsetTop -
                                                               game::SafeInsetBottom))};
  const bool touch = game::IsPhone() || game::IsTablet();
  return computeEndScreenSafeLayout(bounds, game::IsPhone(), touch ? static_cast<double>(game::MinTouchTarget) : 0,
                                    actionCount);
}

endScreenRect endScreenRectBelowHeader(endScreenRect r, double header) {
  return {r.X, r.Y + header, r.W, std::max(0.0, r.H - header)};
}

endScreenTabPanes computeEndScreenTabPanes(const endScreenSafeLayout& layout, endScreenTab tab, bool compact) {
  const endScreenRect& c = layout.content;
  endScreenTabPanes panes;
  panes.body = {c.X + 14, c.Y + 14, std::max(0.0, c.W - 28), std::max(0.0, c.H - 28)};
  const endScreenRect& body = panes.body;
  const double P = compact ? 10 : 14, B = compact ? 56 : 66;
  double M = 0;
  switch (tab) {
    case endScreenTab::Towers:
    case endScreenTab::Breaches: {
      const double m0 = compact ? std::max(250.0, 0.34 * body.W) : std::max(280.0, 0.37 * body.W);
      M = std::min(m0, body.W - P - 320);
      break;
    }
    case endScreenTab::Timeline: {
      const double m0 = compact ? 300.0 : std::min(340.0, std::max(280.0, 0.26 * body.W));
      M = m0 > body.W - P - 320 ? std::max(0.0, body.W - P - 320) : m0;
      break;
    }
    default:
      panes.primary = body;
      return panes;
  }
  const double top = body.Y + B + P;
  const double h = body.Y + body.H - top;
  panes.primary = {body.X, top, M, h};
  panes.secondary = {body.X + M + P, top, body.W - M - P, h};
  panes.header = {body.X, body.Y, body.W, B};
  return panes;
}

double adaptiveEndScreenLedgerHeight(double available, double header, double row, std::int64_t rows) {
  if (available <= 0) return 0;
  return std::min(available, header + static_cast<double>(std::max<std::int64_t>(1, rows)) * row);
}

endScreenTabPanes adaptiveEndScreenMasterDetailPanes(endScreenTabPanes panes, std::int64_t masterRows,
                                                     std::int64_t detailRows, double masterHeader, double masterRow,
                                                     double detailHeader, double detailRow) {
  panes.primary.H = adaptiveEndScreenLedgerHeight(panes.primary.H, masterHeader, masterRow, masterRows);
  panes.secondary.H = adaptiveEndScreenLedgerHeight(panes.secondary.H, detailHeader, detailRow, detailRows);
  return panes;
}

endScreenRect endScreenVisibleTabRect(endScreenRect strip, std::int64_t i, std::int64_t n) {
  if (n <= 0) return {};
  const double w = strip.W / static_cast<double>(n);
  return {strip.X + static_cast<double>(i) * w, strip.Y, w, strip.H};
}

double clampEndScreenScroll(double scroll, double viewport, double content) {
  const double m = std::max(0.0, content - viewport);
  if (scroll < 0) return 0;
  if (scroll > m) return m;
  return scroll;
}

}  // namespace lq::gameplay
