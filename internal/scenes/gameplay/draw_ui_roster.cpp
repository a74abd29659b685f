// The threat roster at the right of the top bar: "THREATS", the run's heat
// in a roguelike encounter, one glowing icon with a short code per special
// enemy kind on the field and "+n" for those that do not fit. Hovering it
// opens the details: the heat block, then each threat's name, what it does
// and how to counter it.
#include <algorithm>
#include <cmath>

#include "internal/data/enemies.h"
#include "internal/data/enemy_intro.h"
#include "internal/game/layout.h"
#include "internal/render/shapes/draw_shape.h"
#include "internal/render/shapes/shapes.h"
#include "internal/scenes/gameplay/draw_ui_layout.h"
#include "internal/scenes/gameplay/draw_ui_material.h"
#include "internal/scenes/gameplay/draw_ui_parts.h"
#include "internal/scenes/gameplay/package_tables.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/ui/colors.h"
#include "internal/ui/text_accessibility.h"
#include "internal/ui/text_draw.h"
#include "internal/ui/text_measure.h"
#include "internal/ui/text_wrap.h"

namespace lq::gameplay {

namespace {

constexpr double kRosterText = 10;
constexpr ui::Color kThreatsInk{255, 80, 80, 255};
constexpr ui::Color kMagenta{255, 0, 255, 255};
constexpr ui::Color kBadgeInk{12, 16, 24, 255};
constexpr std::string_view kHeatParagraph =
    "Heat is run pressure. It rises with every victory \u2014 more for clean "
    "clears, elite directives, bosses, and "
    "a snowballing build. Higher Heat makes future enemies tougher but raises "
    "final score and data shard rewards. "
    "Rest nodes and some events vent Heat.";

double W(std::string_view s) { return ui::MeasureText(s, kRosterText).first; }
double lineHeight(double size) { return size * ui::UIScalePercent() / 100 * 1.2; }
double wrappedHeight(std::string_view s, double width) {
  return s.empty() ? 0 : ui::getWrappedTextLayout(s, width, 13).totalHeight;
}

}  // namespace

ui::Color gameplayHeatColor(std::int64_t heat) {
  switch (rogueHeatTier(heat)) {
    case 0:
    case 1:
      return kHUDCyan;
    case 2:
      return kHUDGreen;
    case 3:
      return kHUDAmber;
    case 4:
      return kHUDRed;
    default:
      return kMagenta;
  }
}

Scene::heatHUDText Scene::rogueHeatHUDText() const {
  if (gameMode != GameMode::Rogue || rogueHeat < 0) return {};
  return {rogueHeatLabel(rogueHeat), gameplayHeatColor(rogueHeat), true};
}

threatRosterLayout Scene::layoutThreatRoster() const {
  std::span<const threatIcon> icons = preview.Threats();
  heatHUDText heat = rogueHeatHUDText();
  if (icons.empty() && !heat.ok) return {};
  threatRosterLayout r;
  r.heatText = heat.text;
  r.heatColor = heat.color;
  r.headerW = W("THREATS");
  if (heat.ok) r.headerW = W(heat.text) + 10 + W("THREATS");
  topBarOrigin o = gameplayTopBarOrigin();
  desktopHUDControlRect lives = desktopHealthZoneBounds(desktopWaveInfoX(), kWaveTelemetryWidth);
  double left = lives.X + lives.W + 4;
  double right = gameplayHUDRightEdge() - 4 - (showFPS() ? 145 : 0);
  r.y = o.T + 3;
  r.h = gameplayTopBarHeight() - 6;
  double m = r.headerW + 16 + 14 + 28;
  double b = std::max(right - left, m);
  double room = std::max(0.0, b - 16 - r.headerW - 14);
  double used = 0;
  std::size_t n = icons.size();
  for (std::size_t i = 0; i < n; ++i) {
    double w = W(icons[i].name) + 18;
    double gap = r.visible > 0 ? 14 : 0;
    std::size_t after = n - i - 1;
    double overflowRoom = after > 0 ? 14 + W(threatOverflowLabel(static_cast<std::int64_t>(after))) : 0;
    if ((r.visible == 0 && w > room) || gap + used + w + overflowRoom > room) break;
    used += gap + w;
    ++r.visible;
  }
  r.hidden = n - r.visible;
  double content = used;
  if (r.hidden > 0) {
    r.overflow = threatOverflowLabel(static_cast<std::int64_t>(r.hidden));
    content += (used > 0 ? 14 : 0) + W(r.overflow);
  }
  r.w = std::min(std::max(m, r.headerW + 30 + content), b);
  r.x = std::max(left, right - r.w);
  r.ok = true;
  return r;
}

void Scene::ensureThreatDetailRows(double bodyW) {
  bodyW = std::max(0.0, bodyW);
  if (!preview.threatDetailsDirty && std::abs(tc.threatDetailBodyW - bodyW) < 0.5) return;
  tc.threatDetailRows.clear();
  for (const threatIcon& icon : preview.Threats()) {
    const data::EnemyDef* def = data::GetEnemy(icon.enemyID);
    const data::EnemyIntroDef* intro = data::GetEnemyIntro(icon.enemyID);
    if (def == nullptr || intro == nullptr) continue;
    threatDetailRow row{icon, def->Name, intro->RosterSummary, threatCounterHint(icon.enemyID), 0};
    row.rowHeight =
        10 + lineHeight(15) + 4 + wrappedHeight(row.summary, bodyW) + wrappedHeight(row.counter, bodyW) + 4 + 8;
    tc.threatDetailRows.push_back(row);
  }
  tc.threatDetailBodyW = bodyW;
  preview.threatDetailsDirty = false;
}

void Scene::drawThreatRoster(engine::Image* target) {
  threatRosterLayout r = layoutThreatRoster();
  if (!r.ok) return;
  bool open = pointerHovered(r.x, r.y, r.w, r.h);
  drawTopHUDMaterial(target, r.x, r.y, r.w, r.h, kHUDRed, open ? 1 : 0, true, hudBarsGrouped(), false, time);
  double c = r.y + r.h / 2;
  auto t = static_cast<int>(c - 6);
  auto pulse = static_cast<std::uint8_t>(180 + 75 * ui::GlowPulse(time, 6));
  ui::DrawUITextSized(target, "THREATS", static_cast<int>(r.x + 8), t, kRosterText, ui::WithAlpha(kThreatsInk, pulse));
  if (!r.heatText.empty()) {
    ui::DrawUITextSized(target, r.heatText, static_cast<int>(r.x + 8 + W("THREATS") + 10), t, kRosterText, r.heatColor);
  }
  double p = r.x + 8 + r.headerW + 14;
  std::span<const threatIcon> icons = preview.Threats();
  for (std::size_t i = 0; i < r.visible; ++i) {
    const threatIcon& icon = icons[i];
    shapes::DrawGlowShape(target, icon.shape, p + 5, c, 5, 0, hudColor(icon.color), false, hudColor(icon.glow));
    ui::DrawUITextSized(target, icon.name, static_cast<int>(p + 18), t, kRosterText, hudColor(icon.color));
    p += W(icon.name) + 18 + (i + 1 < r.visible ? 14 : 0);
  }
  if (r.hidden > 0) {
    if (r.visible > 0) p += 14;
    ui::DrawUITextSized(target, r.overflow, static_cast<int>(p), t, kRosterText, kHUDAmber);
  }
  drawThreatRosterBadges(target, r);
  if (open) drawThreatRosterDetails(target, r);
}

// A kind introduced moments ago carries a pulsing amber "?" over the top
// right of its icon.
void Scene::drawThreatRosterBadges(engine::Image* target, const threatRosterLayout& r) {
  std::span<const threatIcon> icons = preview.Threats().first(r.visible);
  if (std::ranges::none_of(icons, [&](const threatIcon& i) { return enemyIntro.recentlyIntroduced(i.enemyID); })) {
    return;
  }
  const auto a = static_cast<std::uint8_t>(200 + 55 * ui::GlowPulse(time, 5));
  const double c = r.y + r.h / 2;
  double p = r.x + 8 + r.headerW + 14;
  for (std::size_t i = 0; i < icons.size(); ++i) {
    if (enemyIntro.recentlyIntroduced(icons[i].enemyID)) {
      const double bx = p + 11, by = c - 6;
      shapes::DrawCircleFilled(target, bx, by, 5, ui::WithAlpha(kHUDAmber, a));
      shapes::DrawCircleOutline(target, bx, by, 5, 1, ui::WithAlpha(kHUDWhite, a));
      ui::DrawUITextCenteredSized(target, "?", static_cast<int>(bx), static_cast<int>(by - 4), 8, kBadgeInk);
    }
    p += W(icons[i].name) + 18 + (i + 1 < icons.size() ? 14 : 0);
  }
}

void Scene::drawThreatRosterDetails(engine::Image* target, const threatRosterLayout& r) {
  bool heat = !r.heatText.empty();
  if (preview.Threats().empty() && !heat) return;
  double sw = static_cast<double>(game::RefWidth), sh = static_cast<double>(game::RefHeight);
  double left = std::max(10.0, r.x + r.w - 600);
  double pw = std::min(600.0, sw - 10 - left);
  double textW = pw - 28, bodyW = textW - 28;
  ensureThreatDetailRows(bodyW);
  double h = heat ? 6 + lineHeight(15) + 14 + 4 + wrappedHeight(kHeatParagraph, textW) + 12 : 14;
  for (const threatDetailRow& row : tc.threatDetailRows) h += row.rowHeight;
  h += 10;
  double y = r.y + r.h + 6;
  if (y + h > sh - 50) y = r.y - h - 6;
  if (y + h > sh - 10) y = std::max(8.0, sh - 10 - h);
  y = std::max(y, 8.0);
  drawCombatFloatingPanel(target, left, y, pw, h, kHUDCyan.R, kHUDCyan.G, kHUDCyan.B, 255);
  double q = y + 10;
  if (heat) {
    ui::DrawUITextSized(target, rogueHeatTierLabel(rogueHeat), static_cast<int>(left + 14), static_cast<int>(q + 2), 15,
                        r.heatColor);
    q += lineHeight(15) + 6 + 4;
    q += ui::DrawUITextWrapped(target, kHeatParagraph, left + 14, q, textW, 13, kHUDWhite) + 12;
    if (!tc.threatDetailRows.empty()) {
      shapes::DrawLine(target, left + 14, q - 4, left + pw - 14, q - 4, 1, ui::WithAlpha(kHUDCyan, 70));
    }
  }
  for (const threatDetailRow& row : tc.threatDetailRows) {
    shapes::DrawGlowShape(target, row.icon.shape, left + 25, q + 17, 11, time / 2, hudColor(row.icon.color), true,
                          hudColor(row.icon.glow));
    ui::DrawUITextSized(target, row.title, static_cast<int>(left + 42), static_cast<int>(q + 2), 15,
                        hudColor(row.icon.color));
    double sy = q + lineHeight(15) + 6;
    double used = ui::DrawUITextWrapped(target, row.summary, left + 42, sy, bodyW, 13, kHUDWhite);
    ui::DrawUITextWrapped(target, row.counter, left + 42, sy + used + 4, bodyW, 13, kHUDAmber);
    q += row.rowHeight;
  }
}

}  // namespace lq::gameplay
