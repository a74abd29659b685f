// The tower sidebar: a raised "TOWERS" panel of cells, one per tower the
// player may build, each with its icon, hotkey and build cost, the chosen
// one lifted and framed; and the card that names the hovered tower.
#include <algorithm>
#include <cmath>

#include "engine/image.h"
#include "engine/input.h"
#include "engine/internal/ui/image.h"
#include "internal/data/towers.h"
#include "internal/game/layout.h"
#include "internal/game/safe_area.h"
#include "internal/game/screen.h"
#include "internal/game/ui_layout.h"
#include "internal/gscale/gscale.h"
#include "internal/render/shapes/draw_shape.h"
#include "internal/render/shapes/shapes.h"
#include "internal/scenes/gameplay/draw_ui_material.h"
#include "internal/scenes/gameplay/draw_ui_parts.h"
#include "internal/scenes/gameplay/hud_numbers.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/scenes/gameplay/tower_roster.h"
#include "internal/ui/colors.h"
#include "internal/ui/components.h"
#include "internal/ui/crisp_text.h"
#include "internal/ui/currency.h"
#include "internal/ui/hover.h"
#include "internal/ui/text_accessibility.h"
#include "internal/ui/text_cache_arena.h"
#include "internal/ui/text_draw.h"
#include "internal/ui/text_measure.h"
#include "internal/ui/text_wrap.h"
#include "internal/ui/tronfont.h"

