#include "internal/scenes/gameplay/tower_grid_layout.h"

#include <algorithm>

#include "internal/data/towers.h"
#include "internal/game/layout.h"
#include "internal/game/safe_area.h"
#include "internal/game/screen.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/scenes/gameplay/tower_roster.h"

namespace lq::gameplay {

namespace {

constexpr double kHeaderH = 32;
constexpr double kGap = 6;
constexpr double kRowGap = 3;

}  // namespace

phoneControlRect phoneControlRect::intersect(const phoneControlRect& o) const {
  double l = std::max(x, o.x), t = std::max(y, o.y);
  double r = std::min(x + w, o.x + o.w), b = std::min(y + h, o.y + o.h);
  return {l, t, std::max(0.0, r - l), std::max(0.0, b - t)};
}

towerGridLayout computeTowerGridLayout(std::span<const data::TowerID> ids) {
  towerGridLayout L;
  L.ids = ids;
  double x = 15, y = 80, width = 270, minCell = 0;
  double touch = static_cast<double>(game::MinTouchTarget);
  double bottomReserve = static_cast<double>(game::FooterHeight);
  if (game::IsTablet()) {
    double topBar = game::TopBarHeight > 0 ? static_cast<double>(game::TopBarHeight) : 60.0;
    x = std::max(15.0, static_cast<double>(game::SafeInsetLeft) + 6);
    y = std::max(80.0, topBar + static_cast<double>(game::SafeInsetTop) + 12);
    width = std::min(std::max(270.0, touch + 12),
                     static_cast<double>(game::RefWidth) - static_cast<double>(game::SafeInsetRight) - x - 6);
    minCell = touch;
    if (touch > (width - 18) * 0.5) L.columns = 1;
    bottomReserve = std::max(bottomReserve, touch);
  }
  double cols = static_cast<double>(L.columns);
  L.cellW = ((width - 12) - (cols - 1) * kGap) / cols;
  L.cellH = std::max(L.cellW * 0.82 - 3, minCell);
  L.heroH = std::max(65.0, minCell);

  std::int64_t regular = 0;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (isHeroType(ids[i])) {
      L.heroIndex = static_cast<std::int64_t>(i);  // a later hero replaces an earlier one
    } else {
      ++regular;  // entries without a definition count as regular too
    }
  }
  if (L.heroIndex >= 0) L.contentH += L.heroH + kGap;
  std::int64_t rows = (regular + L.columns - 1) / L.columns;
  L.contentH += kGap + static_cast<double>(rows) * (L.cellH + kRowGap);

  if (L.heroIndex < 0 && regular == 1) width = L.cellW + 12;
  double bottom = static_cast<double>(game::RefHeight) - static_cast<double>(game::SafeInsetBottom);
  double height = std::max(0.0, std::min(L.contentH + kHeaderH, bottom - bottomReserve - y - 10));
  if (ids.empty()) width = height = 0;
  L.panel = {x, y, width, height};
  L.clip = {x, y + kHeaderH, width, std::max(0.0, height - kHeaderH)};
  return L;
}

towerGridCell towerGridLayout::cell(std::int64_t index, double scroll) const {
  if (index < 0 || index >= static_cast<std::int64_t>(ids.size())) return {};
  double top = clip.y - scroll;
  if (index == heroIndex) return {{panel.x + 6, top, panel.w - 12, heroH}, true};
  std::int64_t k = 0;
  for (std::int64_t i = 0; i < index; ++i) {
    if (!isHeroType(ids[static_cast<std::size_t>(i)])) ++k;
  }
  if (isHeroType(ids[static_cast<std::size_t>(index)])) return {};
  double column = static_cast<double>(k % columns);
  double row = static_cast<double>(k / columns);
  double cx = panel.x + 6 + column * (cellW + kGap);
  double cy = top + (heroIndex >= 0 ? heroH + kGap : 0) + row * (cellH + kRowGap);
  return {{cx, cy, cellW, cellH}, true};
}

towerGridHit towerGridLayout::towerAt(double x, double y, double scroll) const {
  if (!clip.containsHalfOpen(x, y)) return {};
  double minVisible = game::IsTablet() ? static_cast<double>(game::MinTouchTarget) : 0;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    towerGridCell c = cell(static_cast<std::int64_t>(i), scroll);
    if (!c.ok) continue;
    phoneControlRect visible = c.rect.intersect(clip);
    if (visible.w < minVisible || visible.h < minVisible) continue;
    if (visible.containsHalfOpen(x, y)) return {static_cast<std::int64_t>(i), c.rect, true};
  }
  return {};
}

double towerGridLayout::maxScroll() const { return std::max(0.0, contentH - clip.h); }

}  // namespace lq::gameplay

namespace lq::gameplay {

void Scene::clampTowerPanelScroll() {
  towerGridLayout L = currentTowerGridLayout();
  sel.panelScroll = std::clamp(sel.panelScroll, 0.0, L.maxScroll());
}

}  // namespace lq::gameplay
