// The surface material: every panel, button, card, chip, track, tooltip and
// modal is a tile that is sunk into what lies behind it (recessed), raised
// as a slab with walls and a drop shadow (raised), or raised higher over a
// banded shadow (floating). A style is a small value; DrawSurface paints it
// and returns the content rectangle inside the face, which follows the
// hover lift and the press sink.
#pragma once

#include <array>
#include <cstdint>

#include "internal/ui/surface_rect.h"
#include "internal/ui/text_accessibility.h"

namespace engine {
class Image;
}

namespace lq::ui {

enum SurfaceKind : uint8_t { SurfaceRecessed = 0, SurfaceRaised = 1, SurfaceFloating = 2 };
enum SurfaceState : uint8_t {
  SurfaceNormal = 0,
  SurfaceHover = 1,
  SurfaceFocused = 2,
  SurfacePressed = 3,
  SurfaceSelected = 4,
  SurfaceDisabled = 5,
  SurfaceSealed = 6,
};
enum SurfaceEdge : uint8_t {
  SurfaceEdgeNone = 0,
  SurfaceEdgeTop = 1,
  SurfaceEdgeRight = 2,
  SurfaceEdgeBottom = 3,
  SurfaceEdgeLeft = 4,
};

// The zero record is valid: default colours, recessed, normal, no accent
// edge, default depth. A colour is "zero" only when all four bytes are 0.
struct SurfaceStyle {
  Color Accent;
  Color Fill;
  SurfaceKind Kind = SurfaceRecessed;
  SurfaceState State = SurfaceNormal;
  SurfaceEdge Edge = SurfaceEdgeNone;
  double Depth = 0;
  double Time = 0;  // seconds: the pulse of a focused surface's frame
  bool Static = false;  // never lifts on hover or selection, never sinks
};

inline constexpr Color surfaceDefaultAccent{60, 120, 170, 255};
inline constexpr Color surfaceDefaultFill{14, 22, 36, 242};

struct resolvedSurface {
  double X = 0, Y = 0, W = 0, H = 0;  // the face, which is also the content
  double Depth = 0;
  bool Reduced = false;
};

Color surfaceMixRGB(Color a, Color b, double t);
Color surfaceLighten(Color c, double t);
Color surfaceDarken(Color c, double t);
uint8_t surfaceScaleAlpha(int factor, int alpha);
double resolveSurfaceDepth(uint8_t kind, double requested);
resolvedSurface resolveSurface(double x, double y, double w, double h, const SurfaceStyle& style, bool reduced);
// Top-left, top-right, bottom-left, bottom-right.
std::array<Color, 4> surfaceFaceGradient(Color fill, Color accent, uint8_t state, bool recessed, bool reduced);
// Reduced effects: reduced motion or high-contrast text.
bool surfaceReducedEffects();

SurfaceRect DrawSurface(engine::Image* target, double x, double y, double w, double h, const SurfaceStyle& style);
// Raised, accent on the bottom edge, depth 4: buttons and controls.
SurfaceRect DrawControlSurface(engine::Image* target, double x, double y, double w, double h, Color accent,
                               SurfaceState state, double time);
// Recessed, accent on the left edge, depth 3: wells, chips and tracks.
SurfaceRect DrawInsetSurface(engine::Image* target, double x, double y, double w, double h, Color accent);
// A pulsing frame 3 pixels outside the rectangle with corner ticks.
void DrawFocusFrame(engine::Image* target, double x, double y, double w, double h, Color c, double time);

}  // namespace lq::ui
