// The spotlight of guided flows: a dimmed screen with holes around the areas
// being explained, a pulsing mark on each, the companion's panel with her
// line and portrait, and a connector from the panel to the area it talks
// about. A plain value owned by its scene and used on the game thread only;
// coordinates are reference pixels, times the scene's own clock.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "internal/ui/text_accessibility.h"

namespace engine {
class Image;
}

namespace lq::ui {

struct SpotlightRect {
  double X = 0, Y = 0, W = 0, H = 0;
  // Red, green and blue colour the marks; each mark computes its own alpha.
  Color BorderColor;
  bool NoPulseCircle = false;
  bool NoBorderRect = false;
};

// The panel as last laid out.
struct SpotlightPanel {
  double X = 0, Y = 0, W = 0, H = 0;
  double TextPad = 0, TextW = 0, TextSize = 0, TextH = 0;
  // Portrait width plus one padding; 0 without a portrait.
  double PortraitSection = 0;
};

// One highlight's marks in the current frame. Offsets and alphas follow
// the enter animation and the shared pulse.
struct SpotlightHighlightLook {
  double OutlineOffset = 0;
  uint8_t BorderAlpha = 0;
  double GhostOffset = 0;  // ghost outline drawn only when above OutlineOffset
  uint8_t GhostAlpha = 0;
  bool ShowGhosts = false;  // until the enter animation is nearly done
  double Radius = 0, GlowRadius = 0;
  double GhostRadius = 0;
  uint8_t GhostCircleAlpha = 0;
  uint8_t RingAlpha = 0;       // inner ring and ticks
  uint8_t OuterRingAlpha = 0;  // ring just outside the circle
  // Cross-hair ticks: TickLength 0 draws none.
  double TickStart = 0, TickLength = 0;
};

// The connector from the panel towards its target in the current frame.
struct SpotlightConnector {
  double StartX = 0, StartY = 0;    // where it leaves the panel
  double TargetX = 0, TargetY = 0;  // where it arrives
  double EndX = 0, EndY = 0;        // how far it has grown
  uint8_t GlowAlpha = 0, CoreAlpha = 0;
  uint8_t RingAlpha = 0;  // arrival ring at the target; 0 draws none
};

class Spotlight {
 public:
  bool Active = false;
  std::vector<SpotlightRect> Rects;
  std::string Text;  // empty: no panel and no connector
  int64_t Emotion = 0;
  double Time = 0;
  bool NoDim = false;
  Color PanelColor;  // alpha 0: the palette cyan
  std::vector<SpotlightRect> AvoidRects;
  std::function<void(engine::Image*, double, double)> DrawPortraitFunc;
  double PortraitW = 0, PortraitH = 0;

  // Called every frame with the current highlights; only a change restarts
  // the enter animation. Copies into the record's own lists, reusing them.
  void SetHighlight(std::span<const SpotlightRect> rects, std::string_view text);
  void Clear();
  // Phone and tablet layouts confine the panel to bounds; a non-positive
  // unit or size switches back to the desktop layout.
  void SetNativeLayout(const SpotlightRect& bounds, double unit);

  // Whole spotlight in one pass.
  void Draw(engine::Image* target, double w, double h);
  // Backdrop, highlights and connector; the panel is only laid out.
  void DrawDimOnly(engine::Image* target, double w, double h);
  // The panel, laid out first when nothing laid it out this frame.
  void DrawPanelOnly(engine::Image* target, double w, double h);
  void DrawBordersOnly(engine::Image* target);
  void DrawDimBackground(engine::Image* target, double w, double h);

  // Linear enter progress over 0.18 s, and its eased form.
  double enterProgress() const;
  double easedEnter() const;
  void computePanelLayout(double sw, double sh);
  std::pair<double, double> bestPosition(double pw, double ph, double sw, double sh) const;
  std::pair<double, double> nativePanelPosition(double pw, double ph) const;
  bool overlapsAnyRect(double x, double y, double w, double h) const;
  double nearestNeighborGap(size_t index) const;
  // The highlight the connector points at, when any is small enough.
  const SpotlightRect* connectorTarget() const;
  // Calls cell(x, y, w, h) for each backdrop cell left dark.
  template <typename Cell>
  void forEachBackdropCell(double w, double h, Cell&& cell);
  SpotlightHighlightLook highlightLook(const SpotlightRect& r, double pulse, double gap) const;
  // Empty when no connector is drawn this frame.
  std::optional<SpotlightConnector> connector(double pulse) const;

  const SpotlightPanel& panel() const { return panel_; }
  bool panelReady() const { return panelReady_; }
  Color accent() const;

 private:
  void cutBackdrop(double w, double h);
  void drawHighlights(engine::Image* target);
  void drawConnector(engine::Image* target);
  void drawPanel(engine::Image* target, double w, double h);
  void renderPanel(engine::Image* target);

  double enterAt_ = 0;
  SpotlightPanel panel_;
  bool panelReady_ = false;
  SpotlightRect nativeBounds_;
  double nativeUnit_ = 0;
  // Backdrop cut lines, refilled every frame.
  std::vector<double> cols_, rows_;
};

// The border point of the rectangle nearest to (px, py).
std::pair<double, double> ClosestPointOnRect(double px, double py, double rx, double ry, double rw, double rh);
// Equal when every rectangle moved by less than half a pixel and colours
// and flags match.
bool spotlightRectsEqual(std::span<const SpotlightRect> a, std::span<const SpotlightRect> b);
double spotlightEaseOutCubic(double t);
// Truncated clamp01(value) × maximum.
uint8_t spotlightScaledAlpha(double value, double maximum);
// 0.5 + 0.5 sin(4 time): the breathing every highlight shares in a frame.
double spotlightPulse(double time);

template <typename Cell>
void Spotlight::forEachBackdropCell(double w, double h, Cell&& cell) {
  cutBackdrop(w, h);
  for (size_t r = 0; r + 1 < rows_.size(); ++r) {
    const double y0 = rows_[r], y1 = rows_[r + 1];
    if (y1 <= y0) continue;
    for (size_t c = 0; c + 1 < cols_.size(); ++c) {
      const double x0 = cols_[c], x1 = cols_[c + 1];
      if (x1 <= x0) continue;
      const double mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
      bool hole = false;
      for (const SpotlightRect& s : Rects) {
        if (mx >= s.X - 8 && mx <= s.X + s.W + 8 && my >= s.Y - 8 && my <= s.Y + s.H + 8) {
          hole = true;
          break;
        }
      }
      if (!hole) cell(x0, y0, x1 - x0, y1 - y0);
    }
  }
}

}  // namespace lq::ui
