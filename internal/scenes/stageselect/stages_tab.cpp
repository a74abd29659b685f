// The campaign page's input: scrolling, selecting a stage, choosing its
// tier and launching it from its card or the preview.
#include <algorithm>
#include <cmath>

#include "engine/input.h"
#include "engine/inpututil/inpututil.h"
#include "engine/key.h"
#include "internal/game/layout.h"
#include "internal/game/scale.h"
#include "internal/game/screen.h"
#include "internal/scenes/stageselect/stage_cards.h"
#include "internal/scenes/stageselect/stageselect.h"
#include "internal/ui/hover.h"
#include "internal/ui/text_measure.h"

namespace lq::stageselect {
namespace {

constexpr double kStageListWidth = 620;

}  // namespace

double getActualCardHeight() {
  const double lineH = ui::TextHeight(18);
  const double row = game::IsTablet() ? std::max(40.0, static_cast<double>(game::MinTouchTarget) + 16) : 40;
  return 2 * lineH + 20 + 20 + row;
}

double getLevelCardHeight() { return getActualCardHeight() + 4; }

rectF Scene::stageListBounds() const {
  const desktopTwoPaneLayout l = computeDesktopTwoPaneLayout(game::IsTablet() ? 560 : kStageListWidth);
  return {l.listX, l.listY, l.listW, l.listH};
}

double Scene::calculateLevelCardWidth(const LevelInfo& info) {
  const double reserve = stageCardActionReservation(stageCardActionPadding(16));
  const double tw = ui::MeasureText(stageCardTitle(textBuf_, info), 18).first;
  const double ww = ui::MeasureText(stageCardWaves(textBuf_, info), 16).first;
  return std::max(std::max(tw, ww) + 80 + reserve + 20, 580.0);
}

double Scene::getMaxScroll() const {
  return std::max(0.0, static_cast<double>(levels_.size()) * getLevelCardHeight() - getLevelListHeight());
}

void Scene::clampScroll() {
  if (scrollOffset_ < 0) {
    scrollOffset_ = 0;
    scrollVelocity_ = 0;
  }
  const double maxScroll = getMaxScroll();
  if (scrollOffset_ > maxScroll) {
    scrollOffset_ = maxScroll;
    scrollVelocity_ = 0;
  }
}

void Scene::ensureSelectedVisible() {
  const double pitch = getLevelCardHeight();
  const double target = static_cast<double>(selectedLevel_) * pitch;
  if (target < scrollOffset_) {
    scrollOffset_ = target;
  } else if (target > scrollOffset_ + getLevelListHeight() - pitch) {
    scrollOffset_ = target - getLevelListHeight() + pitch;
  }
  clampScroll();
}

int64_t Scene::getDifficulty(int64_t level) const {
  auto it = selectedDifficulty_.find(level);
  return it == selectedDifficulty_.end() ? static_cast<int64_t>(data::DifficultyTier::Normal)
                                         : static_cast<int64_t>(it->second);
}

void Scene::startLevel(int64_t level, int64_t mode) {
  startLevelWithDifficulty(level, mode, mode == 0 ? getDifficulty(level) : static_cast<int64_t>(data::DifficultyTier::Normal));
}

void Scene::startLevelWithDifficulty(int64_t level, int64_t mode, int64_t difficulty) {
  highlightLevel1Start_ = false;
  returnToLevel_ = selectedLevel_;
  if (gameplay_ != nullptr) {
    gameplay_->SetLevel(level);
    gameplay_->SetMode(mode);
    gameplay_->SetDifficulty(difficulty);
  }
  if (game_ != nullptr) game_->SetScene(game::SceneGameplay);
}

void Scene::updateStagesTab() {
  const auto [cx, cy] = game::CursorPosRef();
  const auto px = static_cast<int64_t>(cx), py = static_cast<int64_t>(cy);
  if (const double dy = engine::Wheel().second; dy != 0) {
    scrollOffset_ -= 40 * dy;
    scrollVelocity_ = 0;
    clampScroll();
  }
  const auto n = static_cast<int64_t>(levels_.size());
  const bool selectionValid = selectedLevel_ >= 0 && selectedLevel_ < n;
  if (const auto [pos, tapped] = justTapped(); tapped) {
    if (handleTabClick(pos.first, pos.second)) return;
    if (selectionValid && levels_[static_cast<std::size_t>(selectedLevel_)].Unlocked) {
      const LevelInfo& info = levels_[static_cast<std::size_t>(selectedLevel_)];
      const auto [start, endless] = desktopStagePreviewActionBounds(info, computeDesktopStagePreviewLayout(info));
      const auto tx = static_cast<double>(pos.first), ty = static_cast<double>(pos.second);
      if (start.contains(tx, ty)) {
        startLevel(info.ID, 0);
        return;
      }
      if (info.Completed && endless.contains(tx, ty)) {
        startLevel(info.ID, 1);
        return;
      }
    }
  }
  const rectF list = stageListBounds();
  if (engine::inpututil::IsMouseButtonJustPressed(engine::MouseButtonLeft)) {
    const double top = hubListTop + 4, bottom = hubListTop + list.h;
    if (py >= static_cast<int64_t>(top) && py < static_cast<int64_t>(bottom) && static_cast<double>(px) >= list.x &&
        static_cast<double>(px) <= list.x + list.w) {
      isDragging_ = true;
      dragStartY_ = py;
      dragStartScroll_ = scrollOffset_;
      lastMouseY_ = py;
    }
  }
  scrollStageList(py);

  if (n > 0) {
    if (justPressed(input::ActionNavUp)) {
      selectedLevel_ = selectedLevel_ - 1 < 0 ? n - 1 : selectedLevel_ - 1;
      ensureSelectedVisible();
    }
    if (justPressed(input::ActionNavDown)) {
      selectedLevel_ = selectedLevel_ + 1 >= n ? 0 : selectedLevel_ + 1;
      ensureSelectedVisible();
    }
    if (engine::inpututil::IsKeyJustPressed(engine::KeyPageUp)) {
      selectedLevel_ = std::max<int64_t>(0, selectedLevel_ - 10);
      ensureSelectedVisible();
    }
    if (engine::inpututil::IsKeyJustPressed(engine::KeyPageDown)) {
      selectedLevel_ = std::min<int64_t>(n - 1, selectedLevel_ + 10);
      ensureSelectedVisible();
    }
    if (selectedLevel_ >= 0 && selectedLevel_ < n) {
      const LevelInfo& info = levels_[static_cast<std::size_t>(selectedLevel_)];
      if (justPressed(input::ActionConfirm) && info.Unlocked) startLevel(info.ID, 0);
      if (engine::inpututil::IsKeyJustPressed(engine::KeyE) && info.Unlocked && info.Completed) startLevel(info.ID, 1);
    }
  }

  if (!engine::inpututil::IsMouseButtonJustReleased(engine::MouseButtonLeft)) return;
  const double top = hubListTop + 4;
  if (dragStartY_ < static_cast<int64_t>(top) || std::abs(py - dragStartY_) >= 10) {
    isDragging_ = false;
    return;
  }
  const double bottom = top + list.h - 4;
  if (static_cast<double>(py) < top || static_cast<double>(py) >= bottom) return;
  const double H = getActualCardHeight();
  const double x = desktopContentMargin();
  for (int64_t i = 0; i < n; ++i) {
    const LevelInfo& info = levels_[static_cast<std::size_t>(i)];
    const double y = virtualCardY(i, top) - scrollOffset_;
    if (y + H <= top || y >= bottom) continue;
    const double w = calculateLevelCardWidth(info);
    if (py < static_cast<int64_t>(y) || py >= static_cast<int64_t>(y + H) || px < static_cast<int64_t>(x) ||
        px >= static_cast<int64_t>(x + w)) {
      continue;
    }
    selectedLevel_ = i;
    if (!info.Unlocked) return;
    const stageCardGeometry g = stageCardLayout(x, y, w, H, info.Completed);
    const auto fx = static_cast<double>(px), fy = static_cast<double>(py);
    if (g.actions.hasEndless && g.actions.endless.contains(fx, fy)) {
      startLevel(info.ID, 1);
      return;
    }
    if (g.actions.start.contains(fx, fy)) {
      startLevel(info.ID, 0);
      return;
    }
    for (int64_t t = 0; t < 4; ++t) {
      if (g.tier(t).contains(fx, fy) && save_ != nullptr && save_->IsDifficultyUnlocked(info.ID, t)) {
        selectedDifficulty_[info.ID] = static_cast<data::DifficultyTier>(t);
        return;
      }
    }
    return;
  }
}

// A drag moves the list with the pointer; let go, it keeps its speed and
// slows by 8 % a tick.
void Scene::scrollStageList(int64_t py) {
  if (isDragging_) {
    if (engine::IsMouseButtonPressed(engine::MouseButtonLeft)) {
      scrollVelocity_ = static_cast<double>(lastMouseY_ - py);
      lastMouseY_ = py;
      scrollOffset_ = static_cast<double>(dragStartY_ - py) + dragStartScroll_;
      clampScroll();
    } else {
      isDragging_ = false;
    }
    return;
  }
  if (std::abs(scrollVelocity_) > 0.5) {
    scrollOffset_ += scrollVelocity_;
    scrollVelocity_ *= 0.92;
    clampScroll();
  } else {
    scrollVelocity_ = 0;
  }
}

}  // namespace lq::stageselect
