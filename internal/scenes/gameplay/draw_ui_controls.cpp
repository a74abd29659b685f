// The HUD's control buttons: WAVE and AUTO in the top bar, "-" and "+" in
// the footer, their look in every state, and what a click on each does.
// Clicks are judged against the same layout the buttons are drawn from.
#include <algorithm>

#include "engine/input.h"
#include "internal/game/layout.h"
#include "internal/game/screen.h"
#include "internal/scenes/gameplay/draw_ui_material.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/ui/colors.h"
#include "internal/ui/text_draw.h"
#include "internal/ui/text_fit.h"
#include "internal/ui/text_measure.h"
#include "internal/ui/tronfont.h"

namespace lq::gameplay {

void Scene::drawDesktopControlButtonMaterial(engine::Image* target, double x, double y, double w, double h,
                                             std::string_view label, std::string_view hint, bool enabled,
                                             bool active, bool topBarMaterial, ui::Color accent) {
  bool hovered = enabled && pointerHovered(x, y, w, h);
  double pulse = ui::GlowPulse(time, 4);
  ui::Color tint = kHUDGrey;
  std::uint8_t faceAlpha = 120;
  ui::Color hintColor = kHUDGrey;
  int state = 5;
  if (enabled && hovered) {
    tint = ui::BlendColors(accent, kHUDWhite, 0.32);
    faceAlpha = 190;
    hintColor = ui::WithAlpha(kHUDWhite, 225);
    state = engine::IsMouseButtonPressed(engine::MouseButtonLeft) ? 3 : 1;
  } else if (enabled && active) {
    tint = ui::BlendColors(accent, kHUDWhite, 0.08 * pulse + 0.12);
    faceAlpha = 150;
    hintColor = ui::WithAlpha(kHUDWhite, 215);
    state = 4;
  } else if (enabled) {
    tint = ui::BlendColors(accent, kHUDWhite, 0.08 * pulse);
    faceAlpha = 150;
    hintColor = ui::WithAlpha(kHUDWhite, 175);
    state = 0;
  }
  ui::SurfaceRect c =
      topBarMaterial
          ? drawTopHUDMaterial(target, x, y, w, h, tint, state, false, hudBarsGrouped(), true, time)
          : ui::DrawSurface(target, x, y, w, h,
                            hudSurfaceStyle(tint, ui::DimColorAlpha(tint, 8, faceAlpha), 1, state, 3, 4, time, false));
  if (c.H < 30) {
    double size = ui::FitUIFontSize(label, c.W - 12, 14, 8);
    ui::DrawUITextCenteredSized(target, label, static_cast<int>(c.X + c.W / 2), static_cast<int>(c.Y + c.H / 2), size,
                                tint);
    return;
  }
  bool wide = c.W >= 92;
  double labelSize = ui::FitUIFontSize(label, c.W - 14, wide ? 18 : 16, 8);
  double hintSize = ui::FitUIFontSize(hint, c.W - 14, wide ? 10 : 9, 7);
  auto [lw, lh] = ui::MeasureText(label, labelSize);
  auto [hw, hh] = ui::MeasureText(hint, hintSize);
  double top = c.Y + (c.H - (lh + 3 + hh)) / 2;
  ui::drawUITextTwinned(target, label, static_cast<int>(c.X + (c.W - lw) / 2), static_cast<int>(top), labelSize,
                        tint);
  if (!hint.empty()) {
    ui::drawUITextTwinned(target, hint, static_cast<int>(c.X + (c.W - hw) / 2), static_cast<int>(top + lh + 3),
                          hintSize, hintColor);
  }
}

void Scene::drawDesktopControlButton(engine::Image* target, double x, double y, double w, double h,
                                     std::string_view label, std::string_view hint, bool enabled, ui::Color accent) {
  drawDesktopControlButtonMaterial(target, x, y, w, h, label, hint, enabled, false, false, accent);
}

// ---- tutorial gates and seats

bool Scene::tutorialObserving() const { return tutorial.pendingStep != 0; }

bool Scene::isTutorialBlockingEarlyWave() const {
  if (gameMode != GameMode::Tutorial) return false;
  return tutorialObserving() || tutorialStep < 11 || tutorialStep == 12 || tutorialStep == 13;
}

bool Scene::isTutorialBlockingSpeedChange() const {
  if (gameMode != GameMode::Tutorial) return false;
  return tutorialObserving() || tutorialStep < 13;
}

bool Scene::isAutoSendBlocked() const {
  if (gameMode == GameMode::HeroShowcase || gameMode == GameMode::Coop || gameMode == GameMode::Versus) return true;
  if (gameMode != GameMode::Tutorial) return false;
  bool lessonDone = !tutorialObserving() && tutorialStep >= 12;
  bool lessonObserving = tutorialStep == 12 && tutorial.pendingStep == 13 && tutorial.autoSendObserving;
  return !(lessonDone || lessonObserving);
}

bool Scene::isClientOnly() const { return mp.conn != nullptr && !mp.isHost; }

bool Scene::hasMoreWavesToSpawn() const {
  return unboundedWaveSupply() || (gameMode == GameMode::Custom && custom.endless) ||
         (gameMode == GameMode::Maze && mazeMode.endless) ||
         waveMgr.number < static_cast<std::int64_t>(waves.size());
}

bool Scene::waveButtonEnabled(std::uint32_t pips) const {
  return gameMode != GameMode::Versus && hasMoreWavesToSpawn() && (pips & kPipCanSpawnBit) != 0 &&
         gameMode != GameMode::HeroShowcase && !isTutorialBlockingEarlyWave();
}

// ---- speed controls

bool Scene::desktopSpeedControlsVisible() const {
  if (!game::IsDesktop() || game::IsTablet() || game::IsPhone()) return false;
  if (pause.open) return false;
  if (state != GameState::Playing && static_cast<std::int64_t>(state) != 1) return false;
  return aria.targetingSlot < 0 || aria.targetingSlot > 3;
}

desktopSpeedControls Scene::currentSpeedControlsLayout() const {
  desktopFooterLayoutValues f = desktopFooterLayout();
  return desktopSpeedControlsRectLayout(f.SpeedX + 10, f.Top, f.SpeedW - 20, f.H);
}

bool Scene::drawDesktopSpeedControls(engine::Image* target, double x, double y, double w, double h) {
  if (!desktopSpeedControlsVisible()) return false;
  desktopSpeedControls s = desktopSpeedControlsRectLayout(x, y, w, h);
  if (!s.ok) return false;
  footerLines lines = desktopFooterStatusLines();
  drawFooterRightText(target, lines.first, lines.second, lines.color, s.labelX, y, s.labelW);
  drawDesktopControlButton(target, s.minus.X, s.minus.Y, s.minus.W, s.minus.H, "-", "SLOW", gameSpeedIndex > 0,
                           kHUDCyan);
  drawDesktopControlButton(target, s.plus.X, s.plus.Y, s.plus.W, s.plus.H, "+", "FAST",
                           gameSpeedIndex < maxAllowedGameSpeedIndex(), kHUDYellow);
  return true;
}

// ---- clicks

bool Scene::handleDesktopWaveButtonInput(double x, double y) {
  if (game::IsPhone() || game::IsTablet()) return false;
  desktopWaveControls c = desktopWaveControlsRectLayout();
  if (!c.ok || !c.wave.contains(x, y)) return false;
  if (gameMode == GameMode::Versus || gameMode == GameMode::HeroShowcase) return true;
  if (gameMode == GameMode::Tutorial && isTutorialBlockingEarlyWave()) return true;
  if (!canSpawnNextWave()) {
    showWaveSlotsFullMessage();
    return true;
  }
  // A co-op guest's call goes to the host, which decides; the match
  // connection carries it once the action path exists.
  if (isClientOnly()) return true;
  callNextWave();
  if (gameMode == GameMode::Tutorial && tutorialStep == 11) tutorial.waveSummoned = true;
  return true;
}

bool Scene::handleDesktopSpeedControlsInput(double x, double y) {
  if (!desktopSpeedControlsVisible()) return false;
  desktopSpeedControls s = currentSpeedControlsLayout();
  if (!s.ok) return false;
  std::int64_t step = 0;
  if (s.minus.contains(x, y)) {
    step = -1;
  } else if (s.plus.contains(x, y)) {
    step = 1;
  } else {
    return false;
  }
  if (gameMode == GameMode::Versus || isTutorialBlockingSpeedChange() || missileTutorial.active) return true;
  std::int64_t next = gameSpeedIndex + step;
  if (step < 0 && gameSpeedIndex <= 0) return true;
  if (step > 0 && maxAllowedGameSpeedIndex() <= gameSpeedIndex) return true;
  if (next < 0 || next > 4) return true;
  if (isClientOnly()) return true;
  setGameSpeedIndex(next);
  if (gameMode == GameMode::Tutorial && tutorialStep == 13) tutorial.speedChanged = true;
  return true;
}

bool Scene::handleAutoSendClick(double x, double y) {
  if (game::IsPhone() || waveMgr.autoSendBtnW <= 0) return false;
  desktopHUDControlRect r{waveMgr.autoSendBtnX, waveMgr.autoSendBtnY, waveMgr.autoSendBtnW, waveMgr.autoSendBtnH};
  if (!r.contains(x, y)) return false;
  if (!isAutoSendBlocked()) setAutoSendWaves(!waveMgr.autoSend);
  return true;
}

void Scene::setAutoSendWaves(bool on) {
  waveMgr.autoSend = on;
  if (gameMode == GameMode::Tutorial && on) tutorial.autoSendObserving = true;
  // The choice outlives the match outside the two-player modes.
  if (saveManager != nullptr && gameMode != GameMode::Versus && gameMode != GameMode::Coop) {
    saveManager->SetAutoSendWaves(on);
  }
}

bool Scene::handleTowerPanelClick(double x, double y) {
  towerGridLayout L = currentTowerGridLayout();
  towerGridHit hit = L.towerAt(x, y, sel.panelScroll);
  if (hit.hit) {
    selectTowerGridIndex(static_cast<std::size_t>(hit.index));
    return true;
  }
  // The panel itself swallows clicks so they never reach the field behind it.
  return L.panel.w > 0 && L.panel.containsHalfOpen(x, y);
}

bool Scene::handleHUDClick(double x, double y) {
  return handleAutoSendClick(x, y) || handleDesktopWaveButtonInput(x, y) || handleDesktopSpeedControlsInput(x, y) ||
         handleTowerPanelClick(x, y);
}

}  // namespace lq::gameplay
