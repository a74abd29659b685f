// Where the HUD's pieces sit: the top bar's zones and its WAVE and AUTO
// buttons, and the footer with its context, help and speed areas. Drawing
// and click handling both ask these functions, recomputed from the layout
// metrics on every call, so a click is always judged against the rectangles
// the player sees.
#pragma once

namespace lq::gameplay {

// A control rectangle in reference pixels; all four edges belong to it.
struct desktopHUDControlRect {
  double X = 0, Y = 0, W = 0, H = 0;

  bool contains(double x, double y) const { return X <= x && x <= X + W && Y <= y && y <= Y + H; }
};

// ---- top bar

double gameplayTopBarHeight();
struct topBarOrigin {
  double L = 0, T = 0;
};
topBarOrigin gameplayTopBarOrigin();
// The right edge of the HUD: the screen width, less the right inset on a tablet.
double gameplayHUDRightEdge();
// The x where the wave telemetry starts.
double desktopWaveInfoX();
inline constexpr double kWaveTelemetryWidth = 360;

struct hudPipSize {
  double W = 0, H = 0;
  bool ok = false;
};
// The size of one control button for an area w wide and h high.
hudPipSize desktopHUDPipSize(double w, double h);

struct desktopWaveControls {
  desktopHUDControlRect wave, autoButton;
  double left = 0;
  bool ok = false;
};
desktopWaveControls desktopWaveControlsRectLayout();
desktopHUDControlRect desktopWaveButtonRect();

struct desktopTopBarMaterialRects {
  desktopHUDControlRect economy, wave, waveButton, autoButton, health, fps;
  bool controlsVisible = false;
  bool fpsVisible = false;
};
desktopTopBarMaterialRects desktopTopBarMaterials(double rightEdge, double telemetryX, double telemetryW,
                                                  bool withFPS);
desktopHUDControlRect desktopWaveTelemetryBounds();
desktopHUDControlRect desktopEconomyZoneBounds(double telemetryX, double telemetryW);
desktopHUDControlRect desktopHealthZoneBounds(double telemetryX, double telemetryW);

// ---- footer

struct desktopFooterLayoutValues {
  double W = 0, Top = 0, H = 0;
  double ContextX = 0, ContextW = 0;
  double ARIAX = 0, ARIAW = 0;
  double HelpX = 0, HelpW = 0;
  double SpeedX = 0, SpeedW = 0;
};
// The ZAVO deck's place in the footer, when it has content.
struct footerARIADeck {
  double X = 0, W = 0;
  bool present = false;
};
desktopFooterLayoutValues desktopFooterLayoutFor(footerARIADeck deck);
double desktopFooterContextWidth(double W, double available);

struct hudRectResult {
  desktopHUDControlRect rect;
  bool ok = false;
};
hudRectResult footerHelpButtonRect(double x, double y, double w, double h);

struct desktopSpeedControls {
  desktopHUDControlRect minus, plus;
  double labelX = 0, labelW = 0;
  bool ok = false;
};
desktopSpeedControls desktopSpeedControlsRectLayout(double x, double y, double w, double h);

}  // namespace lq::gameplay
