// Geometry and presses of the targeting dialog.
#include "internal/scenes/gameplay/targeting_dialog.h"

#include "internal/game/layout.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/scenes/gameplay/upgrade_panel_layout.h"

namespace lq::gameplay {
namespace {

constexpr double kMargin = 8, kRowH = 24, kFilterHeader = 16, kTitle = 20, kRowGap = 4;
constexpr double kWidth = 200;
constexpr double kPanelWidthEstimate = 250;
constexpr double kSlideOpen = 0.5;

bool inside(geom::Vec2 p, double x, double y, double w, double h) {
  return p.X >= x && p.X <= x + w && p.Y >= y && p.Y <= y + h;
}

}  // namespace

double targetingDialogLayout::modeRowTop(std::int64_t k) const {
  return firstModeTop + static_cast<double>(k) * (kRowH + kRowGap);
}

double targetingDialogLayout::filterRowTop(std::int64_t j) const {
  return firstFilterTop + static_cast<double>(j) * (kRowH + kRowGap);
}

std::int64_t Scene::targetFilterCount(const Tower& t) const {
  if (gameMode == GameMode::Rogue) return 4;
  const bool air = (t.Def != nullptr && t.Def->CanTargetFlying) || t.SynergyCanTargetFlying;
  const bool ground = (t.Def != nullptr && !t.Def->OnlyTargetFlying) || t.SynergyCanTargetGround;
  return air && ground ? 3 : 0;
}

// Beside an estimate of the tower's panel: to its right unless that leaves
// the screen, and kept 10 above the screen's bottom edge.
targetingDialogLayout Scene::targetingDialogGeometry(const Tower& t) const {
  targetingDialogLayout d;
  d.filters = targetFilterCount(t);
  d.W = kWidth;
  d.H = static_cast<double>(d.rows()) * (kRowH + kRowGap) + kTitle + 2 * kMargin +
        (d.filters > 0 ? kFilterHeader : 0);
  const double line = upgradePanelLineHeight();
  const double button = 20 + line;
  const double estimate = 3 * line + 16 + 3 * button + (t.AvailableModes.size() > 1 ? button + 6 : 0) +
                          (towerTargetingAvailable(t) ? button + 6 : 0) + 50 + 12;
  const double size = t.Def != nullptr ? t.Def->Size : 0;
  const auto screenW = static_cast<double>(game::RefWidth);
  const auto screenH = static_cast<double>(game::RefHeight);
  const double panelLeft = t.Pos.X - 125;
  double panelTop = t.Pos.Y + size + 20;
  if (panelTop + estimate > screenH - 10) panelTop = t.Pos.Y - size - estimate - 10;
  d.X = panelLeft + kPanelWidthEstimate + 4;
  if (d.X + d.W > screenW - 10) d.X = panelLeft - d.W - 4;
  d.Y = panelTop;
  if (d.Y + d.H > screenH - 10) d.Y = screenH - d.H - 10;
  d.RowX = d.X + kMargin;
  d.RowW = d.W - 2 * kMargin;
  d.RowH = kRowH;
  d.firstModeTop = d.Y + kMargin + kTitle;
  d.firstFilterTop = d.modeRowTop(targetingDialogLayout::kModeRows) + kFilterHeader;
  return d;
}

bool Scene::handleTargetingModalClick(geom::Vec2 p) {
  Tower* owner = uiAnim.targetingTower;
  if (!uiAnim.targetingModal || owner == nullptr || uiAnim.targetingSlide < kSlideOpen) return false;
  const targetingDialogLayout d = targetingDialogGeometry(*owner);
  if (!inside(p, d.X, d.Y, d.W, d.H)) return false;
  auto choose = [&](auto apply) {
    if (sel.towers.empty()) {
      apply(owner);
    } else {
      for (Tower* t : sel.towers) {
        if (towerTargetingAvailable(*t)) apply(t);
      }
    }
    uiAnim.targetingModal = false;
  };
  for (std::int64_t k = 0; k < targetingDialogLayout::kModeRows; ++k) {
    if (!inside(p, d.RowX, d.modeRowTop(k), d.RowW, d.RowH)) continue;
    const data::TargetMode mode = targetingRowMode(k);
    choose([&](Tower* t) { submitTowerTargetingChoice(t, mode, t->TargetFilter); });
    return true;
  }
  for (std::int64_t j = 0; j < d.filters; ++j) {
    if (!inside(p, d.RowX, d.filterRowTop(j), d.RowW, d.RowH)) continue;
    const auto filter = static_cast<std::int8_t>(j);
    choose([&](Tower* t) { submitTowerTargetingChoice(t, t->TargetingOverride, filter); });
    return true;
  }
  return true;
}

}  // namespace lq::gameplay
