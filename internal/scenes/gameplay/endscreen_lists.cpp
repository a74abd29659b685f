// The report's ledgers and scrolling columns: which list each selection
// refers to, the fitted panes, one selection step, row clicks (only wholly
// visible rows), the region under the pointer and wheel scrolling.
#include <algorithm>
#include <cmath>

#include "internal/game/screen.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

constexpr double kScrollStep = 44;

struct ledger {
  endScreenRect viewport;
  double row = 0;
  std::int64_t rows = 0;
  double scroll = 0;
};

// The wholly visible rows [first, end) of a ledger.
std::pair<std::int64_t, std::int64_t> visibleRows(const ledger& l) {
  if (l.rows < 1 || l.viewport.H <= 0) return {0, 0};
  const auto first = std::max<std::int64_t>(0, static_cast<std::int64_t>(std::ceil(l.scroll / l.row)));
  const auto last = static_cast<std::int64_t>(std::floor((l.viewport.H + l.scroll) / l.row));
  return {first, std::min(l.rows, std::max(first, last))};
}

// The row under the point, or -1.
std::int64_t rowAt(const ledger& l, double x, double y) {
  if (!l.viewport.Contains(x, y)) return -1;
  const auto row = static_cast<std::int64_t>(std::floor((y - l.viewport.Y + l.scroll) / l.row));
  const auto [first, end] = visibleRows(l);
  return row >= first && row < end ? row : -1;
}

// Brings row index into view in a list whose visible height is v.
void revealRow(double& scroll, std::int64_t index, double row, double v) {
  const double top = static_cast<double>(index) * row;
  if (scroll > top) {
    scroll = top;
  } else if (scroll + v < top + row) {
    scroll = top + row - v;
  }
}

}  // namespace

std::span<const endTowerResult> Scene::selectedEndTowerResults() {
  const std::span<const TowerTypeStats> types = getTowerStatsByType();
  if (types.empty()) return {};
  const std::int64_t i = endScreen.tabs.selectedTowerType;
  const auto index = i >= 0 && i < static_cast<std::int64_t>(types.size()) ? static_cast<std::size_t>(i) : 0;
  return endTowerResultsForType(types[index].TowerID);
}

std::span<const coreBreach> Scene::selectedEndBreachEvents() {
  breachEventScratch.clear();
  const std::span<const breachStat> stats = endScreenBreachStats();
  if (stats.empty()) return {};
  const std::int64_t i = endScreen.tabs.selectedBreach;
  const breachStat& stat = stats[i >= 0 && i < static_cast<std::int64_t>(stats.size()) ? static_cast<std::size_t>(i) : 0];
  for (const coreBreach& b : endCoreBreaches()) {
    if (b.EnemyID == stat.EnemyID) breachEventScratch.push_back(b);
  }
  return breachEventScratch;
}

endScreenTabPanes Scene::endScreenTowerPanes(const endScreenSafeLayout& layout) {
  const auto results = static_cast<std::int64_t>(selectedEndTowerResults().size());
  return adaptiveEndScreenMasterDetailPanes(computeEndScreenTabPanes(layout, endScreenTab::Towers, game::IsPhone()),
                                            static_cast<std::int64_t>(getTowerStatsByType().size()),
                                            results > 0 ? results : 2, 42, 48, 92, 52);
}

endScreenTabPanes Scene::endScreenBreachPanes(const endScreenSafeLayout& layout) {
  const auto events = static_cast<std::int64_t>(selectedEndBreachEvents().size());
  return adaptiveEndScreenMasterDetailPanes(computeEndScreenTabPanes(layout, endScreenTab::Breaches, game::IsPhone()),
                                            static_cast<std::int64_t>(endScreenBreachStats().size()),
                                            events > 0 ? events : 2, 42, 48, 62, 44);
}

bool Scene::listSelectionStep(std::int64_t& selected, std::int64_t n, std::int64_t step, double& scroll, double row,
                              double visible) {
  if (n == 0 || (step > 0 && selected >= n - 1) || (step < 0 && selected < 1)) return false;
  selected = std::clamp<std::int64_t>(selected + step, 0, n - 1);
  revealRow(scroll, selected, row, visible);
  return true;
}

