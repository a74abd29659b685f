// The top bar's material: a dark face tinted by the zone's accent, raised
// on its own or sunk into one chassis when the player groups the HUD bars.
#include <algorithm>

#include "internal/game/layout.h"
#include "internal/scenes/gameplay/draw_ui_material.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/ui/hover.h"
#include "internal/ui/surface.h"

namespace lq::gameplay {

namespace {

constexpr ui::Color kBaseFace{5, 10, 20, 255};
constexpr ui::Color kSteel{110, 150, 180, 255};

std::uint8_t tintChannel(std::uint8_t base, std::uint8_t accent) {
  return static_cast<std::uint8_t>(static_cast<double>(base) * 0.965 + static_cast<double>(accent) * 0.035);
}

}  // namespace

ui::SurfaceStyle hudSurfaceStyle(ui::Color accent, ui::Color face, int elevation, int state, int accentStyle,
                                 double depth, double time, bool pinned) {
  ui::SurfaceStyle s;
  s.Accent = accent;
  s.Fill = face;
  s.Kind = static_cast<ui::SurfaceKind>(std::clamp(elevation, 0, 2));
  s.State = static_cast<ui::SurfaceState>(std::clamp(state, 0, 6));
  s.Edge = static_cast<ui::SurfaceEdge>(std::clamp(accentStyle, 0, 4));
  s.Depth = depth;
  s.Time = time;
  s.Static = pinned;
  return s;
}

ui::Color topHUDMaterialFace(ui::Color accent, int state, bool grouped, bool floating) {
  std::uint8_t alpha = 174;
  switch (state) {
    case 1: alpha = grouped && !floating ? 132 : 212; break;
    case 2:
    case 4: alpha = grouped && !floating ? 126 : 198; break;
    case 3: alpha = 204; break;
    case 5:
    case 6: alpha = 148; break;
    default: alpha = !grouped ? 174 : (floating ? 150 : 92); break;
  }
  return {tintChannel(kBaseFace.R, accent.R), tintChannel(kBaseFace.G, accent.G), tintChannel(kBaseFace.B, accent.B),
          alpha};
}

ui::SurfaceRect drawTopHUDMaterial(engine::Image* target, double x, double y, double w, double h, ui::Color accent,
                                   int state, bool pinned, bool grouped, bool floating, double time) {
  if (w <= 1 || h <= 1) return {x, y, std::max(0.0, w), std::max(0.0, h)};
  int elevation = !grouped ? 2 : (floating ? 1 : 0);
  return ui::DrawSurface(target, x, y, w, h,
                         hudSurfaceStyle(accent, topHUDMaterialFace(accent, state, grouped, floating), elevation,
                                         state, 3, 5, time, pinned));
}

ui::SurfaceRect drawHUDControlSurface(engine::Image* target, double x, double y, double w, double h,
                                      ui::Color accent, int state, double time, bool grouped) {
  ui::Color face = topHUDMaterialFace(accent, 0, false, false);
  face.A = grouped ? 150 : 174;
  return ui::DrawSurface(target, x, y, w, h,
                         hudSurfaceStyle(accent, face, grouped ? 1 : 2, state, 3, 4, time, false));
}

void drawHUDGroupedChassis(engine::Image* target, double x, double y, double w, double h, ui::Color accent,
                           int style, double time) {
  if (w <= 1 || h <= 1) return;
  ui::DrawSurface(target, x, y, w, h, hudSurfaceStyle(accent, {5, 10, 20, 230}, 1, 0, style, 3, time, true));
}

bool Scene::hudBarsGrouped() const { return saveManager != nullptr && saveManager->AreHUDBarsGrouped(); }

bool Scene::showFPS() const { return saveManager != nullptr && saveManager->IsShowFPS(); }

std::pair<double, double> Scene::cursorPosRef() const { return {cursorRefX, cursorRefY}; }

bool Scene::pointerHovered(double x, double y, double w, double h) const {
  if (ui::HoverInteractionsSuppressed()) return false;
  return ui::pointInRect(cursorRefX, cursorRefY, x, y, w, h);
}

void Scene::drawDesktopHUDZones(engine::Image* target, double H, double X, double W, bool moreWaves) {
  bool fps = showFPS();
  desktopTopBarMaterialRects r = desktopTopBarMaterials(static_cast<double>(game::RefWidth), X, W, fps);
  bool grouped = hudBarsGrouped();
  topBarOrigin o = gameplayTopBarOrigin();
  if (grouped) drawHUDGroupedChassis(target, o.L, o.T, gameplayHUDRightEdge() - o.L, H, kHUDCyan, 3, time);
  auto hovered = [&](const desktopHUDControlRect& z) { return pointerHovered(z.X, z.Y, z.W, z.H); };
  auto zone = [&](const desktopHUDControlRect& z, ui::Color accent, int state) {
    drawTopHUDMaterial(target, z.X, z.Y, z.W, z.H, accent, state, true, grouped, false, time);
  };
  zone(r.economy, kHUDYellow, hovered(r.economy) ? 1 : 0);
  int waveState = hovered(r.wave) ? 1 : (moreWaves && canSpawnNextWave() && !waveMgr.isActive ? 4 : 0);
  zone(r.wave, kHUDCyan, waveState);
  zone(r.health, kHUDRed, hovered(r.health) ? 1 : (uiAnim.livesFlashTimer > 0 ? 4 : 0));
  if (r.fpsVisible) zone(r.fps, kSteel, hovered(r.fps) ? 1 : 0);
}

}  // namespace lq::gameplay
