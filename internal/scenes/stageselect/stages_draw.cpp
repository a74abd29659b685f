// The campaign list: one card per stage with its record, stars, buttons
// and difficulty row.
#include <algorithm>

#include "internal/data/difficulty.h"
#include "internal/game/layout.h"
#include "internal/render/shapes/draw_shape.h"
#include "internal/render/shapes/shape.h"
#include "internal/render/shapes/shapes.h"
#include "internal/scenes/stageselect/stage_cards.h"
#include "internal/scenes/stageselect/stageselect.h"
#include "internal/ui/colors.h"
#include "internal/ui/components.h"
#include "internal/ui/hover.h"
#include "internal/ui/text_accessibility.h"
#include "internal/ui/text_draw.h"
#include "internal/ui/text_measure.h"

namespace lq::stageselect {
namespace {

constexpr Color kWhite{255, 255, 255, 255};

bool isBossLevel(int64_t id) {
  for (int64_t b : {15, 30, 45, 55, 60, 65, 75}) {
    if (id == b) return true;
  }
  return false;
}

Color tierColor(int64_t tier) {
  const data::RGBA c = data::Color(static_cast<data::DifficultyTier>(tier));
  return {c.R, c.G, c.B, 255};
}

}  // namespace

void Scene::drawStagesContent(engine::Image* screen) {
  const rectF list = stageListBounds();
  const double pitch = getLevelCardHeight();
  if (const double maxScroll = getMaxScroll(); maxScroll > 0 && !levels_.empty()) {
    const double x = desktopContentMargin() + calculateLevelCardWidth(levels_[0]) + 4;
    const double trackY = list.y + 4, trackH = list.h - 4;
    shapes::DrawRect(screen, x, trackY, 6, trackH, {30, 40, 55, 200});
    const double thumbH = std::max(30.0, trackH * trackH / (static_cast<double>(levels_.size()) * pitch));
    shapes::DrawRect(screen, x, trackY + (scrollOffset_ / maxScroll) * (trackH - thumbH), 6, thumbH,
                     isDragging_ ? Color{0, 255, 255, 255} : Color{80, 120, 160, 255});
  }
  for (std::size_t i = 0; i < levels_.size(); ++i) {
    const double y = virtualCardY(static_cast<int64_t>(i), list.y + 4) - scrollOffset_;
    if (y + pitch >= list.y + 4 && y <= list.y + list.h) drawLevelCard(screen, static_cast<int64_t>(i), y, levels_[i]);
  }
}

void Scene::drawLevelCard(engine::Image* screen, int64_t index, double y, const LevelInfo& info) {
  const double x = desktopContentMargin();
  const double H = getActualCardHeight();
  const double margin = stageCardActionPadding(16);
  const double w = calculateLevelCardWidth(info);
  if (y + H < hubListTop || y > hubListTop + getLevelListHeight()) return;
  const bool selected = index == selectedLevel_;
  const bool boss = isBossLevel(info.ID);
  Color border;
  if (boss) {
    border = selected ? Color{255, 50, 50, 255} : Color{180, 50, 50, 255};
  } else if (selected) {
    border = info.Unlocked ? Color{0, 255, 255, 255} : Color{255, 255, 0, 255};
  } else {
    border = info.Unlocked ? Color{60, 100, 140, 255} : Color{60, 60, 70, 255};
  }
  const int state = selected ? 2 : !info.Unlocked ? 3 : ui::IsHovered(x, y, w, H) ? 1 : 0;
  ui::DrawCardAnimated(screen, x, y, w, H, border, state, time_);

  const stageCardGeometry g = stageCardLayout(x, y, w, H, info.Completed);
  const double bodyH = info.Unlocked ? g.bodyH : H;
  double iconSize = 22;
  if (selected && info.Unlocked) iconSize = 20 + 4 * ui::GlowPulse(time_, 3);
  const double rotation = ui::ReducedMotion() ? 0 : 0.3 * time_;
  Color icon{0, 220, 255, 255}, glow{0, 180, 255, 255};
  if (!info.Unlocked) icon = {50, 50, 60, 255}, glow = {40, 40, 50, 255};
  if (info.Completed) icon = {0, 255, 100, 255}, glow = {50, 255, 150, 255};
  constexpr shapetype::ShapeType kIconKinds[7] = {0, 1, 2, 3, 4, 5, 6};
  shapes::DrawGlowShape(screen, kIconKinds[index % 7], x + 40, y + bodyH / 2, iconSize, rotation, icon, false, glow);
  if (info.Completed) drawMiniStars(screen, x + 40, y + bodyH / 2 + iconSize + 8, info.StarRating, 3);

  const double textW = w - 80 - stageCardActionReservation(margin);
  ui::DrawUITextInBoxSized(screen, stageCardTitle(textBuf_, info), x + 80, y, textW, bodyH / 2, 18, kWhite);
  ui::DrawUITextInBoxSized(screen, stageCardWaves(textBuf_, info), x + 80, y + bodyH / 2, textW, bodyH / 2, 16, kWhite);

  if (!info.Unlocked) {
    const auto [lw, lh] = ui::MeasureButtonSized("LOCKED", 16, margin);
    ui::DrawTextButtonSized(screen, "LOCKED", x + w - lw - margin, y + (bodyH - lh) / 2, 16, margin, {30, 30, 40, 200},
                            {120, 120, 140, 255}, {60, 60, 70, 255});
    return;
  }
  const int64_t tier = getDifficulty(info.ID);
  const Color tc = tierColor(tier);
  ui::DrawTextButtonSized(screen, "START", g.actions.start.x, g.actions.start.y, 16, margin,
                          {static_cast<uint8_t>(tc.R / 6), static_cast<uint8_t>(tc.G / 6), static_cast<uint8_t>(tc.B / 6), 180},
                          kWhite, tc);
  if (g.actions.hasEndless) {
    const rectF& e = g.actions.endless;
    const bool hovered = ui::IsHovered(e.x, e.y, e.w, e.h);
    ui::DrawTextButtonSized(screen, "ENDLESS", e.x, e.y, 16, margin,
                            hovered ? Color{85, 0, 85, 220} : Color{42, 0, 42, 180}, kWhite,
                            hovered ? Color{255, 40, 255, 255} : Color{255, 0, 255, 255});
  }
  for (int64_t t = 0; t < 4; ++t) {
    const data::DifficultyTier d = static_cast<data::DifficultyTier>(t);
    drawStageDifficultyButton(screen, data::Name(d), g.tier(t), g.rowSize, tierColor(t),
                              save_ != nullptr && save_->IsDifficultyUnlocked(info.ID, t), t == tier);
  }
}

void Scene::drawMiniStars(engine::Image* screen, double cx, double y, int64_t filled, int64_t total) {
  constexpr double kSpacing = 14;
  const double x0 = cx - kSpacing * static_cast<double>(total - 1) / 2;
  for (int64_t i = 0; i < total; ++i) {
    const double x = x0 + kSpacing * static_cast<double>(i);
    if (i < filled) {
      shapes::DrawGlowShape(screen, shapetype::Star, x, y, 6, 0, {255, 255, 0, 255}, true, {255, 150, 0, 255});
    } else {
      shapes::DrawShape(screen, shapetype::Star, x, y, 4.8, 0, {60, 60, 80, 180}, false, 1);
    }
  }
}

void Scene::drawStageDifficultyButton(engine::Image* screen, std::string_view label, const rectF& r, double size,
                                      Color colour, bool available, bool selected) {
  Color fill{20, 20, 28, 200}, edge{60, 60, 70, 255}, text{90, 90, 100, 255};
  if (available) {
    fill = selected ? Color{static_cast<uint8_t>(colour.R / 3), static_cast<uint8_t>(colour.G / 3),
                            static_cast<uint8_t>(colour.B / 3), 220}
                    : Color{static_cast<uint8_t>(colour.R / 8), static_cast<uint8_t>(colour.G / 8),
                            static_cast<uint8_t>(colour.B / 8), 180};
    edge = colour;
    text = selected ? Color{255, 255, 255, 255} : colour;
  }
  shapes::DrawRect(screen, r.x, r.y, r.w, r.h, fill);
  shapes::DrawRectOutline(screen, r.x, r.y, r.w, r.h, selected ? 2 : 1, edge);
  ui::DrawUITextInBoxSized(screen, label, r.x, r.y, r.w, r.h, size * 0.7, text);
}

void Scene::drawStageActionButton(engine::Image* screen, std::string_view label, const rectF& r, Color fill,
                                  Color edge, Color text, bool available) {
  if (!available) fill.A /= 2, edge.A /= 2, text.A /= 2;
  shapes::DrawRect(screen, r.x, r.y, r.w, r.h, fill);
  shapes::DrawRectOutline(screen, r.x, r.y, r.w, r.h, 2, edge);
  ui::DrawUITextInBoxSized(screen, label, r.x, r.y, r.w, r.h, 18, text);
}

}  // namespace lq::stageselect
