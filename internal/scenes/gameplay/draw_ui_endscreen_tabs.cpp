// The report's OVERVIEW page: the run's highlight, BATTLE AT A GLANCE,
// DEFENSE PROFILE, RUN CONTEXT, and the next stage's preview beside the
// column on wide panes or at its end. The column scrolls inside its pane.
#include <algorithm>
#include <array>
#include <cmath>

#include "internal/data/difficulty.h"
#include "internal/data/levels.h"
#include "internal/data/towers.h"
#include "internal/game/screen.h"
#include "internal/render/shapes/draw_shape.h"
#include "internal/scenes/gameplay/draw_support.h"
#include "internal/scenes/gameplay/draw_ui_endscreen.h"
#include "internal/scenes/gameplay/endscreen_text.h"
#include "internal/scenes/gameplay/hud_numbers.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/ui/surface.h"
#include "internal/ui/text_accessibility.h"
#include "internal/ui/text_cache_arena.h"
#include "internal/ui/text_draw.h"
#include "internal/ui/text_fit.h"
#include "internal/ui/text_measure.h"
#include "internal/ui/tron_text.h"
#include "internal/ui/tronfont.h"

namespace lq::gameplay {
namespace {

using ui::Color;
using metric = std::pair<std::string_view, std::string_view>;

constexpr Color kLabel{150, 170, 200, 255};
constexpr Color kWhite{255, 255, 255, 255};
constexpr Color kPreviewAccent{50, 200, 100, 255};

double uiScale() {
  const double s = static_cast<double>(ui::UIScalePercent()) / 100;
  return s > 0 ? s : 1;
}

void appendUpper(std::string& out, std::string_view text) {
  for (char c : text) out += c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

}  // namespace

void Scene::drawTabbedEndScreenOverview(engine::Image* target, shapes::Color accent, double fade,
                                        const endScreenSafeLayout& l) {
  const endScreenRect pane = computeEndScreenTabPanes(l, endScreenTab::Overview, game::IsPhone()).primary;
  double& scroll = endScreen.tabs.overviewScroll;
  scroll = clampEndScreenScroll(scroll, pane.H, endScreenOverviewLayout(pane, 0).contentHeight);
  const endScreenOverviewPlan plan = endScreenOverviewLayout(pane, scroll);
  engine::Image* column = endScreenClipImage(target, pane);

  drawEndScreenOverviewHero(column, plan.hero, accent, fade, endScreenHeroMoment());
  const std::int64_t lost = endScreenLivesLost();
  const std::array<metric, 3> summary = {
      metric{"ENEMIES KILLED", frameIntText("", endEnemiesKilled(), "")},
      metric{"DAMAGE DEALT", frameLargeNumberText(endDamageDealt(), "")},
      metric{"LIVES LOST", frameIntText("", lost, "")},
  };
  drawEndScreenOverviewMetricGrid(column, plan.summary, "BATTLE AT A GLANCE", summary, 3, 54, accent, fade);
  if (plan.snapshot.W > 0) {
    const endScreenOverviewCounts counts = endScreenOverviewSnapshot();
    std::array<metric, 4> cells;
    std::size_t n = 0;
    if (counts.showTowers) cells[n++] = {"TOWERS PLACED", frameIntText("", counts.towersPlaced, "")};
    if (counts.showTypes) cells[n++] = {"TOWER TYPES", frameIntText("", counts.towerTypes, "")};
    if (counts.showUpgraded) cells[n++] = {"FULLY UPGRADED", frameIntText("", counts.fullyUpgraded, "")};
    if (counts.showBreaches) cells[n++] = {"CORE BREACHES", frameIntText("", counts.breaches, "")};
    drawEndScreenOverviewMetricGrid(column, plan.snapshot, "DEFENSE PROFILE", std::span(cells.data(), n), 4, 52,
                                    accent, fade);
  }
  drawEndScreenOverviewContext(column, plan.context, accent, fade);
  if (plan.nextStage.W > 0) drawNextStagePreviewSection(column, plan.nextStage, fade);
  if (plan.sideBySide) drawNextStagePreviewSection(target, plan.side, fade);
  drawEndScreenScrollbar(target, {pane.X + pane.W - 5, pane.Y + 6, 3, pane.H - 12}, scroll, pane.H,
                         plan.contentHeight);
}

void Scene::drawEndScreenOverviewHero(engine::Image* target, const endScreenRect& r, shapes::Color accent,
                                      double fade, const endScreenHeroPick& pick) {
  if (!(r.W > 0 && r.H > 0)) return;
  Color c = accent;
  std::string_view eyebrow, title, value, detail;
  switch (pick.kind) {
    case endScreenHeroKind::TopTower: {
      const endTowerResult& t = pick.tower;
      if (const data::TowerDef* def = data::GetTower(t.TowerID)) c = toColor(def->Color);
      eyebrow = "RUN HIGHLIGHT // TOP PERFORMER";
      tc.buf.clear();
      appendUpper(tc.buf, endScreenHeroTowerName(t));
      title = ui::FrameString(tc.buf);
      value = t.Damage > 0 ? frameLargeNumberText(t.Damage, " DAMAGE") : frameIntText("", t.Kills, " KILLS");
      tc.buf.clear();
      tc.buf += "LEVEL ";
      appendInt(tc.buf, t.Level);
      tc.buf += "  //  ";
      appendInt(tc.buf, t.Kills);
      tc.buf += " KILLS  //  ";
      appendLargeNumber(tc.buf, t.DPS);
      tc.buf += " DPS";
      if (t.Sold) tc.buf += "  //  SOLD";
      detail = ui::FrameString(tc.buf);
      break;
    }
    case endScreenHeroKind::Flawless:
      eyebrow = "RUN HIGHLIGHT // PERFECT DEFENSE", title = "CORE UNTOUCHED", value = "0 BREACHES";
      detail = "Every attacker stopped before reaching the core.";
      break;
    case endScreenHeroKind::Kills:
      eyebrow = "RUN HIGHLIGHT // BATTLE IMPACT", title = "TARGETS NEUTRALIZED";
      value = frameIntText("", pick.kills, " KILLS");
      detail = "Total enemy eliminations across the run.";
      break;
    case endScreenHeroKind::Wave:
      eyebrow = "RUN HIGHLIGHT // LAST LINE", title = "LINE HELD";
      value = frameIntText("WAVE ", pick.wave, "");
      detail = "Deepest point reached before the battle ended.";
      break;
    default:
      eyebrow = "RUN HIGHLIGHT", title = "FINAL TALLY";
      value = frameIntText("", pick.score, " POINTS");
      detail = "Final score recorded for this run.";
      break;
  }
  ui::DrawSurface(target, r.X, r.Y, r.W, r.H,
                  {.Accent = fadeColor(c, 220, fade), .Fill = ui::DimColorAlpha(c, 7, fadeAlpha(215, fade)),
                   .Kind = ui::SurfaceRaised, .State = ui::SurfaceSelected, .Edge = ui::SurfaceEdgeLeft, .Depth = 4,
                   .Time = time, .Static = true});
  const double i = endScreenOutlineInset(2);
  shapes::DrawRect(target, r.X + i, r.Y + i, 7, std::max(0.0, r.H - 2 * i), fadeColor(c, 245, fade));
  shapes::DrawRect(target, r.X + i + 7, r.Y + i, std::max(0.0, r.W - 2 * i - 7), 3, fadeColor(c, 135, fade));
  ui::drawUITextTwinned(target, eyebrow, std::trunc(r.X + 20), std::trunc(r.Y + 15), 10, fadeColor(c, 235, fade));
  const double s = uiScale();
  const Color white = fadeColor(kWhite, 255, fade);
  if (r.W < 620) {
    const double titleSize = r.W < 520 ? 18 : 22;
    ui::DrawTronText(target, ui::TruncateTronText(title, r.W - 40, titleSize), r.X + 20, r.Y + 42, titleSize, white,
                     1.45);
    const double valueY = r.Y + 42 + titleSize * s * 1.35 + 5;
    ui::DrawTronText(target, ui::TruncateTronText(value, r.W - 40, 17), r.X + 20, valueY, 17, fadeColor(c, 255, fade),
                     1.25);
    ui::DrawUITextWrappedMaxLines(target, detail, r.X + 20, valueY + 17 * s * 1.35 + 6, r.W - 40, 10,
                                  fadeColor(kLabel, 220, fade), 2);
    return;
  }
  const std::string_view shownValue = ui::TruncateTronText(value, 0.4 * r.W, 20);
  const double valueW = ui::MeasureTronText(shownValue, 20);
  ui::DrawTronText(target, shownValue, r.X + r.W - 20 - valueW, r.Y + 48, 20, fadeColor(c, 255, fade), 1.35);
  const double titleRoom = std::max(120.0, r.W - 60 - std::min(0.4 * r.W, valueW));
  ui::DrawTronText(target, ui::TruncateTronText(title, titleRoom, 22), r.X + 20, r.Y + 45, 22, white, 1.45);
  ui::drawUITextTwinned(target, ui::TruncateUIText(detail, r.W - 40, 10), std::trunc(r.X + 20),
                        std::trunc(r.Y + 45 + 22 * s * 1.35 + 8), 10, fadeColor(kLabel, 220, fade));
}

void Scene::drawEndScreenOverviewMetricGrid(engine::Image* target, const endScreenRect& r, std::string_view title,
                                            std::span<const metric> metrics, std::int64_t maxColumns,
                                            double rowHeight, shapes::Color accent, double fade) {
  if (!(r.W > 0 && r.H > 0)) return;
  drawEndScreenCard(target, r, title, accent, fade);
  const auto n = static_cast<std::int64_t>(metrics.size());
  if (n == 0) return;
  const std::int64_t columns = endScreenOverviewGridColumns(n, maxColumns, r.W);
  const double cellW = (r.W - 28 - static_cast<double>(columns - 1) * 8) / static_cast<double>(columns);
  const double pitch = rowHeight * uiScale();
  for (std::int64_t k = 0; k < n; ++k) {
    const double x = r.X + 14 + static_cast<double>(k % columns) * (cellW + 8);
    const double y = r.Y + 45 + static_cast<double>(k / columns) * pitch;
    const ui::SurfaceRect c = ui::DrawSurface(target, x, y, cellW, pitch - 7,
                                              {.Accent = fadeColor(accent, 175, fade), .Fill = {20, 35, 55, fadeAlpha(145, fade)},
                                               .Kind = ui::SurfaceRecessed, .State = ui::SurfaceNormal,
                                               .Edge = ui::SurfaceEdgeLeft, .Depth = 3, .Time = time});
    const auto& [label, value] = metrics[static_cast<std::size_t>(k)];
    const endScreenMetricStack m = computeEndScreenMetricStack({c.X, c.Y, c.W, c.H}, label, value, 7, 3, 2, 9, 9, 15, 15);
    ui::drawUITextTwinned(target, label, std::trunc(m.labelX), std::trunc(m.labelY), m.labelSize,
                          fadeColor(kLabel, 205, fade));
    ui::DrawTronText(target, value, m.valueX, m.valueY, m.valueSize, fadeColor(accent, 250, fade), 1.15);
  }
}

void Scene::drawEndScreenOverviewContext(engine::Image* target, const endScreenRect& r, shapes::Color accent,
                                         double fade) {
  if (!(r.W > 0 && r.H > 0)) return;
  drawEndScreenCard(target, r, "RUN CONTEXT", accent, fade);
  const std::string_view mode = endScreenModeLabel(gameMode, mazeMode.endless);
  ui::DrawTronText(target, mode, r.X + 16, r.Y + 42, 13, fadeColor(accent, 245, fade), 1.1);
  const std::string_view detail = endScreenContextDetail();
  const Color c = fadeColor(kLabel, 215, fade);
  if (r.W < 620) {
    ui::DrawUITextWrappedMaxLines(target, detail, r.X + 16, r.Y + 42 + 13 * uiScale() * 1.35 + 5, r.W - 32, 10, c, 2);
    return;
  }
  const double labelW = ui::MeasureTronText(mode, 13);
  ui::drawUITextTwinned(target, ui::TruncateUIText(detail, r.W - 48 - labelW, 11), std::trunc(r.X + 32 + labelW),
                        std::trunc(r.Y + 43), 11, c);
}

std::string_view Scene::endScreenContextDetail() {
  tc.buf.clear();
  if (gameMode == GameMode::Gauntlet && gauntletDef != nullptr) {
    tc.buf += gauntletDef->Name;
    tc.buf += "  //  ";
    appendInt(tc.buf, gauntletLevelIndex + 1);
    tc.buf += '/';
    appendInt(tc.buf, static_cast<std::int64_t>(gauntletDef->Levels.size()));
  } else if (gameMode == GameMode::Daily && dailySeed != 0) {
    tc.buf += "SEED ";
    appendInt(tc.buf, dailySeed);
  } else if (gameMode == GameMode::TutorialChallenge && challenge.def) {
    tc.buf += challenge.def->Name;
  } else if (gameMode == GameMode::Normal) {
    tc.buf += data::Name(selectedDifficulty);
    tc.buf += " DIFFICULTY";
  } else {
    tc.buf += "WAVE ";
    appendInt(tc.buf, waveMgr.number);
    tc.buf += "  //  SCORE ";
    appendInt(tc.buf, endScore());
  }
  return ui::FrameString(tc.buf);
}

// The next campaign stage: its name, a miniature of its routes and cores,
// its waves and difficulty, and the enemy types its waves bring.
void Scene::drawNextStagePreviewSection(engine::Image* target, const endScreenRect& r, double fade) {
  const std::int64_t n = levelNum + 1;
  if (gameMode == GameMode::Maze || n > data::TotalLevels() || !(r.W > 0 && r.H > 0)) return;
  const data::LevelDef& def = data::GetLevel(n);
  const bool phone = game::IsPhone();
  const double p = phone ? 10 : 15, headerSize = phone ? 16 : 24;
  const Color a = fadeColor(kPreviewAccent, 255, fade);
  ui::DrawSurface(target, r.X, r.Y, r.W, r.H,
                  {.Accent = a, .Fill = {10, 15, 25, 230}, .Kind = ui::SurfaceRaised, .State = ui::SurfaceNormal,
                   .Edge = ui::SurfaceEdgeTop, .Depth = 4, .Time = time});
  const std::string_view header = "NEXT STAGE";
  ui::DrawTronTextGlow(target, header, r.X + (r.W - ui::MeasureTronText(header, headerSize)) / 2, r.Y + p, headerSize,
                       a, {100, 255, 150, fadeAlpha(200, fade)}, 2);
  const double nameTop = r.Y + p + headerSize + 15;
  const std::string_view name = endScreenText("preview_name");
  double lineY = 0;
  if (phone) {
    lineY = nameTop + ui::DrawUITextWrapped(target, name, r.X + p, nameTop, r.W - 2 * p, 12, fadeColor(kWhite, 255, fade)) + 8;
  } else {
    ui::DrawTronText(target, name, r.X + (r.W - ui::MeasureTronText(name, 16)) / 2, nameTop, 16,
                     fadeColor(kWhite, 255, fade), 1.3);
    lineY = nameTop + 16 + 12;
  }
  shapes::DrawLine(target, r.X + p, lineY, r.X + r.W - p, lineY, 1, fadeColor(kPreviewAccent, 100, fade));

  const endScreenRect map{r.X + p, lineY + 10, r.W - 2 * p,
                          std::max(95.0, r.H - (lineY + 10 - r.Y) - (phone ? 96 : 180))};
  shapes::DrawRect(target, map.X, map.Y, map.W, map.H, fadeColor({10, 20, 15, 255}, 255, fade));
  shapes::DrawRectOutline(target, map.X, map.Y, map.W, map.H, 1, fadeColor({50, 150, 100, 255}, 255, fade));
  const double scale = std::min((map.W - 20) / 1500, (map.H - 20) / 780);
  const double ox = map.X + 10 + ((map.W - 20) - 1500 * scale) / 2;
  const double oy = map.Y + 10 + ((map.H - 20) - 780 * scale) / 2;
  auto at = [&](double x, double y) { return std::pair{(x - 320) * scale + ox, (y - 150) * scale + oy}; };
  for (const data::EnemyPath& route : def.Paths) {
    if (route.Points.size() < 2) continue;
    for (std::size_t i = 1; i < route.Points.size(); ++i) {
      const auto [x1, y1] = at(route.Points[i - 1].X, route.Points[i - 1].Y);
      const auto [x2, y2] = at(route.Points[i].X, route.Points[i].Y);
      shapes::DrawLine(target, x1, y1, x2, y2, 2, fadeColor({60, 150, 200, 255}, 255, fade));
    }
    const auto [sx, sy] = at(route.Points.front().X, route.Points.front().Y);
    shapes::DrawFilledPolygon(target, sx, sy, 5, 64, 0, fadeColor({255, 100, 100, 255}, 255, fade));
  }
  for (const data::PathPoint& core : def.GetCorePositions()) {
    const auto [cx, cy] = at(core.X, core.Y);
    shapes::DrawGlowShape(target, shapetype::ShapeType{3}, cx, cy, 10, time * 0.5, fadeColor({0, 255, 255, 255}, 255, fade),
                          true, fadeColor({255, 0, 255, 255}, 255, fade));
  }
  const std::string_view stats = endScreenText("preview_stats");
  const double statsSize = phone ? 10 : 11;
  const double statsY = map.Y + map.H + 15;
  ui::DrawTronText(target, stats, r.X + (r.W - ui::MeasureTronText(stats, statsSize)) / 2, statsY, statsSize,
                   fadeColor({200, 220, 200, 255}, 255, fade), 1);
  const double labelY = statsY + 20;
  ui::DrawTronText(target, "ENEMY TYPES:", r.X + p, labelY, phone ? 9 : 10, fadeColor({150, 200, 150, 255}, 255, fade), 1);
  const double pitch = phone ? 42 : 50, iconSize = phone ? 9 : 10;
  const std::span<const data::EnemyDef* const> types = endScreen.previewEnemyDefs;
  const auto fit = static_cast<std::size_t>(std::max(0.0, std::floor((map.W - 20) / pitch)));
  const std::size_t shown = std::min(types.size(), fit);
  for (std::size_t i = 0; i < shown; ++i) {
    const data::EnemyDef* e = types[i];
    if (e == nullptr) continue;
    shapes::DrawGlowShape(target, e->Shape, r.X + p + 10 + static_cast<double>(i) * pitch, labelY + 16 + 10, iconSize,
                          time * 0.3, fadeColor(toColor(e->Color), 255, fade), false,
                          fadeColor(toColor(e->GlowColor), 255, fade));
  }
  if (shown < types.size()) {
    const std::string_view more = endScreenText(frameIntText("preview_more_", static_cast<std::int64_t>(shown), ""));
    ui::DrawTronText(target, more, r.X + p + 10 + static_cast<double>(shown) * pitch, labelY + 16 + 8, 10,
                     fadeColor({150, 200, 150, 255}, 180, fade), 1);
  }
}

}  // namespace lq::gameplay
