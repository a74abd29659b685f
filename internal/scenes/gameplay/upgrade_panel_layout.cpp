// The panels' geometry on the desktop screen class.
#include "internal/scenes/gameplay/upgrade_panel_layout.h"

#include "internal/game/layout.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/ui/text_measure.h"

namespace lq::gameplay {
namespace {

constexpr double kPanelBaseWidth = 320;
constexpr double kMultiWidth = 460;
constexpr double kMultiRowH = 40;

}  // namespace

double upgradePanelLineHeight() { return ui::TextHeight(18); }

double Scene::measureChipsHeight(const Tower& t) const {
  constexpr double kCorruptionBlock = 40;
  return t.IsCorrupted() ? kCorruptionBlock : 0;
}

upgradePanelLayout Scene::desktopUpgradePanelLayout(const Tower& t) const {
  const double line = upgradePanelLineHeight();
  upgradePanelLayout l;
  l.RowH = line + 20;
  l.W = kPanelBaseWidth;
  const double modeRow = t.AvailableModes.size() >= 2 ? l.RowH + 6 : 0;
  const double targetingRow = towerTargetingAvailable(t) ? l.RowH + 6 : 0;
  const double chipsH = measureChipsHeight(t);
  const double chips = chipsH > 0 ? chipsH + 6 : 0;
  l.H = chips + targetingRow + modeRow + 3 * line + 16 + 3 * l.RowH + 60 + 12;
  const double size = t.Def != nullptr ? t.Def->Size : 0;
  l.Y = t.Pos.Y + size + 20;
  if (static_cast<double>(game::RefHeight) - 10 < l.Y + l.H) l.Y = t.Pos.Y - size - l.H - 10;
  l.X = t.Pos.X - l.W / 2;
  l.ButtonsY = l.Y + 10 + 3 * line + 10;
  return l;
}

upgradePanelRows Scene::upgradePanelRowTops(const Tower& t, double y, double rowH) const {
  upgradePanelRows r;
  r.upgrade = y + 20 + 3 * upgradePanelLineHeight();
  double next = r.upgrade + rowH + 6;
  r.hasMode = t.AvailableModes.size() > 1;
  r.mode = next;
  if (r.hasMode) next += rowH + 6;
  r.hasTargeting = towerTargetingAvailable(t);
  r.targeting = next;
  if (r.hasTargeting) next += rowH + 6;
  r.ultimate = next;
  const double chipsH = measureChipsHeight(t);
  r.sell = r.ultimate + rowH + 36 + (chipsH > 0 ? chipsH + 6 : 0);
  return r;
}

multiUpgradeLayout Scene::multiUpgradePanelLayout() const {
  multiUpgradeLayout l;
  l.W = kMultiWidth;
  l.RowH = kMultiRowH;
  l.H = 68 + 3 * l.RowH + 16 + 24 + 14 + 18;
  l.X = (static_cast<double>(game::RefWidth) - l.W) / 2;
  l.Y = static_cast<double>(game::RefHeight) - l.H - 20;
  l.CloseSize = 36;
  l.CloseX = l.X + l.W - 40;
  l.CloseY = l.Y + 4;
  l.UpgradeY = l.Y + 68;
  l.UltimateY = l.UpgradeY + l.RowH + 8;
  l.SellY = l.UpgradeY + 2 * (l.RowH + 8) + 24;
  l.RowX = l.X + 14;
  l.RowW = l.W - 28;
  return l;
}

}  // namespace lq::gameplay
