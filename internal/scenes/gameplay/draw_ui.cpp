// The encounter's HUD, drawn once per frame over the battlefield: the top
// bar with the economy, wave and lives zones, the WAVE and AUTO buttons,
// the flying-units alert, the frame-rate readout, the tower sidebar, the
// zone tooltips and the footer. Every number goes through the scene's text
// buffer into the frame's arena, so a steady frame allocates nothing.
#include <algorithm>
#include <cmath>

#include <chrono>

#include "internal/game/layout.h"
#include "internal/game/screen.h"
#include "internal/render/shapes/draw_shape.h"
#include "internal/scenes/gameplay/draw_ui_material.h"
#include "internal/scenes/gameplay/hud_numbers.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/ui/colors.h"
#include "internal/ui/crisp_text.h"
#include "internal/ui/text_cache_arena.h"
#include "internal/ui/easing.h"
#include "internal/ui/hover.h"
#include "internal/ui/text_draw.h"
#include "internal/ui/text_fit.h"
#include "internal/ui/text_measure.h"
#include "internal/ui/tronfont.h"

namespace lq::gameplay {

namespace {

ui::Color flashColor(ui::Color base, double timer) {
  if (timer <= 0) return base;
  return ui::LerpColor(base, kHUDWhite, std::min(1.0, timer / 0.4));
}

}  // namespace

void Scene::drawCombatFloatingPanel(engine::Image* target, double x, double y, double w, double h, std::uint8_t r,
                                    std::uint8_t g, std::uint8_t b, std::uint8_t a) {
  if (target == nullptr || w <= 0 || h <= 0 || a == 0) return;
  ui::FlushReadableRegion(target, x - 5, y - 5, w + 15, h + 15);
  ui::Color face{10, 15, 25, static_cast<std::uint8_t>(230 * a / 255)};
  ui::DrawSurface(target, x, y, w, h, hudSurfaceStyle({r, g, b, a}, face, 2, 0, 1, 5, time, true));
}

std::string_view Scene::flyingAlertSubtitle() const {
  if (missileTutorial.active) return "PLACE MISSILE LAUNCHERS AT THE MARKERS";
  return "USE MISSILES, RAIL, DISRUPTORS, OR DRONES";
}

void Scene::drawFlyingAlert(engine::Image* target) {
  if (mcpCaptureMode || alerts.flyingTimer <= 0) return;
  double f = alerts.flyingTimer >= 1.5 ? 1 : alerts.flyingTimer / 1.5;
  auto panelAlpha = static_cast<std::uint8_t>(f * 255);
  auto textAlpha = static_cast<std::uint8_t>((0.8 + 0.2 * std::sin(10 * time)) * panelAlpha);
  double sw = static_cast<double>(game::RefWidth);
  double y = boss.active != nullptr ? 150 : 100;
  drawCombatFloatingPanel(target, (sw - 400) / 2, y, 400, 60, kHUDRed.R, kHUDRed.G, kHUDRed.B, panelAlpha);
  int cx = static_cast<int>(sw / 2);
  ui::DrawUITextCentered(target, "FLYING UNITS DETECTED!", cx, static_cast<int>(y + 25), ui::WithAlpha(kHUDRed, textAlpha));
  std::string_view sub = flyingAlertSubtitle();
  ui::DrawUITextCenteredSized(target, sub, cx, static_cast<int>(y + 45), ui::FitUIFontSize(sub, 380, 11, 8),
                              ui::WithAlpha(kHUDWhite, textAlpha));
}

void Scene::drawPerformanceReadout(engine::Image* target, double T, double R) {
  if (!showFPS()) return;
  double measured = hudFrameRate.rate;
  std::int64_t fps = truncToInt(measured);
  ui::Color c = measured < 30 ? kHUDSoftRed : (measured < 50 ? kHUDPaleAmber : kHUDWhite);
  ui::DrawUIText(target, frameIntText("FPS: ", fps, ""), static_cast<int>(R - 100), static_cast<int>(T + 10), c);
  bool degraded = perfRenderLevel > 0 || perfQualityLevel > 0;
  std::string_view enemiesText = frameIntText("Enemies: ", perfLastEnemyCount, degraded ? " [PERF]" : "");
  double w = ui::MeasureUIText(enemiesText).first;
  ui::DrawUIText(target, enemiesText, static_cast<int>(R - 10 - w), static_cast<int>(T + 30), kHUDWhite);
}

void Scene::drawWaveTelemetry(engine::Image* target, double T, double X0, std::uint32_t pips, bool moreWaves) {
  bool mazeEndless = gameMode == GameMode::Maze && mazeMode.endless;
  std::string_view label = frameDesktopWaveText(static_cast<std::int64_t>(waves.size()), mazeEndless);
  ui::Color labelColor = kHUDWhite;
  if (gameMode == GameMode::Endless || mazeEndless) {
    labelColor = kHUDCyan;
  } else if (gameMode == GameMode::Daily) {
    labelColor = kHUDOrange;
  }
  bool busy = (pips & kPipBusyBit) != 0;
  bool canSend = (pips & kPipCanSpawnBit) != 0;
  if (canSend && !busy) labelColor = ui::BlendColors(labelColor, kHUDGreen, ui::GlowPulse(time, 4));
  desktopHUDControlRect tele = desktopWaveTelemetryBounds();
  double RL = tele.X + tele.W - 8;
  desktopWaveControls controls = desktopWaveControlsRectLayout();
  if (!game::IsTablet() && controls.ok) {
    bool versus = gameMode == GameMode::Versus;
    drawDesktopControlButtonMaterial(target, controls.wave.X, controls.wave.Y, controls.wave.W, controls.wave.H,
                                     versus ? "AUTO" : "WAVE", versus ? "" : "SPACE", waveButtonEnabled(pips), false,
                                     true, kHUDGreen);
  }
  double room = RL - X0 - 8;
  double size = room > 24 ? ui::FitUIFontSize(label, room, 18, 8) : 18;
  ui::DrawUITextSized(target, label, static_cast<int>(X0), static_cast<int>(T + 8), size, labelColor);

  double pipsW = drawWaveQueuePips(target, X0, T + 31, 18, 6, moreWaves);
  double SX = X0 + pipsW + 12;
  double SW = RL - SX - 10;
  std::string_view status;
  ui::Color statusColor = kHUDWhite;
  if (tc.waveBlockedTimer > 0) {
    status = tc.waveBlockedText;
    statusColor = kHUDOrange;
  } else if (busy) {
    if (canSend && waveMgr.earlyBonus > 0) {
      status = frameIntText("+", waveMgr.earlyBonus, "");
      statusColor = kHUDYellow;
    }
  } else if (!moreWaves) {
    status = "DONE";
    statusColor = kHUDGreen;
  } else {
    std::array<char, 32> buf{};
    status = ui::FrameString(getWaveStatusText(buf, "cooldown", countdownTenths(waveMgr.cooldown)));
    statusColor = waveMgr.earlyBonus > 0 ? kHUDGreen : kHUDWhite;
  }
  if (!status.empty() && SW > 16) {
    ui::DrawUITextSized(target, status, static_cast<int>(SX), static_cast<int>(T + 31),
                        ui::FitUIFontSize(status, SW, 17, 8), statusColor);
  }
}

void Scene::drawAutoSendButton(engine::Image* target) {
  waveMgr.autoSendBtnW = 0;
  desktopWaveControls controls = desktopWaveControlsRectLayout();
  if (!hasMoreWavesToSpawn() || game::IsTablet() || !controls.ok) return;
  const desktopHUDControlRect& r = controls.autoButton;
  waveMgr.autoSendBtnX = r.X;
  waveMgr.autoSendBtnY = r.Y;
  waveMgr.autoSendBtnW = r.W;
  waveMgr.autoSendBtnH = r.H;
  drawDesktopControlButtonMaterial(target, r.X, r.Y, r.W, r.H, "AUTO", "SEND", !isAutoSendBlocked(), waveMgr.autoSend,
                                   true, waveMgr.autoSend ? kHUDGreen : kHUDWhite);
}

void Scene::drawLivesIcon(engine::Image* target, double iconX, double T) {
  shapes::DrawGlowShape(target, 3, iconX, T + 18, 10, 0, kHUDRed, true, kHUDPinkGlow);
}

void Scene::drawEconomyReadouts(engine::Image* target, double L, double T, double iconX) {
  bool seats = (gameMode == GameMode::Coop || gameMode == GameMode::Versus) && players[0].has_value();
  if (seats) {
    // The second seat's line appears only once its record exists.
    for (std::size_t seat = 0; seat < 2; ++seat) {
      if (!players[seat].has_value()) continue;
      const PlayerState& p = *players[seat];
      ui::Color c = static_cast<std::int64_t>(seat) == activePlayerID ? p.Color : ui::DimColor(p.Color, 2);
      ui::DrawUIText(target, frameIntText(seat == 0 ? "P1: " : "P2: ", p.Currency, ""),
                     static_cast<int>(L + (seat == 0 ? 15 : 150)), static_cast<int>(T + 10), c);
    }
    drawLivesIcon(target, iconX, T);
    ui::DrawUIText(target, frameIntText("", lives, ""), static_cast<int>(iconX + 18), static_cast<int>(T + 10),
                   kHUDRed);
    ui::DrawUIText(target, frameIntText("SCORE: ", score, ""), static_cast<int>(L + 15), static_cast<int>(T + 30),
                   kHUDWhite);
    return;
  }
  shapes::DrawGlowShape(target, 7, L + 20, T + 18, 10, time, kHUDYellow, true, kHUDOrange);
  std::string_view credits = frameIntText("", roundToInt(uiAnim.displayedCurrency), "");
  ui::DrawUIText(target, credits, static_cast<int>(L + 33), static_cast<int>(T + 10),
                 flashColor(kHUDYellow, uiAnim.currencyFlashTimer));
  if (incomeRate.ratePerSec > 0) {
    double cw = ui::MeasureUIText(credits).first;
    ui::DrawUITextSized(target, frameIntText("+", incomeRate.ratePerSec, "/sec"), static_cast<int>(L + 33 + cw + 8),
                        static_cast<int>(T + 14), 16, kHUDGreen);
  }
  std::string_view scoreText = frameIntText("SCORE: ", score, "");
  ui::DrawUIText(target, scoreText, static_cast<int>(L + 15), static_cast<int>(T + 30), kHUDWhite);
  double end = L + 15 + ui::MeasureUIText(scoreText).first;
  const std::string& mult = scoreSkillMultText();
  if (!mult.empty()) {
    ui::DrawUIText(target, mult, static_cast<int>(end + 8), static_cast<int>(T + 30), kHUDAmber);
    end += 8 + ui::MeasureUIText(mult).first;
  }
  if (scoreSkill.waveBonusActive && scoreSkill.waveBonus > 0) {
    ui::DrawUITextSized(target, frameIntText("+", scoreSkill.waveBonus, ""), static_cast<int>(end + 8),
                        static_cast<int>(T + 30), 16, kHUDAmber);
  }
  drawLivesIcon(target, iconX, T);
  std::string_view livesText = frameIntText("", roundToInt(uiAnim.displayedLives), "");
  ui::DrawUIText(target, livesText, static_cast<int>(iconX + 18), static_cast<int>(T + 10),
                 flashColor(kHUDRed, uiAnim.livesFlashTimer));
  if (gameMode == GameMode::Rogue && rogueWaveShieldsLeft > 0) {
    double sx = iconX + 18 + ui::MeasureUIText(livesText).first + 16;
    shapes::DrawGlowShape(target, 3, sx, T + 18, 8, time, kHUDShieldBlue, true, kHUDShieldGlow);
    ui::DrawUIText(target, frameIntText("x", rogueWaveShieldsLeft, ""), static_cast<int>(sx + 14),
                   static_cast<int>(T + 10), kHUDShieldBlue);
  }
}

void Scene::drawGauntletModule(engine::Image* target, double T, double H, double R, double iconX) {
  if (gameMode != GameMode::Gauntlet || gauntletDef == nullptr) return;
  double left = iconX + 110 + 160;
  threatRosterLayout roster = layoutThreatRoster();
  double right = roster.ok ? roster.x - 8 : R - 4 - (showFPS() ? 145 : 0);
  double room = right - left;
  if (room < 56) return;
  std::string_view name = frameGauntletHUDName();
  double width = std::min(room, std::max(96.0, ui::MeasureUIText(name).first + 44));
  ui::SurfaceRect C = drawTopHUDMaterial(target, left, T + 3, width, H - 6, kHUDEmber, 0, true, hudBarsGrouped(), false, time);
  shapes::DrawGlowShape(target, 5, C.X + 20, C.Y + C.H / 2, 8, time / 2, kHUDEmber, true, kHUDOrange);
  double size = ui::FitUIFontSize(name, std::max(12.0, C.X + C.W - (C.X + 38) - 8), 18, 8);
  ui::DrawUITextSized(target, name, static_cast<int>(C.X + 38), static_cast<int>(C.Y + C.H / 2 - ui::TextHeight(size) / 2),
                      size, kHUDEmber);
}

void hudFrameRateMeter::frame() {
  auto now = std::chrono::steady_clock::now().time_since_epoch();
  double t = std::chrono::duration<double>(now).count();
  if (windowStart <= 0) windowStart = t;
  ++frames;
  if (t - windowStart >= 1) {
    rate = static_cast<double>(frames) / (t - windowStart);
    frames = 0;
    windowStart = t;
  }
}

void Scene::drawUI(engine::Image* target) {
  // The phone's HUD draws its own frame.
  if (game::IsPhone()) return;
  hudFrameRate.frame();
  double H = gameplayTopBarHeight();
  topBarOrigin o = gameplayTopBarOrigin();
  double R = gameplayHUDRightEdge();
  double X0 = desktopWaveInfoX();
  bool moreWaves = hasMoreWavesToSpawn();
  // One load of the wave word serves the whole frame.
  std::uint32_t pips = waveMgr.pips.Snapshot();

  drawDesktopHUDZones(target, H, X0, kWaveTelemetryWidth, moreWaves);
  drawBossHealthBar(target);
  drawFlyingAlert(target);
  drawHiveSplitAlert(target);
  if (!mcpCaptureMode) drawSupportAlerts(target);
  drawPerformanceReadout(target, o.T, R);
  drawThreatRoster(target);
  drawWaveTelemetry(target, o.T, X0, pips, moreWaves);
  drawWavePreview(target);
  drawAutoSendButton(target);
  double iconX = desktopHealthZoneBounds(X0, kWaveTelemetryWidth).X + 24;
  drawEconomyReadouts(target, o.L, o.T, iconX);
  drawGauntletModule(target, o.T, H, R, iconX);
  drawTowerPanel(target);
  drawDesktopHUDTooltips(target, H, X0, kWaveTelemetryWidth);
  drawDesktopFooter(target);
}

}  // namespace lq::gameplay
