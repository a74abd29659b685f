#include "internal/scenes/gameplay/draw_ui_layout.h"

#include <algorithm>

#include "internal/game/layout.h"
#include "internal/game/safe_area.h"
#include "internal/game/screen.h"

namespace lq::gameplay {

namespace {

constexpr double kWaveZoneX = 325;
constexpr double kHealthZoneWidth = 118;
constexpr double kHelpSlotWidth = 58;

}  // namespace

double gameplayTopBarHeight() {
  return game::TopBarHeight > 0 ? static_cast<double>(game::TopBarHeight) : 60.0;
}

topBarOrigin gameplayTopBarOrigin() {
  if (!game::IsTablet()) return {};
  return {static_cast<double>(game::SafeInsetLeft), static_cast<double>(game::SafeInsetTop)};
}

double gameplayHUDRightEdge() {
  double w = static_cast<double>(game::RefWidth);
  return game::IsTablet() ? w - static_cast<double>(game::SafeInsetRight) : w;
}

double desktopWaveInfoX() { return gameplayTopBarOrigin().L + kWaveZoneX; }

hudPipSize desktopHUDPipSize(double w, double h) {
  if (w <= 0 || h <= 20) return {};
  double bw = std::min(72.0, std::max(58.0, 0.22 * w));
  double bh = h >= 60 ? 54 : h - 6;
  if (bh < 34) bh = h - 8;
  if (bw <= 0 || bh <= 0) return {};
  return {bw, bh, true};
}

desktopWaveControls desktopWaveControlsRectLayout() {
  topBarOrigin o = gameplayTopBarOrigin();
  double x0 = kWaveZoneX + o.L;
  double H = gameplayTopBarHeight();
  hudPipSize b = desktopHUDPipSize(kWaveTelemetryWidth, H);
  if (!b.ok) return {};
  double autoX = x0 + kWaveTelemetryWidth - 10 - b.W;
  double waveX = autoX - 8 - b.W;
  // The zone keeps at least 96 pixels for its label and pips.
  if (x0 + 96 > waveX) return {};
  double y = o.T + (H - b.H) / 2;
  return {{waveX, y, b.W, b.H}, {autoX, y, b.W, b.H}, waveX, true};
}

desktopHUDControlRect desktopWaveButtonRect() { return desktopWaveControlsRectLayout().wave; }

desktopHUDControlRect desktopHealthZoneBounds(double telemetryX, double telemetryW) {
  double x = telemetryX + telemetryW;
  if (game::IsTablet()) {
    desktopWaveControls c = desktopWaveControlsRectLayout();
    if (c.ok) x = c.left;
  }
  return {x, gameplayTopBarOrigin().T, kHealthZoneWidth, gameplayTopBarHeight()};
}

desktopHUDControlRect desktopEconomyZoneBounds(double telemetryX, double /*telemetryW*/) {
  topBarOrigin o = gameplayTopBarOrigin();
  return {o.L, o.T, telemetryX - 16 - o.L, gameplayTopBarHeight()};
}

desktopTopBarMaterialRects desktopTopBarMaterials(double rightEdge, double X, double W, bool withFPS) {
  if (game::IsTablet()) rightEdge = static_cast<double>(game::RefWidth) - static_cast<double>(game::SafeInsetRight);
  topBarOrigin o = gameplayTopBarOrigin();
  double top = o.T + 3;
  double height = gameplayTopBarHeight() - 6;
  desktopTopBarMaterialRects r;
  r.economy = {o.L + 3, top, std::max(0.0, (X - 16) - 4 - (o.L + 3)), height};
  r.health = {desktopHealthZoneBounds(X, W).X + 4, top, std::max(0.0, kHealthZoneWidth - 8), height};
  desktopWaveControls c = desktopWaveControlsRectLayout();
  double waveStart = X - 12;
  double waveEnd = c.ok ? c.wave.X - 4 : X + W - 4;
  r.wave = {waveStart, top, std::max(0.0, waveEnd - waveStart), height};
  if (c.ok && !game::IsTablet()) {
    r.waveButton = c.wave;
    r.autoButton = c.autoButton;
    r.controlsVisible = true;
  }
  if (withFPS) {
    r.fps = {rightEdge - 141, top, 137, height};
    r.fpsVisible = true;
  }
  return r;
}

desktopHUDControlRect desktopWaveTelemetryBounds() {
  return desktopTopBarMaterials(static_cast<double>(game::RefWidth), desktopWaveInfoX(), kWaveTelemetryWidth, false)
      .wave;
}

double desktopFooterContextWidth(double W, double available) {
  return std::max(0.0, std::min(std::min(std::max(440.0, 0.3 * W), 580.0), available));
}

desktopFooterLayoutValues desktopFooterLayoutFor(footerARIADeck deck) {
  desktopFooterLayoutValues f;
  f.W = static_cast<double>(game::RefWidth);
  double touch = static_cast<double>(game::MinTouchTarget);
  f.H = static_cast<double>(game::FooterHeight);
  if (game::IsTablet()) f.H = std::max(f.H, touch);
  f.Top = (static_cast<double>(game::RefHeight) - static_cast<double>(game::SafeInsetBottom)) - f.H;
  if (game::IsTablet()) {
    double left = static_cast<double>(game::SafeInsetLeft);
    double right = static_cast<double>(game::SafeInsetRight);
    double U = std::max(0.0, f.W - left - right);
    f.HelpW = std::max(kHelpSlotWidth, touch + 12);
    f.SpeedW = std::min(U - f.HelpW - 8, std::max(4 * std::max(60.0, touch) + 36, 0.3 * U));
    f.HelpX = (f.W - right) - f.SpeedW - 8 - f.HelpW;
    f.SpeedX = f.HelpX + f.HelpW + 8;
    f.ContextX = left;
    f.ContextW = desktopFooterContextWidth(U, f.HelpX - left - 8);
    return f;
  }
  f.HelpW = kHelpSlotWidth;
  if (deck.present) {
    // The ZAVO module starts 72 left of the deck and keeps 290 clear at both ends.
    f.ARIAW = deck.W + 90;
    f.ARIAX = std::max(290.0, deck.X - 72);
    if (f.ARIAX + f.ARIAW > f.W - 290) f.ARIAX = f.W - 290 - f.ARIAW;
    f.ContextW = desktopFooterContextWidth(f.W, f.ARIAX - 8);
    f.HelpX = f.ARIAX + f.ARIAW + 8;
    f.SpeedX = f.HelpX + kHelpSlotWidth + 8;
    f.SpeedW = std::max(0.0, f.W - f.SpeedX);
    return f;
  }
  f.SpeedW = std::max(220.0, 0.24 * f.W);
  f.HelpX = f.W - f.SpeedW - 8 - kHelpSlotWidth;
  f.SpeedX = f.HelpX + kHelpSlotWidth + 8;
  f.ContextW = desktopFooterContextWidth(f.W, f.HelpX - 8);
  return f;
}

hudRectResult footerHelpButtonRect(double x, double y, double w, double h) {
  double side = game::IsTablet() ? std::max(34.0, static_cast<double>(game::MinTouchTarget)) : 34.0;
  if (side > w || side > h) return {};
  return {{x + (w - side) / 2, y + (h - side) / 2, side, side}, true};
}

desktopSpeedControls desktopSpeedControlsRectLayout(double x, double y, double w, double h) {
  if (w <= 128 || h <= 20) return {};
  hudPipSize b = desktopHUDPipSize(w, h);
  if (!b.ok) return {};
  desktopSpeedControls s;
  s.labelX = x + 2 * b.W + 20;
  s.labelW = w - 2 * b.W - 20;
  if (s.labelW < 90) return {};
  double y2 = y + (h - b.H) / 2;
  s.minus = {x, y2, b.W, b.H};
  s.plus = {x + b.W + 8, y2, b.W, b.H};
  s.ok = true;
  return s;
}

}  // namespace lq::gameplay

#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {

desktopFooterLayoutValues Scene::desktopFooterLayout() const {
  // The ZAVO deck has no content in the footer until the companion's
  // abilities are drawn there.
  return desktopFooterLayoutFor({});
}

hudRectResult Scene::desktopFooterHelpButtonRect() const {
  if (game::IsPhone() || game::FooterHeight <= 0) return {};
  desktopFooterLayoutValues f = desktopFooterLayout();
  if (f.HelpW <= 0) return {};
  return footerHelpButtonRect(f.HelpX, f.Top, f.HelpW, f.H);
}

bool Scene::hitDesktopFooterHelpButton(double x, double y) const {
  hudRectResult r = desktopFooterHelpButtonRect();
  return r.ok && r.rect.contains(x, y);
}

}  // namespace lq::gameplay