bool Scene::moveEndScreenSelection(const endScreenSafeLayout& layout, std::int64_t step) {
  auto& t = endScreen.tabs;
  switch (t.activeTab) {
    case endScreenTab::Towers: {
      const endScreenTabPanes panes = endScreenTowerPanes(layout);
      if (t.detailFocused) {
        return listSelectionStep(t.selectedTowerRow, static_cast<std::int64_t>(selectedEndTowerResults().size()),
                                 step, t.towerResultScroll, 52, panes.secondary.H - 92);
      }
      const std::int64_t before = t.selectedTowerType;
      if (!listSelectionStep(t.selectedTowerType, static_cast<std::int64_t>(getTowerStatsByType().size()), step,
                             t.towerTypeScroll, 48, panes.primary.H - 42)) {
        return false;
      }
      if (t.selectedTowerType != before) t.selectedTowerRow = 0, t.towerResultScroll = 0;
      return true;
    }
    case endScreenTab::Timeline: {
      const endScreenTabPanes panes = computeEndScreenTabPanes(layout, endScreenTab::Timeline, game::IsPhone());
      const auto n = static_cast<std::int64_t>(
          endScreen.finalTimelineTypeStats.empty() ? getTowerStatsByType().size()
                                                   : endScreen.finalTimelineTypeStats.size());
      return listSelectionStep(t.selectedTimelineType, n, step, t.timelineTypeScroll, 48, panes.primary.H - 42);
    }
    case endScreenTab::Breaches: {
      const endScreenTabPanes panes = endScreenBreachPanes(layout);
      if (t.detailFocused) {
        return listSelectionStep(t.selectedBreachRow, static_cast<std::int64_t>(selectedEndBreachEvents().size()),
                                 step, t.breachEventScroll, 44, panes.secondary.H - 62);
      }
      const std::int64_t before = t.selectedBreach;
      if (!listSelectionStep(t.selectedBreach, static_cast<std::int64_t>(endScreenBreachStats().size()), step,
                             t.breachTypeScroll, 48, panes.primary.H - 42)) {
        return false;
      }
      if (t.selectedBreach != before) t.selectedBreachRow = 0, t.breachEventScroll = 0;
      return true;
    }
    default: {
      // OVERVIEW and PROGRESS scroll their column by one notch.
      const endScreenRect pane = computeEndScreenTabPanes(layout, t.activeTab, game::IsPhone()).primary;
      const bool overview = t.activeTab != endScreenTab::Progress;
      const double content =
          overview ? endScreenOverviewLayout(pane, 0).contentHeight : endScreenProgressLayout(pane, 0).contentHeight;
      double& offset = overview ? t.overviewScroll : t.progressScroll;
      const double m = std::max(0.0, content - pane.H);
      if ((step > 0 && offset >= m) || (step < 0 && offset <= 0)) return false;
      offset = clampEndScreenScroll(offset + kScrollStep * static_cast<double>(step), pane.H, content);
      return true;
    }
  }
}

bool Scene::handleEndScreenContentClick(const endScreenSafeLayout& layout, double x, double y) {
  auto& t = endScreen.tabs;
  auto hit = [&] {
    t.footerFocused = false;
    return true;
  };
  switch (t.activeTab) {
    case endScreenTab::Towers: {
      const endScreenTabPanes panes = endScreenTowerPanes(layout);
      const ledger master{endScreenRectBelowHeader(panes.primary, 42), 48,
                          static_cast<std::int64_t>(getTowerStatsByType().size()), t.towerTypeScroll};
      if (const std::int64_t row = rowAt(master, x, y); row >= 0) {
        t.selectedTowerType = row;
        t.selectedTowerRow = 0;
        t.towerResultScroll = 0;
        t.detailFocused = false;
        return hit();
      }
      const ledger detail{endScreenRectBelowHeader(panes.secondary, 92), 52,
                          static_cast<std::int64_t>(selectedEndTowerResults().size()), t.towerResultScroll};
      if (const std::int64_t row = rowAt(detail, x, y); row >= 0) {
        t.selectedTowerRow = row;
        t.detailFocused = true;
        return hit();
      }
      return false;
    }
    case endScreenTab::Timeline: {
      const endScreenTabPanes panes = computeEndScreenTabPanes(layout, endScreenTab::Timeline, game::IsPhone());
      const auto n = static_cast<std::int64_t>(
          endScreen.finalTimelineTypeStats.empty() ? getTowerStatsByType().size()
                                                   : endScreen.finalTimelineTypeStats.size());
      const ledger master{endScreenRectBelowHeader(panes.primary, 42), 48, n, t.timelineTypeScroll};
      if (const std::int64_t row = rowAt(master, x, y); row >= 0) {
        t.selectedTimelineType = row;
        return hit();
      }
      return false;
    }
    case endScreenTab::Breaches: {
      const endScreenTabPanes panes = endScreenBreachPanes(layout);
      const ledger master{endScreenRectBelowHeader(panes.primary, 42), 48,
                          static_cast<std::int64_t>(endScreenBreachStats().size()), t.breachTypeScroll};
      if (const std::int64_t row = rowAt(master, x, y); row >= 0) {
        t.selectedBreach = row;
        t.selectedBreachRow = 0;
        t.breachEventScroll = 0;
        t.detailFocused = false;
        return hit();
      }
      const ledger detail{endScreenRectBelowHeader(panes.secondary, 62), 44,
                          static_cast<std::int64_t>(selectedEndBreachEvents().size()), t.breachEventScroll};
      if (const std::int64_t row = rowAt(detail, x, y); row >= 0) {
        t.selectedBreachRow = row;
        t.detailFocused = true;
        return hit();
      }
      return false;
    }
    default:
      return false;
  }
}

