// The stage preview pane beside the campaign list: progress, notes, enemy
// kinds, the route miniature, the base numbers and the START button.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "internal/data/difficulty.h"
#include "internal/data/levels.h"
#include "internal/game/layout.h"
#include "internal/game/screen.h"
#include "internal/geom/bezier.h"
#include "internal/render/shapes/shape.h"
#include "internal/render/shapes/shapes.h"
#include "internal/scenes/stageselect/stageselect.h"
#include "internal/ui/colors.h"
#include "internal/ui/components.h"
#include "internal/ui/hover.h"
#include "internal/ui/neon.h"
#include "internal/ui/text_draw.h"
#include "internal/ui/text_fit.h"
#include "internal/ui/text_measure.h"
#include "internal/ui/text_wrap.h"

namespace lq::stageselect {
namespace {

constexpr Color kWhite{255, 255, 255, 255};

Color tierColor(int64_t tier) {
  const data::RGBA c = data::Color(static_cast<data::DifficultyTier>(tier));
  return {c.R, c.G, c.B, 255};
}

double measureNotesHeight(const LevelInfo& info, double width) {
  const std::string_view text = info.Description.empty() ? std::string_view("Hold the line.") : info.Description;
  const double h = 12 + 34 + ui::MeasureUITextWrapped(text, width - 24, 12);
  return std::max(110.0, h);
}

int label(double v) { return static_cast<int>(v); }

}  // namespace

desktopStagePreviewLayout computeDesktopStagePreviewLayout(const LevelInfo& info) {
  const bool tablet = game::IsTablet();
  const desktopTwoPaneLayout two = computeDesktopTwoPaneLayout(tablet ? 560 : 620);
  desktopStagePreviewLayout l{};
  l.gap = tablet ? 16 : 20;
  l.panel = {two.previewX, two.previewY, two.previewW, two.previewH};
  l.headerH = 54;
  l.inset = 18;
  l.contentX = l.panel.x + 18;
  l.contentY = l.panel.y + 54;
  l.contentW = l.panel.w - 36;
  const double contentH = l.panel.h - 72;
  const double sideW = std::clamp(0.31 * l.contentW, tablet ? 270.0 : 290.0, tablet ? 300.0 : 340.0);
  const double mainW = l.contentW - sideW - l.gap;
  const double mainX = l.contentX + sideW + l.gap;
  const double footerH = tablet ? std::max(96.0, static_cast<double>(game::MinTouchTarget) + 50) : 96;
  const double mapH = std::max(240.0, contentH - footerH - l.gap);
  double notesH = measureNotesHeight(info, sideW);
  double enemiesH = contentH - 122 - notesH - 2 * l.gap;
  if (enemiesH < 88) {
    enemiesH = 88;
    notesH = contentH - 122 - 88 - 2 * l.gap;
  }
  const double stripW = std::max(320.0, 0.52 * mainW);
  const double actionW = mainW - stripW - l.gap;
  l.side = {l.contentX, l.contentY, sideW, contentH};
  l.progress = {l.contentX, l.contentY, sideW, 122};
  l.notes = {l.contentX, l.progress.y + 122 + l.gap, sideW, notesH};
  l.enemies = {l.contentX, l.notes.y + notesH + l.gap, sideW, enemiesH};
  l.map = {mainX, l.contentY, mainW, mapH};
  l.stats = {mainX, l.map.y + mapH + l.gap, stripW, footerH};
  l.actions = {mainX + stripW + l.gap, l.stats.y, actionW, footerH};
  return l;
}

std::pair<rectF, rectF> desktopStagePreviewActionBounds(const LevelInfo& info, const desktopStagePreviewLayout& l) {
  const double h = game::IsTablet() ? std::max(46.0, static_cast<double>(game::MinTouchTarget)) : 46;
  const double y = l.actions.y + l.actions.h - h - 10;
  if (!info.Completed) return {{l.actions.x, y, l.actions.w, h}, {}};
  const double half = (l.actions.w - 10) / 2;
  return {{l.actions.x, y, half, h}, {l.actions.x + half + 10, y, half, h}};
}

stageProgressStatus stageStatus(const LevelInfo& info) {
  if (!info.Unlocked) return {"LOCKED", kWhite};
  if (info.Completed) return {"CLEARED", {255, 255, 0, 255}};
  return {"READY", {0, 255, 100, 255}};
}

int64_t Scene::topClearedTier(const LevelInfo& info) {
  int64_t top = 1;
  if (info.Completed && save_ != nullptr) top = save_->GetHighestCompletedDifficulty(info.ID);
  return top < 0 || top > 3 ? 1 : top;
}

void Scene::drawStagePreview(engine::Image* screen) {
  if (selectedLevel_ < 0 || selectedLevel_ >= static_cast<int64_t>(levels_.size())) return;
  const LevelInfo& info = levels_[static_cast<std::size_t>(selectedLevel_)];
  drawDesktopStagePreview(screen, info.ID, info, computeDesktopStagePreviewLayout(info));
}

void Scene::drawDesktopStagePreview(engine::Image* screen, int64_t level, const LevelInfo& info,
                                    const desktopStagePreviewLayout& l) {
  const data::LevelDef& def = data::GetLevel(level);
  const rectF& p = l.panel;
  ui::DrawNeonPanel(screen, p.x, p.y, p.w, p.h, {0, 255, 255, 255}, time_);
  textBuf_.clear();
  fmt::format_to(std::back_inserter(textBuf_), "STAGE {}: {}", info.ID, info.Name);
  ui::DrawUITextInBox(screen, textBuf_, p.x, p.y + 10, p.w, 28, kWhite);
  shapes::DrawLine(screen, l.contentX, p.y + l.headerH, l.contentX + l.contentW, p.y + l.headerH, 1, {100, 200, 255, 120});

  // Progress.
  const rectF& pr = l.progress;
  ui::DrawInfoCard(screen, pr.x, pr.y, pr.w, pr.h, {100, 200, 255, 150}, {30, 40, 50, 180});
  const int px = label(pr.x);
  ui::DrawUITextSized(screen, "PROGRESS", px + 12, label(pr.y) + 10, 12, kWhite);
  shapes::DrawLine(screen, pr.x + 78, pr.y + 30, pr.x + 78, pr.y + pr.h - 12, 1, {100, 150, 200, 120});
  const auto row = [&](double dy, std::string_view name, std::string_view value, Color c) {
    ui::DrawUITextSized(screen, name, px + 12, label(pr.y + dy), 10, kWhite);
    ui::DrawUITextSized(screen, value, label(pr.x + 90), label(pr.y + dy), 10, c);
  };
  const stageProgressStatus status = stageStatus(info);
  row(36, "STATUS", status.text, status.colour);
  textBuf_.clear();
  if (info.Completed) fmt::format_to(std::back_inserter(textBuf_), "{}", info.BestScore);
  row(51, "BEST", info.Completed ? std::string_view(textBuf_) : "No clear yet", kWhite);
  const int64_t top = topClearedTier(info);
  row(66, "TOP", data::Name(static_cast<data::DifficultyTier>(top)), tierColor(top));
  textBuf_.clear();
  if (info.EndlessHighWave > 0) fmt::format_to(std::back_inserter(textBuf_), "W{}", info.EndlessHighWave);
  row(81, "ENDLESS", info.EndlessHighWave > 0 ? std::string_view(textBuf_) : "Not run",
      info.EndlessHighWave > 0 ? Color{0, 255, 255, 255} : kWhite);
  ui::DrawUITextSized(screen, "STARS", px + 12, label(pr.y + pr.h - 22), 10, kWhite);
  drawMiniStars(screen, pr.x + 110, pr.y + pr.h - 19, info.StarRating, 3);

  // Notes.
  const rectF& nt = l.notes;
  ui::DrawInfoCard(screen, nt.x, nt.y, nt.w, nt.h, {255, 150, 50, 100}, {40, 30, 20, 150});
  ui::DrawUITextSized(screen, "NOTES", label(nt.x) + 12, label(nt.y) + 10, 12, kWhite);
  ui::DrawUITextWrapped(screen, info.Description.empty() ? std::string_view("Hold the line.") : info.Description,
                        nt.x + 12, nt.y + 34, nt.w - 24, 12, kWhite);

  // Enemy kinds.
  const rectF& en = l.enemies;
  ui::DrawInfoCard(screen, en.x, en.y, en.w, en.h, {100, 150, 200, 100}, {25, 30, 35, 150});
  ui::DrawUITextSized(screen, "ENEMY TYPES", label(en.x) + 12, label(en.y) + 10, 12, kWhite);

  // Route miniature.
  const rectF& mp = l.map;
  shapes::DrawRect(screen, mp.x, mp.y, mp.w, mp.h, {10, 15, 25, 230});
  shapes::DrawRectOutline(screen, mp.x, mp.y, mp.w, mp.h, 1, {60, 100, 140, 150});
  drawMiniMap(screen, level, mp);

  // Base numbers.
  const rectF& st = l.stats;
  ui::DrawInfoCard(screen, st.x, st.y, st.w, st.h, {100, 200, 255, 150}, {30, 40, 50, 180});
  const double colW = st.w / 4;
  for (int c = 0; c < 4; ++c) {
    const double cx = st.x + colW * c;
    if (c > 0) shapes::DrawLine(screen, cx, st.y + 10, cx, st.y + st.h - 10, 1, {100, 150, 200, 120});
    std::string_view name = c == 0 ? "WAVES" : c == 1 ? "BASE" : c == 2 ? "START" : "LIVES";
    textBuf_.clear();
    switch (c) {
      case 0: fmt::format_to(std::back_inserter(textBuf_), "{}", info.Waves); break;
      case 1: fmt::format_to(std::back_inserter(textBuf_), "{:.1f}x", def.DifficultyMult); break;
      case 2: fmt::format_to(std::back_inserter(textBuf_), "${}", def.StartingCurrency); break;
      default: fmt::format_to(std::back_inserter(textBuf_), "{}", def.StartingLives); break;
    }
    ui::DrawUITextSized(screen, name, label(cx + 12), label(st.y + 14), 11, kWhite);
    ui::DrawUITextSized(screen, textBuf_, label(cx + 12), label(st.y + 40), 15, kWhite);
  }

  // Actions.
  const rectF& ac = l.actions;
  shapes::DrawLine(screen, ac.x - 10, ac.y, ac.x - 10, ac.y + ac.h, 1, {100, 150, 200, 120});
  const int64_t tier = getDifficulty(info.ID);
  const Color base = tierColor(tier);
  ui::DrawUITextInBoxSized(screen, data::Name(static_cast<data::DifficultyTier>(tier)), ac.x + 8, ac.y + 10, ac.w - 16,
                           18, 14, base);
  const auto [start, endless] = desktopStagePreviewActionBounds(info, l);
  Color fill = ui::DimColorAlpha(base, 5, 200), edge = base;
  if (ui::IsHovered(start.x, start.y, start.w, start.h)) {
    fill = ui::BrightenColor(fill, 40);
    edge = ui::BrightenColor(base, 50);
  }
  if (highlightLevel1Start_ && info.ID == 1) {
    fill = {0, 127, 127, static_cast<uint8_t>(150 + static_cast<int>(105 * ui::GlowPulse(time_, 4)))};
    edge = {0, 255, 255, 255};
  }
  drawStageActionButton(screen, "START", start, fill, edge, kWhite, true);
  if (info.Completed) {
    const bool hovered = ui::IsHovered(endless.x, endless.y, endless.w, endless.h);
    drawStageActionButton(screen, "ENDLESS", endless, hovered ? Color{40, 91, 91, 200} : Color{0, 51, 51, 200},
                          hovered ? Color{50, 255, 255, 255} : Color{0, 255, 255, 255}, kWhite, true);
  }

  if (!info.Unlocked) {
    shapes::DrawRect(screen, p.x + 5, p.y + 5, p.w - 10, p.h - 10, {0, 0, 0, 150});
    const double middle = p.y + p.h / 2;
    ui::DrawUITextInBox(screen, "COMPLETE PREVIOUS STAGE", p.x, middle - 20, p.w, 30, kWhite);
    ui::DrawUITextInBox(screen, "TO UNLOCK", p.x, middle + 10, p.w, 30, kWhite);
  }
}

// The level's routes scaled into the rectangle, an entry dot on each and a
// turning hexagon on every core.
void Scene::drawMiniMap(engine::Image* screen, int64_t level, const rectF& r) {
  const data::LevelDef& def = data::GetLevel(level);
  if (miniMapLevel_ != level) {
    miniMapLevel_ = level;
    miniMapRoutes_.clear();
    for (const data::EnemyPath& path : def.Paths) {
      if (path.Points.size() >= 2) miniMapRoutes_.push_back(geom::TessellatePath(path.Points, 12));
    }
  }
  const double scale = std::min((r.w - 10) / 1500, (r.h - 10) / 780);
  const double ox = r.x + 5 + ((r.w - 10) - 1500 * scale) / 2;
  const double oy = r.y + 5 + ((r.h - 10) - 780 * scale) / 2;
  const auto mapX = [&](double x) { return ox + (x - 320) * scale; };
  const auto mapY = [&](double y) { return oy + (y - 150) * scale; };
  const double width = r.w >= 200 ? 2 : 1.5;
  for (const std::vector<geom::Vec2>& route : miniMapRoutes_) {
    for (std::size_t i = 1; i < route.size(); ++i) {
      shapes::DrawLine(screen, mapX(route[i - 1].X), mapY(route[i - 1].Y), mapX(route[i].X), mapY(route[i].Y), width,
                       {60, 150, 200, 180});
    }
    shapes::DrawCircleFilled(screen, mapX(route.front().X), mapY(route.front().Y), 4, {255, 100, 100, 200});
  }
  for (const data::PathPoint& core : def.GetCorePositions()) {
    shapes::DrawGlowShape(screen, 3, mapX(core.X), mapY(core.Y), 8, time_ * 0.5, {0, 255, 255, 255}, true,
                          {255, 0, 255, 255});
  }
}

}  // namespace lq::stageselect
