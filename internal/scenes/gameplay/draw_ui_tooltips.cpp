// The detail cards under the top bar's economy and lives zones, their rows,
// and the wave queue's six pips.
#include <algorithm>

#include "internal/game/layout.h"
#include "internal/game/safe_area.h"
#include "internal/render/shapes/shapes.h"
#include "internal/game/screen.h"
#include "internal/scenes/gameplay/draw_ui_material.h"
#include "internal/scenes/gameplay/draw_ui_parts.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/ui/colors.h"
#include "internal/ui/hover.h"
#include "internal/ui/text_cache_arena.h"
#include "internal/ui/text_draw.h"
#include "internal/ui/text_fit.h"
#include "internal/ui/text_measure.h"
#include "internal/ui/text_wrap.h"

namespace lq::gameplay {

namespace {

constexpr std::string_view kCoreHealthNote =
    "Enemies that reach the core remove lives. If core lives reach 0, the run is lost.";

}  // namespace

double hudDetailTooltipWidth(std::span<const hudTooltipRow> rows) {
  double w = 340;
  for (const hudTooltipRow& r : rows) {
    w = std::max(w, ui::MeasureText(r.label, 13).first + ui::MeasureText(r.value, 14).first + 56);
  }
  w = std::min(w, static_cast<double>(game::RefWidth) - 16);
  return std::max(w, 180.0);
}

void drawHUDTooltipRow(engine::Image* target, std::string_view label, std::string_view value, double x, double y,
                       double w, ui::Color valueColor) {
  double valueSize = ui::FitUIFontSize(value, 0.48 * w, 14, 7);
  double valueW = ui::MeasureText(value, valueSize).first;
  double labelRoom = std::max(24.0, w - valueW - 18);
  double labelSize = ui::FitUIFontSize(label, labelRoom, 13, 7);
  ui::DrawUITextSized(target, label, static_cast<int>(x), static_cast<int>(y), labelSize, kHUDWhite);
  ui::DrawUITextSized(target, value, static_cast<int>(x + w - valueW), static_cast<int>(y), valueSize, valueColor);
}

double clampHUDTooltipX(double x, double W) {
  double max = static_cast<double>(game::RefWidth) - W - 8;
  if (max < 8 || x < 8) return 8;
  return std::min(x, max);
}

std::size_t Scene::economyHUDTooltipRows(std::span<hudTooltipRow> rows) {
  std::size_t n = 0;
  auto add = [&](std::string_view label, std::string_view value, ui::Color c) {
    if (n < rows.size()) rows[n++] = {label, value, c};
  };
  if ((gameMode == GameMode::Coop || gameMode == GameMode::Versus) && players[0].has_value()) {
    add("P1 CREDITS", frameIntText("", players[0]->Currency, ""), players[0]->Color);
    // The second seat's row appears only once its record exists.
    if (players[1].has_value()) add("P2 CREDITS", frameIntText("", players[1]->Currency, ""), players[1]->Color);
  } else {
    add("CREDITS", frameIntText("", currency, ""), kHUDYellow);
  }
  add("INCOME / SEC", frameIntText("", incomeRate.ratePerSec, ""), kHUDGreen);
  add("THIS WAVE", frameIntText("+", currentWaveIncome, ""), kHUDGreen);
  add("LAST WAVE", frameIntText("+", lastWaveIncome, ""), kHUDGreen);
  add("SCORE", frameIntText("", score, ""), kHUDWhite);
  add("KILLS", frameIntText("", enemiesKilled, ""), kHUDWhite);
  add("SCORE MULT", frameFloatText("", std::max(1.0, scoreSkill.mult), 'f', 2, "x"), kHUDAmber);
  add("TIME BONUS", frameIntText("+", scoreSkill.waveBonus, ""), kHUDAmber);
  std::string_view early = frameIntText("", scoreSkill.wavesEarly, "/");
  add("RUSHED WAVES", ui::frameStringJoin(early, frameIntText("", scoreSkill.wavesTotal, "")), kHUDAmber);
  return n;
}

std::size_t Scene::healthHUDTooltipRows(std::span<hudTooltipRow> rows) {
  std::size_t n = 0;
  auto add = [&](std::string_view label, std::string_view value, ui::Color c) {
    if (n < rows.size()) rows[n++] = {label, value, c};
  };
  add("CURRENT LIVES", frameIntText("", lives, ""), kHUDRed);
  add("LIVES LOST", frameIntText("", std::max<std::int64_t>(0, startingLives - lives), ""), kHUDOrange);
  add("STARTING LIVES", frameIntText("", startingLives, ""), kHUDWhite);
  return n;
}

void Scene::drawHUDDetailTooltip(engine::Image* target, double x, double y, std::string_view title, ui::Color accent,
                                 std::span<const hudTooltipRow> rows, std::string_view note) {
  double W = hudDetailTooltipWidth(rows);
  double lh = ui::TextHeight(16);
  double nh = note.empty() ? 0 : ui::MeasureUITextWrapped(note, W - 28, 13);
  double height = 14 + lh + 10 + 23 * static_cast<double>(rows.size()) + 14 + (note.empty() ? 0 : 10 + nh);
  double X = clampHUDTooltipX(x, W);
  drawCombatFloatingPanel(target, X, y, W, height, accent.R, accent.G, accent.B, 255);
  ui::DrawUITextSized(target, title, static_cast<int>(X + 14), static_cast<int>(y + 10), 16, accent);
  double rowY = y + 14 + lh + 10;
  for (const hudTooltipRow& r : rows) {
    drawHUDTooltipRow(target, r.label, r.value, X + 14, rowY, W - 28, r.col);
    rowY += 23;
  }
  if (!note.empty()) ui::DrawUITextWrapped(target, note, X + 14, rowY + 8, W - 28, 13, kHUDWhite);
}

void Scene::drawEconomyHUDTooltip(engine::Image* target, double x, double y) {
  std::array<hudTooltipRow, 10> rows;
  std::size_t n = economyHUDTooltipRows(rows);
  drawHUDDetailTooltip(target, x, y, "ECONOMY", kHUDYellow, std::span(rows.data(), n), {});
}

void Scene::drawHealthHUDTooltip(engine::Image* target, double x, double y) {
  std::array<hudTooltipRow, 3> rows;
  std::size_t n = healthHUDTooltipRows(rows);
  drawHUDDetailTooltip(target, x, y, "CORE HEALTH", kHUDRed, std::span(rows.data(), n), kCoreHealthNote);
}

void Scene::drawDesktopHUDTooltips(engine::Image* target, double H, double X0, double W0) {
  if (ui::HoverInteractionsSuppressed()) return;
  double T = game::IsTablet() ? static_cast<double>(game::SafeInsetTop) : 0;
  double px = cursorRefX, py = cursorRefY;
  if (py < T || py > T + H) return;
  desktopHUDControlRect eco = desktopEconomyZoneBounds(X0, W0);
  if (eco.X <= px && px <= eco.X + eco.W) {
    drawEconomyHUDTooltip(target, eco.X + 10, T + H + 4);
    return;
  }
  desktopHUDControlRect health = desktopHealthZoneBounds(X0, W0);
  if (health.X <= px && px <= health.X + health.W) {
    drawHealthHUDTooltip(target, health.X + health.W / 2 - 170, T + H + 4);
  }
}

double Scene::drawWaveQueuePips(engine::Image* target, double x, double y, double cell, double gap,
                                bool moreWaves) {
  WavePipDisplay live = waveMgr.pips.LoadDisplay();
  std::int64_t reachable = wavePipReachableSlotCount(unboundedWaveSupply(), moreWaves, live.Count,
                                                     static_cast<std::int64_t>(waves.size()), waveMgr.number);
  for (std::int64_t i = 0; i < WavePipSlots::kSlots; ++i) {
    double px = x + static_cast<double>(i) * (cell + gap);
    if (i < live.Count) {
      // A running wave: the pip empties as its enemies are resolved.
      const wavePipDisplaySlot& s = live.Slots[static_cast<std::size_t>(i)];
      double left = s.Total > 0 ? 1 - static_cast<double>(s.Drained) / static_cast<double>(s.Total) : 0;
      shapes::DrawRect(target, px, y, cell, cell, {0, 60, 60, 200});
      double fill = (cell - 4) * std::clamp(left, 0.0, 1.0);
      shapes::DrawRect(target, px + 2, y + 2 + (cell - 4 - fill), cell - 4, fill, kHUDCyan);
      shapes::DrawRectOutline(target, px, y, cell, cell, 1, kHUDCyan);
    } else if (i < reachable) {
      shapes::DrawRectOutline(target, px, y, cell, cell, 1, {0, 255, 255, 110});
    } else {
      shapes::DrawRectOutline(target, px, y, cell, cell, 1, {80, 80, 80, 120});
    }
  }
  return static_cast<double>(WavePipSlots::kSlots) * cell + static_cast<double>(WavePipSlots::kSlots - 1) * gap;
}

}  // namespace lq::gameplay
