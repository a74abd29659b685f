// The footer along the bottom of the HUD: what is selected or about to be
// built on the left, the help button, and the speed controls or the status
// lines on the right, with a pulsing PAUSED box while the game stands.
#include <algorithm>

#include "engine/input.h"
#include "internal/data/towers.h"
#include "internal/game/layout.h"
#include "internal/game/screen.h"
#include "internal/scenes/gameplay/draw_ui_material.h"
#include "internal/scenes/gameplay/draw_ui_parts.h"
#include "internal/scenes/gameplay/hud_numbers.h"
#include "internal/scenes/gameplay/package_tables.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/scenes/gameplay/tower.h"
#include "internal/ui/colors.h"
#include "internal/ui/text_cache_arena.h"
#include "internal/ui/text_fit.h"
#include "internal/ui/text_measure.h"
#include "internal/ui/tron_text.h"
#include "internal/ui/tronfont.h"

namespace lq::gameplay {

namespace {

void appendUpper(std::string& buf, std::string_view s) {
  for (char c : s) buf.push_back(c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c);
}

constexpr ui::Color kPausedFace{0, 31, 31, 255};

}  // namespace

footerLines Scene::desktopFooterContextLines() {
  if (sel.towers.size() > 1) {
    tc.buf.clear();
    appendInt(tc.buf, static_cast<std::int64_t>(sel.towers.size()));
    tc.buf.append(" TOWERS SELECTED");
    return {ui::FrameString(tc.buf), "[U] UPGRADE ALL   [S] SELL ALL   [L] LOCK", kHUDCyan};
  }
  if (sel.placed != nullptr && sel.placed->Def != nullptr) {
    const Tower& t = *sel.placed;
    tc.buf.clear();
    if (t.IsHero) {
      tc.buf.append("HERO LV.");
      appendInt(tc.buf, t.HeroLevel);
    } else {
      tc.buf.append("XP LV.");
      appendInt(tc.buf, t.XPLevel);
    }
    tc.buf.append("  TARGET ");
    tc.buf.append(data::Name(t.EffectiveTargetMode()));
    tc.buf.append("  KILLS ");
    appendInt(tc.buf, t.TotalKills);
    return {towerLevelName(t.Def->Name, t.Level), ui::FrameString(tc.buf), hudColor(t.Def->Color)};
  }
  if (!sel.tower.empty()) {
    if (const data::TowerDef* def = data::GetTower(sel.tower)) {
      tc.buf.clear();
      tc.buf.append("BUILD ");
      appendUpper(tc.buf, def->Name);
      std::string_view first = ui::FrameString(tc.buf);
      tc.buf.clear();
      tc.buf.push_back('$');
      appendInt(tc.buf, towerModCost(*def));
      tc.buf.append("   CLICK TO PLACE   1-8 / CTRL+1-8 SWITCH");
      return {first, ui::FrameString(tc.buf), hudColor(def->Color)};
    }
  }
  return {"NO TOWER SELECTED", "H HERO   1-8 / CTRL+1-8 TOWERS   DRAG SELECT", kHUDCyan};
}

footerLines Scene::desktopFooterStatusLines() {
  if (pause.open) return {"MENU OPEN", "ESC RESUME", kHUDCyan};
  if (state != GameState::Paused && aria.targetingSlot >= 0 && aria.targetingSlot <= 3) {
    return {"ZAVO TARGETING", "SELECT TARGET", kHUDPurple};
  }
  ui::Color c = gameSpeed < 1.0 ? kHUDCyan : (gameSpeed <= 1.5 ? kHUDWhite : kHUDOrange);
  return {frameFloatText("SPEED ", gameSpeed, 'f', 1, "x"), "-/+ SPEED   ESC MENU", c};
}

void Scene::drawFooterTextLines(engine::Image* target, const footerLines& lines, double x, double y, double w,
                                bool rightAligned) {
  if (w <= 20) return;
  double firstSize = ui::FitUIFontSize(lines.first, w, 13, 8);
  double secondSize = ui::FitUIFontSize(lines.second, w, 10, 7);
  double x1 = x, x2 = x;
  if (rightAligned) {
    x1 = x + w - ui::MeasureText(lines.first, firstSize).first;
    x2 = x + w - ui::MeasureText(lines.second, secondSize).first;
  }
  ui::drawUITextTwinned(target, lines.first, static_cast<int>(x1), static_cast<int>(y + 9), firstSize, lines.color);
  ui::drawUITextTwinned(target, lines.second, static_cast<int>(x2), static_cast<int>(y + 32), secondSize,
                        ui::WithAlpha(kHUDWhite, 160));
}

void Scene::drawFooterLeftText(engine::Image* target, std::string_view first, std::string_view second,
                               ui::Color c, double x, double y, double w) {
  drawFooterTextLines(target, {first, second, c}, x, y, w, false);
}

void Scene::drawFooterRightText(engine::Image* target, std::string_view first, std::string_view second,
                                ui::Color c, double x, double y, double w) {
  drawFooterTextLines(target, {first, second, c}, x, y, w, true);
}

void Scene::drawDesktopFooterSection(engine::Image* target, double x, double y, double w, double h,
                                     ui::Color accent, bool paused, bool grouped) {
  if (w <= 4 || h <= 4) return;
  ui::Color face = ui::DimColorAlpha(accent, 9, paused ? 126 : 82);
  ui::DrawSurface(target, x + 3, y + 3, std::max(0.0, w - 6), std::max(0.0, h - 6),
                  hudSurfaceStyle(accent, face, grouped ? 0 : 2, paused ? 4 : 0, 1, 3, time, false));
}

void drawHUDFloatingModule(engine::Image* target, double x, double y, double w, double h, ui::Color accent,
                           double time) {
  if (w <= 4 || h <= 4) return;
  ui::DrawSurface(target, x, y, w, h,
                  hudSurfaceStyle(accent, topHUDMaterialFace(accent, 0, false, false), 2, 0, 1, 5, time, true));
}

double desktopFooterPausedBoxWidth(double w) {
  return std::min(ui::MeasureText("PAUSED", 20).first + 30, 0.48 * w);
}

void Scene::drawPausedBox(engine::Image* target, double x, double y, double b, double h, std::uint8_t faceAlphaBase,
                          double faceAlphaPulse) {
  double p = ui::GlowPulse(time, 5);
  ui::Color accent = ui::WithAlpha(kHUDCyan, static_cast<std::uint8_t>(125 + 120 * p));
  ui::Color face = ui::WithAlpha(kPausedFace, static_cast<std::uint8_t>(faceAlphaBase + faceAlphaPulse * p));
  ui::SurfaceRect c = ui::DrawSurface(target, x, y, b, h, hudSurfaceStyle(accent, face, 0, 4, 4, 3, time, false));
  double size = ui::FitUIFontSize("PAUSED", b - 16, 20, 8);
  ui::drawUITextTwinned(target, "PAUSED", static_cast<int>(c.X + 13), static_cast<int>(c.Y + (c.H - size) / 2 - 1),
                        size, accent);
}

void Scene::drawDesktopFooterStatus(engine::Image* target, double x, double y, double w, double h) {
  if (w <= 20) return;
  if (state == GameState::Paused || pause.open) {
    double b = desktopFooterPausedBoxWidth(w);
    drawPausedBox(target, x, y + 7, b, h - 14, 122, 45);
    x += b + 12;
    w -= b + 12;
  }
  if (drawDesktopSpeedControls(target, x, y, w, h)) return;
  footerLines lines = desktopFooterStatusLines();
  drawFooterRightText(target, lines.first, lines.second, lines.color, x, y, w);
}

void Scene::drawDesktopFooterHelpButton(engine::Image* target, const desktopHUDControlRect& r, bool grouped) {
  bool hovered = pointerHovered(r.X, r.Y, r.W, r.H);
  bool open = pause.controlsOpen;
  int st = hovered && engine::IsMouseButtonPressed(engine::MouseButtonLeft) ? 3 : (open ? 4 : (hovered ? 1 : 0));
  ui::SurfaceRect c = drawHUDControlSurface(target, r.X, r.Y, r.W, r.H, kHUDCyan, st, time, grouped);
  double w = ui::MeasureTronText("?", 18);
  ui::DrawTronText(target, "?", c.X + (c.W - w) / 2, ui::VerticalCenterTronY(c.Y, c.H, 18), 18,
                   ui::WithAlpha(kHUDCyan, hovered || open ? 255 : 205), 1.2);
}

void Scene::drawDesktopFooter(engine::Image* target) {
  if (game::IsPhone() || game::FooterHeight <= 0) return;
  desktopFooterLayoutValues f = desktopFooterLayout();
  bool grouped = hudBarsGrouped();
  if (grouped) drawHUDGroupedChassis(target, 0, f.Top, f.W, f.H, kHUDCyan, 3, time);
  bool tabletPaused = game::IsTablet() && (state == GameState::Paused || pause.open);
  drawDesktopFooterSection(target, f.ContextX, f.Top, f.ContextW, f.H, kHUDCyan, tabletPaused, grouped);
  double box = tabletPaused ? desktopFooterPausedBoxWidth(f.ContextW / 2) : 0;
  footerLines context = desktopFooterContextLines();
  drawFooterLeftText(target, context.first, context.second, context.color, f.ContextX + 16, f.Top,
                     std::max(0.0, f.ContextW - 26 - box - (box > 0 ? 12 : 0)));
  if (tabletPaused) drawPausedBox(target, f.ContextX + f.ContextW - box - 10, f.Top + 7, box, f.H - 14, 24, 28);
  hudRectResult help = desktopFooterHelpButtonRect();
  if (help.ok) drawDesktopFooterHelpButton(target, help.rect, grouped);
  if (!grouped && !game::IsTablet() && f.SpeedW > 4) {
    drawHUDFloatingModule(target, f.SpeedX + 3, f.Top + 3, f.SpeedW - 6, f.H - 6, kHUDCyan, time);
  }
  // The tablet's touch controls take the status area once they exist.
  drawDesktopFooterStatus(target, f.SpeedX + 10, f.Top, f.SpeedW - 20, f.H);
}

}  // namespace lq::gameplay
