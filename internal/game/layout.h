// The reference layout: every screen is designed in one fixed space of
// reference units (1920x1080 on desktop and tablet, 1280x720 on phones),
// extended along one axis to the window's aspect ratio. These process-wide
// values map that space onto the render target; drawing and hit-testing
// code all over the game reads them directly.
//
// Game thread only: no lock. The layout scale itself lives in gscale.
#pragma once

#include <cstdint>
#include <utility>

namespace lq::game {

extern int64_t RefWidth, RefHeight;
extern int64_t BaseRefWidth, BaseRefHeight;
extern int64_t GameAreaX, GameAreaY, GameAreaW, GameAreaH;
extern int64_t ContentOffsetX, ContentOffsetY;
extern int64_t TopBarHeight, FooterHeight;
extern int64_t MinTouchTarget;
extern int64_t PhysWidth, PhysHeight;
extern int64_t OutputWidth, OutputHeight;
extern int64_t LastOutsideWidth, LastOutsideHeight;
// Supersampling, at least 1.0; every writer also sets LayoutDirty.
extern double SSAAFactor;
// Fraction in (0, 1] of the output size the scene renders at; every writer
// also sets LayoutDirty.
extern double RenderScale;
// Largest tablet render target in pixels; 0 means no budget.
extern int64_t TabletPixelBudget;

// While valid, a phone keeps the canvas, game area and offset in force when
// the encounter started, so its geometry does not move under it.
struct frozenPhoneLayoutRecord {
  bool Valid = false;
  int64_t CanvasW = 0, CanvasH = 0;
  int64_t GameAreaX = 0, GameAreaY = 0, GameAreaW = 0, GameAreaH = 0;
  int64_t ContentOffsetX = 0, ContentOffsetY = 0;
};
extern frozenPhoneLayoutRecord frozenPhoneLayout;

struct renderTargetLayout {
  int64_t BaseW = 0, BaseH = 0;
  int64_t ScaledW = 0, ScaledH = 0;
  int64_t PhysW = 0, PhysH = 0;
  int64_t OutputW = 0, OutputH = 0;
  double Scale = 0, SSAA = 0, RenderScale = 0;
};

// Sets the whole layout for CurrentScreenClass; start-up calls it once
// before the application object exists.
void InitLayout();
// Re-lays out for a window of this outside size (device-independent pixels);
// sizes below 1 change nothing.
void RecalcLayout(int64_t outsideW, int64_t outsideH);
// The render target for a pixel size and reference size; false (and a zero
// record) when any size is below 1. Invalid factors count as 1.0.
std::pair<renderTargetLayout, bool> calculateRenderTargetLayout(int64_t baseW, int64_t baseH, int64_t refW,
                                                                int64_t refH, double renderScale, double ssaa);
std::pair<double, double> phoneCanvasSize(double outsideW, double outsideH);
std::pair<double, double> fittedPhoneCanvasSize(double outsideW, double outsideH, int64_t baseW, int64_t baseH);
bool finiteLayoutScale(double v);

struct GameplayCanvas {
  int64_t W = 0, H = 0;
  bool Valid = false;
};
// The frozen phone canvas; the encounter uses RefWidth x RefHeight when it
// is not valid.
GameplayCanvas GameplayCanvasSize();

}  // namespace lq::game