endScreenScrollRegion Scene::endScreenScrollGeometry(const endScreenSafeLayout& layout, double x, double y) {
  const auto& t = endScreen.tabs;
  auto region = [x, y](endScreenRect r, endScreenScrollTarget target, double content) {
    return r.Contains(x, y) ? endScreenScrollRegion{target, r.H, content} : endScreenScrollRegion{};
  };
  switch (t.activeTab) {
    case endScreenTab::Overview: {
      const endScreenTabPanes panes = computeEndScreenTabPanes(layout, endScreenTab::Overview, game::IsPhone());
      const endScreenOverviewPlan plan = endScreenOverviewLayout(panes.primary, 0);
      return region(plan.column, endScreenScrollTarget::Overview, plan.contentHeight);
    }
    case endScreenTab::Towers: {
      const endScreenTabPanes panes = endScreenTowerPanes(layout);
      if (auto r = region(endScreenRectBelowHeader(panes.primary, 42), endScreenScrollTarget::TowerTypes,
                          static_cast<double>(getTowerStatsByType().size()) * 48);
          r.target != endScreenScrollTarget::None) {
        return r;
      }
      return region(endScreenRectBelowHeader(panes.secondary, 92), endScreenScrollTarget::TowerResults,
                    static_cast<double>(selectedEndTowerResults().size()) * 52);
    }
    case endScreenTab::Timeline: {
      const endScreenTabPanes panes = computeEndScreenTabPanes(layout, endScreenTab::Timeline, game::IsPhone());
      const auto n = endScreen.finalTimelineTypeStats.empty() ? getTowerStatsByType().size()
                                                              : endScreen.finalTimelineTypeStats.size();
      return region(endScreenRectBelowHeader(panes.primary, 42), endScreenScrollTarget::TimelineTypes,
                    static_cast<double>(n) * 48);
    }
    case endScreenTab::Breaches: {
      const endScreenTabPanes panes = endScreenBreachPanes(layout);
      if (auto r = region(endScreenRectBelowHeader(panes.primary, 42), endScreenScrollTarget::BreachTypes,
                          static_cast<double>(endScreenBreachStats().size()) * 48);
          r.target != endScreenScrollTarget::None) {
        return r;
      }
      return region(endScreenRectBelowHeader(panes.secondary, 62), endScreenScrollTarget::BreachEvents,
                    static_cast<double>(selectedEndBreachEvents().size()) * 44);
    }
    case endScreenTab::Progress: {
      const endScreenTabPanes panes = computeEndScreenTabPanes(layout, endScreenTab::Progress, game::IsPhone());
      return region(panes.primary, endScreenScrollTarget::Progress,
                    endScreenProgressLayout(panes.primary, 0).contentHeight);
    }
  }
  return {};
}

void Scene::updateEndScreenPointerScroll(const endScreenSafeLayout& layout, double x, double y, double wheelY) {
  const endScreenScrollRegion r = endScreenScrollGeometry(layout, x, y);
  if (wheelY == 0 || r.target == endScreenScrollTarget::None) return;
  addEndScreenScroll(r.target, -wheelY * kScrollStep, r.viewport, r.content);
}

void Scene::addEndScreenScroll(endScreenScrollTarget target, double delta, double viewport, double content) {
  auto& t = endScreen.tabs;
  double* offset = nullptr;
  switch (target) {
    case endScreenScrollTarget::Overview: offset = &t.overviewScroll; break;
    case endScreenScrollTarget::TowerTypes: offset = &t.towerTypeScroll; break;
    case endScreenScrollTarget::TowerResults: offset = &t.towerResultScroll; break;
    case endScreenScrollTarget::TimelineTypes: offset = &t.timelineTypeScroll; break;
    case endScreenScrollTarget::BreachTypes: offset = &t.breachTypeScroll; break;
    case endScreenScrollTarget::BreachEvents: offset = &t.breachEventScroll; break;
    case endScreenScrollTarget::Progress: offset = &t.progressScroll; break;
    case endScreenScrollTarget::None: return;
  }
  if (offset == nullptr) return;
  const double m = std::max(0.0, content - viewport);
  *offset = std::clamp(*offset + delta, 0.0, m);
}

}  // namespace lq::gameplay