namespace lq::gameplay {

namespace {

constexpr ui::Color kPanelFace{10, 15, 25, 224};
constexpr ui::Color kCardFace{10, 15, 25, 230};
constexpr ui::Color kHotkeyInk{255, 255, 255, 180};

}  // namespace

int towerControlSurfaceState(bool enabled, bool selected, bool hovered) {
  if (!enabled) return 5;
  if (hovered && engine::IsMouseButtonPressed(engine::MouseButtonLeft)) return 3;
  if (selected) return 4;
  if (hovered) return 1;
  return 0;
}

towerSelectionOutline resolveTowerSelectionOutline(bool selected, bool steady, double x, double y, double w, double h,
                                                   double pad, double time) {
  if (!selected || w <= 0 || h <= 0) return {};
  towerSelectionOutline o;
  o.x = x - pad;
  o.y = y - pad;
  o.w = w + 2 * pad;
  o.h = h + 2 * pad;
  o.stroke = 3;
  o.alpha = steady ? 220 : static_cast<std::uint8_t>(140 + 80 * (2 * ui::GlowPulse(time, 4) - 1));
  o.draw = true;
  return o;
}

void drawTowerSelectionOutline(engine::Image* target, double x, double y, double w, double h, std::uint8_t r,
                               std::uint8_t g, std::uint8_t b, std::uint8_t /*alpha*/, double pad, double time,
                               bool selected) {
  bool steady = ui::ReducedMotion() || ui::HighContrastText();
  towerSelectionOutline o = resolveTowerSelectionOutline(selected, steady, x, y, w, h, pad, time);
  if (!o.draw) return;
  shapes::DrawRectOutline(target, o.x, o.y, o.w, o.h, o.stroke, {r, g, b, o.alpha});
}

std::string_view Scene::towerStatLine(std::string_view id, const data::TowerDef& def) {
  double D = def.Damage, F = def.FireRate;
  tc.buf.clear();
  if (id == "nexus") {
    tc.buf.append("BUFF R:");
    appendFixed(tc.buf, def.Range, 0);
  } else if (id == "tempo") {
    tc.buf.append("CDR:");
    appendInt(tc.buf, truncToInt(def.PulseCooldownReduction * 100));
    tc.buf.push_back('%');
  } else if (id == "prism") {
    tc.buf.push_back('+');
    appendInt(tc.buf, truncToInt(def.PrismDamageBoost * 100));
    tc.buf.append("% DMG");
  } else if (id == "beam" || id == "disruptor") {
    tc.buf.append("DPS:");
    appendFixed(tc.buf, D * F, 0);
  } else {
    tc.buf.append("D:");
    appendFixed(tc.buf, D, 0);
    tc.buf.append(" R:");
    appendFixed(tc.buf, F, 1);
  }
  return tc.buf;
}

void Scene::prepareTowerSidebarTexts() {
  tc.towerSidebarCostByID.clear();
  tc.towerSidebarStatByID.clear();
  for (const auto& [id, record] : data::TowerTable()) {
    const data::TowerDef& def = *record;
    tc.buf.clear();
    tc.towerSidebarCostByID[def.ID] = ui::FormatCurrency(towerModCost(def));
    tc.towerSidebarStatByID[def.ID] = std::string(towerStatLine(def.ID, def));
  }
  tc.towerSidebarCostMult = rogueAnomalyTowerCostMult();
  // The roster may grow in play (the missile joins at the first flyer), so
  // its rows have room for the whole catalogue.
  const std::size_t towers = data::TowerTable().size();
  tc.towerSidebarIDs.reserve(towers);
  tc.towerSidebarCosts.reserve(towers);
  tc.towerSidebarStats.reserve(towers);
  uiAnim.towerSidebarDirty = true;
}

void Scene::syncTowerSidebarCache(std::span<const data::TowerID> list) {
  refreshTowerSidebarCosts();
  bool stale = uiAnim.towerSidebarDirty || tc.towerSidebarIDs.size() != list.size() ||
               !std::equal(list.begin(), list.end(), tc.towerSidebarIDs.begin());
  if (!stale) return;
  uiAnim.towerSidebarDirty = false;
  sel.panelScroll = 0;
  tc.towerSidebarIDs.resize(list.size());
  tc.towerSidebarCosts.resize(list.size());
  tc.towerSidebarStats.resize(list.size());
  for (std::size_t i = 0; i < list.size(); ++i) {
    tc.towerSidebarIDs[i] = list[i];
    fillTowerSidebarRow(i);
  }
}

void Scene::refreshTowerSidebarCosts() {
  // Surge pricing makes towers dearer while a wave is in progress; the
  // cost texts prepared at entry would show the calm price all wave long,
  // so they are made again whenever the factor they were made with changes.
  const double m = rogueAnomalyTowerCostMult();
  if (m == tc.towerSidebarCostMult) return;
  tc.towerSidebarCostMult = m;
  for (auto& [id, text] : tc.towerSidebarCostByID) {
    if (const data::TowerDef* def = data::GetTower(id)) text = ui::FormatCurrency(towerModCost(*def));
  }
  for (std::size_t i = 0; i < tc.towerSidebarIDs.size(); ++i) fillTowerSidebarRow(i);
}

void Scene::fillTowerSidebarRow(std::size_t i) {
  const data::TowerID& id = tc.towerSidebarIDs[i];
  const data::TowerDef* def = data::GetTower(id);
  auto cost = tc.towerSidebarCostByID.find(id);
  if (cost != tc.towerSidebarCostByID.end()) {
    tc.towerSidebarCosts[i] = cost->second;
  } else if (def != nullptr) {
    tc.towerSidebarCosts[i] = ui::FormatCurrency(towerModCost(*def));
  } else {
    tc.towerSidebarCosts[i].clear();
  }
  auto stat = tc.towerSidebarStatByID.find(id);
  if (stat != tc.towerSidebarStatByID.end()) {
    tc.towerSidebarStats[i] = stat->second;
  } else if (def != nullptr) {
    tc.towerSidebarStats[i] = towerStatLine(id, *def);
  } else {
    tc.towerSidebarStats[i].clear();
  }
}

void Scene::drawTowerGridCell(engine::Image* clipped, std::int64_t index, double x, double y, double w, double h,
                              bool heroCell) {
  if (index < 0 || index >= static_cast<std::int64_t>(sel.cachedUnlocked.size())) return;
  std::size_t i = static_cast<std::size_t>(index);
  const data::TowerDef* def = data::GetTower(sel.cachedUnlocked[i]);
  if (def == nullptr) return;
  bool selected = sel.tower == def->ID;
  bool affordable = currency >= towerModCost(*def);
  std::uint8_t accentAlpha = selected ? 255 : (affordable ? 140 : 60);
  std::uint8_t faceAlpha = selected ? 180 : 70;
  bool hovered = pointerHovered(x, y, w, h);
  ui::SurfaceRect C = ui::DrawSurface(
      clipped, x + 2, y + 2, std::max(0.0, w - 4), std::max(0.0, h - 4),
      hudSurfaceStyle(ui::WithAlpha(hudColor(def->Color), accentAlpha), ui::DimColorAlpha(hudColor(def->Color), 6, faceAlpha), 1,
                      towerControlSurfaceState(true, selected, hovered), 3, 4, time, false));
  drawTowerSelectionOutline(clipped, C.X, C.Y, C.W, C.H, def->Color.R, def->Color.G, def->Color.B, def->Color.A, 2,
                            time, selected);
  double iconSize = heroCell ? 28 : 22;
  if (selected) iconSize += 3 + 2 * (2 * ui::GlowPulse(time, 3) - 1);
  double cx = C.X + C.W / 2, cy = C.Y + C.H / 2 - 8;
  double t = ui::ReducedMotion() ? 0 : time;
  double rotation = 0.3 * t + static_cast<double>(index);
  if (selected && !ui::ReducedMotion()) {
    // An eased turn of 8/3 radians every 3 seconds over a steady drift,
    // continuous from one cycle into the next.
    double s = sel.towerTime;
    double phase = std::fmod(s, 3.0);
    double k = std::floor(s / 3.0);
    rotation = k * (0.45 + (1 - std::exp(-9.0)) * 8.0 / 3.0) + (1 - std::exp(-3 * phase)) * 8.0 / 3.0 + 0.15 * phase;
  }
  ui::Color iconColor = affordable ? hudColor(def->Color) : kHUDGrey;
  shapes::DrawGlowShape(clipped, def->Shape, cx, cy, iconSize, rotation, iconColor, false, hudColor(def->GlowColor));
  std::string hotkey = towerHotkeyLabelForIndex(sel.cachedUnlocked, index);
  if (!hotkey.empty() && !touchTutorialHints()) {
    ui::DrawUITextSized(clipped, hotkey, static_cast<int>(C.X) + 4, static_cast<int>(C.Y) + 3, 14, kHotkeyInk);
  }
  if (i < tc.towerSidebarCosts.size()) {
    std::string_view cost = tc.towerSidebarCosts[i];
    double cw = ui::MeasureText(cost, 15).first;
    ui::DrawUITextSized(clipped, cost, static_cast<int>((C.W - cw) * 0.5 + C.X),
                        static_cast<int>(C.Y + C.H) - static_cast<int>(ui::TextHeight(15)) - 3, 15,
                        affordable ? kHUDGreen : kHUDRed);
  }
}

bool Scene::touchTutorialHints() const {
  // Touch hints rule on touch screens unless a gamepad cursor or the
  // keyboard hints are in use.
  return (game::IsPhone() || game::IsTablet()) && !pause.keyboardHints;
}

void Scene::drawTowerPanel(engine::Image* target) {
  if (sel.cachedUnlocked.empty()) {
    sel.hoveredPanelTower.clear();
    return;
  }
  towerGridLayout L = currentTowerGridLayout();
  const phoneControlRect& P = L.panel;
  const phoneControlRect& K = L.clip;
  ui::FlushReadableRegion(target, P.x - 5, P.y - 5, P.w + 15, P.h + 15);
  ui::DrawSurface(target, P.x, P.y, P.w, P.h, hudSurfaceStyle(kHUDCyan, kPanelFace, 2, 0, 1, 5, time, false));
  double titleW = ui::MeasureText("TOWERS", 18).first;
  ui::DrawUITextSized(target, "TOWERS", static_cast<int>((P.w - titleW) * 0.5 + P.x), static_cast<int>(P.y) + 8, 18,
                      kHUDCyan);
  syncTowerSidebarCache(sel.cachedUnlocked);
  engine::Image* clipped = clippedView(target, K);
  if (clipped != nullptr) {
    for (std::size_t i = 0; i < sel.cachedUnlocked.size(); ++i) {
      towerGridCell c = L.cell(static_cast<std::int64_t>(i), sel.panelScroll);
      if (!c.ok || !(K.y < c.rect.y + c.rect.h && c.rect.y < K.y + K.h)) continue;
      drawTowerGridCell(clipped, static_cast<std::int64_t>(i), c.rect.x, c.rect.y, c.rect.w, c.rect.h,
                        static_cast<std::int64_t>(i) == L.heroIndex);
    }
  }
  if (L.contentH > K.h) {
    ui::DrawScrollbar(target, P.x + P.w - 4, K.y, 3, K.h, sel.panelScroll, L.contentH - K.h, L.contentH, K.h);
  }
  sel.hoveredPanelTower.clear();
  if (!(game::IsTablet() && touchTutorialHints()) && !ui::HoverInteractionsSuppressed()) {
    towerGridHit hit = L.towerAt(cursorRefX, cursorRefY, sel.panelScroll);
    if (hit.hit) {
      sel.hoveredPanelTower = sel.cachedUnlocked[static_cast<std::size_t>(hit.index)];
      sel.hoveredPanelY = hit.rect.y;
    }
  }
  drawTowerHoverTooltip(target);
}

double Scene::gameplayFooterTop() const {
  double h = static_cast<double>(game::FooterHeight);
  if (game::IsTablet()) h = std::max(h, static_cast<double>(game::MinTouchTarget));
  return game::SafeBottomEdge() - h;
}

void Scene::drawTowerHoverTooltip(engine::Image* target) {
  if (game::IsPhone() || sel.hoveredPanelTower.empty()) return;
  const data::TowerDef* def = data::GetTower(sel.hoveredPanelTower);
  if (def == nullptr) return;
  auto it = std::find(sel.cachedUnlocked.begin(), sel.cachedUnlocked.end(), sel.hoveredPanelTower);
  if (it == sel.cachedUnlocked.end()) return;
  std::size_t i = static_cast<std::size_t>(it - sel.cachedUnlocked.begin());
  std::string_view cost = i < tc.towerSidebarCosts.size() ? std::string_view(tc.towerSidebarCosts[i]) : "";
  std::string_view stat = i < tc.towerSidebarStats.size() ? std::string_view(tc.towerSidebarStats[i]) : "";
  std::string_view costLine = ui::frameStringJoin("Cost: ", cost);

  phoneControlRect panel = currentTowerGridLayout().panel;
  double x = panel.x + panel.w + 8;
  double room = game::SafeRightEdge() - x - 10;
  double W = std::max(std::min(320.0, room), 180.0);
  double A = ui::TextHeight(20), B = ui::TextHeight(18);
  double descH = def->Description.empty() ? 0 : ui::MeasureUITextWrapped(def->Description, W - 24, 18);
  double H = 12 + A + 2 * B + descH + 12;
  double y = sel.hoveredPanelY;
  double limit = gameplayFooterTop() - 10;
  if (y + H > limit) y = limit - H;
  ui::FlushReadableRegion(target, x - 5, y - 5, W + 15, H + 15);
  ui::DrawSurface(target, x, y, W, H, hudSurfaceStyle(hudColor(def->Color), kCardFace, 2, 0, 1, 5, time, false));
  int X = static_cast<int>(x + 12);
  ui::DrawUITextSized(target, def->Name, X, static_cast<int>(y + 12), 20, hudColor(def->Color));
  ui::DrawUITextSized(target, costLine, X, static_cast<int>(y + 12 + A), 18,
                      currency >= towerModCost(*def) ? kHUDGreen : kHUDRed);
  ui::DrawUITextSized(target, stat, X, static_cast<int>(y + 12 + A + B), 18, kHUDWhite);
  if (!def->Description.empty()) {
    ui::DrawUITextWrapped(target, def->Description, x + 12, y + 12 + A + 2 * B, W - 24, 18, kHUDWhite);
  }
}

}  // namespace lq::gameplay

namespace lq::gameplay {

engine::Image* Scene::clippedView(engine::Image* target, const phoneControlRect& r) {
  if (target == nullptr || r.w <= 0 || r.h <= 0) return nullptr;
  double s = gscale::LayoutScale();
  auto px = [](double v) { return static_cast<std::int64_t>(v == v ? std::clamp(v, -1.0e9, 1.0e9) : 0.0); };
  engine::image::Rectangle rect = engine::image::Rect(px(std::floor(r.x * s)), px(std::floor(r.y * s)),
                                                      px(std::ceil((r.x + r.w) * s)), px(std::ceil((r.y + r.h) * s)));
  // One view serves the sidebar: it is drawn on the game thread only.
  static engine::ImageView view;
  return target->SubImageInto(&view, rect);
}

}  // namespace lq::gameplay
