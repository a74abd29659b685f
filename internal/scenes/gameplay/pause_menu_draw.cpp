// The pause menu on screen, drawn after post-processing so it stays sharp:
// a dark backdrop, then the root list's panel and rows, or the page that
// replaces the list. Everything fades in with the menu's opening progress.
#include <cmath>

#include "engine/input.h"
#include "internal/game/layout.h"
#include "internal/game/screen.h"
#include "internal/render/shapes/shapes.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/ui/colors.h"
#include "internal/ui/components.h"
#include "internal/ui/crisp_text.h"
#include "internal/ui/easing.h"
#include "internal/ui/surface.h"
#include "internal/ui/text_draw.h"
#include "internal/ui/tron_text.h"

namespace lq::gameplay {
namespace {

constexpr ui::Color kCyan{0, 255, 255, 255};
constexpr ui::Color kPanelFace{10, 15, 25, 255};
constexpr std::string_view kPagePending = "NOT AVAILABLE IN THIS BUILD";

// A base alpha scaled by the opening progress, truncated.
std::uint8_t faded(double base, double t) { return static_cast<std::uint8_t>(base * t); }

ui::Color dimmed(ui::Color c, std::uint8_t alpha) {
  return {static_cast<std::uint8_t>(c.R / 6), static_cast<std::uint8_t>(c.G / 6), static_cast<std::uint8_t>(c.B / 6),
          alpha};
}

ui::SurfaceStyle panelStyle(double t, double time) {
  ui::SurfaceStyle s;
  s.Accent = ui::WithAlpha(kCyan, faded(255, t));
  s.Fill = ui::WithAlpha(kPanelFace, faded(230, t));
  s.Kind = ui::SurfaceFloating;
  s.Edge = ui::SurfaceEdgeTop;
  s.Depth = 5;
  s.Time = time;
  return s;
}

ui::SurfaceStyle rowStyle(ui::Color colour, std::uint8_t faceAlpha, std::uint8_t state, double t, double time) {
  ui::SurfaceStyle s;
  s.Accent = ui::WithAlpha(colour, faded(255, t));
  s.Fill = dimmed(colour, faceAlpha);
  s.Kind = ui::SurfaceRaised;
  s.State = static_cast<ui::SurfaceState>(state);
  s.Edge = ui::SurfaceEdgeBottom;
  s.Depth = 4;
  s.Time = time;
  return s;
}

void drawTitle(engine::Image* screen, std::string_view title, const game::UIRect& panel, double t) {
  ui::DrawUITextCenteredSized(screen, title, static_cast<int>(panel.X + panel.W / 2), static_cast<int>(panel.Y + 42),
                              20, ui::WithAlpha(kCyan, faded(255, t)));
}

}  // namespace

void Scene::drawPauseMenu(engine::Image* screen) {
  if (!pause.open) return;
  const double t = ui::EaseOutCubic(ui::Clamp01(pause.anim));
  if (t < 0.001) return;
  ui::FlushReadableLayer(screen);
  shapes::DrawRect(screen, 0, 0, static_cast<double>(game::RefWidth), static_cast<double>(game::RefHeight),
                   {0, 0, 0, faded(200, t)});
  if (pause.settings || pause.statsOpen || pause.controlsOpen) return drawPausePage(screen, t);

  const bool phone = game::IsPhone();
  const std::int64_t count = pauseMenuRootVisibleCount(gameMode, phone);
  const pauseListLayout l = currentPauseListLayout(false, count);
  pause.scroll.clamp(l.maxScroll());
  ui::DrawSurface(screen, l.panel.X, l.panel.Y, l.panel.W, l.panel.H, panelStyle(t, time));
  drawTitle(screen, pauseMenuTitle(gameMode), l.panel, t);

  const bool held = engine::IsMouseButtonPressed(engine::MouseButtonLeft);
  if (engine::Image* rows = clippedView(screen, {l.body.X, l.body.Y, l.body.W, l.body.H})) {
    for (std::int64_t i = 0; i < count; ++i) {
      const game::UIRect r = l.row(i, pause.scroll.offset);
      if (r.Bottom() <= l.body.Y || r.Y >= l.body.Bottom()) continue;
      const std::int64_t item = pauseMenuRootVisibleItemAt(gameMode, phone, i);
      const ui::Color colour = pauseMenuItemColour(item);
      const bool selected = item == pause.selected;
      const bool hovered = pointerHovered(r.X, r.Y, r.W, r.H);
      const std::uint8_t face = faded(selected ? 200 : 150, t);
      const ui::SurfaceRect c = ui::DrawSurface(
          rows, r.X, r.Y, r.W, r.H, rowStyle(colour, face, pauseMenuSurfaceState(selected, hovered, held), t, time));
      ui::DrawTronTextInBox(rows, pauseMenuItemLabel(gameMode, item), c.X, c.Y, c.W, c.H, 14,
                            ui::WithAlpha(colour, faded(255, t)), 1.5);
    }
  }
  const double maxScroll = l.maxScroll();
  ui::DrawScrollbar(screen, l.body.Right() + 6, l.body.Y, 4, l.body.H, pause.scroll.offset, maxScroll,
                    maxScroll + l.body.H, l.body.H);
}

// A page still to come: its name, a line saying so, and its way back.
void Scene::drawPausePage(engine::Image* screen, double t) {
  const pauseListLayout l = pausePageLayout();
  ui::DrawSurface(screen, l.panel.X, l.panel.Y, l.panel.W, l.panel.H, panelStyle(t, time));
  std::string_view title = "CONTROLS";
  if (pause.settings) title = "SETTINGS";
  if (pause.statsOpen) title = "RUN TELEMETRY";
  drawTitle(screen, title, l.panel, t);
  const game::UIRect line = l.row(0, 0);
  ui::DrawUITextInBoxSized(screen, kPagePending, line.X, line.Y, line.W, line.H, 14,
                           ui::WithAlpha(ui::Color{255, 255, 255, 255}, faded(200, t)));
  const bool direct = pause.statsDirect || pause.controlsDirect;
  const bool hovered = pointerHovered(l.back.X, l.back.Y, l.back.W, l.back.H);
  const bool held = engine::IsMouseButtonPressed(engine::MouseButtonLeft);
  const ui::SurfaceRect c = ui::DrawSurface(
      screen, l.back.X, l.back.Y, l.back.W, l.back.H,
      rowStyle(kCyan, faded(hovered ? 200 : 150, t), pauseMenuSurfaceState(false, hovered, held), t, time));
  ui::DrawUITextInBoxSized(screen, direct ? "RESUME" : "BACK", c.X, c.Y, c.W, c.H, 16,
                           ui::WithAlpha(kCyan, faded(255, t)));
}

}  // namespace lq::gameplay
