// The frame: start-up phases first, then the scene into its target with its
// interface text queued in the crisp layer, the present onto the screen with
// the scene's shake, the crisp layer's text over it, and on top the overlay,
// cursors, toasts and the scene-switch fade.
#include "base/log.h"
#include "engine/cursor.h"
#include "engine/input.h"
#include "internal/game/game.h"
#include "internal/game/layout.h"
#include "internal/game/scale.h"
#include "internal/game/settings_access.h"
#include "internal/game/shape_rendering.h"
#include "internal/game/stall_monitor.h"
#include "internal/input/cursor_draw.h"
#include "internal/render/shapes/shapes.h"
#include "internal/ui/crisp_text.h"

namespace lq::game {
namespace {

// The clear colour (0.02, 0.02, 0.05) in 8-bit channels, truncated.
constexpr engine::Color kBackground{5 * 257, 5 * 257, 12 * 257, 65535};
constexpr shapes::Color kLocatorColor{0, 200, 255, 255};

struct drawTiming {
  drawTiming() { markDrawStart(); }
  ~drawTiming() { markDrawEnd(); }
};

}  // namespace

// A pending screenshot gets the whole frame composed into its own image,
// which then goes to the screen unchanged.
void Game::Draw(engine::Image* screen) {
  const auto bounds = screen->Bounds();
  frameW_ = bounds.Dx();
  frameH_ = bounds.Dy();
  engine::Image* capture = mcpBridge_ ? mcpBridge_->CaptureTarget() : nullptr;
  displayScreen_ = screen;
  composeFrame(capture != nullptr ? capture : screen);
  if (capture == nullptr) return;
  screen->DrawImage(capture, nullptr);
  mcpBridge_->MarkFrameDrawn();
}

void Game::composeFrame(engine::Image* screen) {
  prepareScreenDrawScratch(screen);
  ensureSceneProviders();
  drawTiming timing;
  markFreezeWatchdogProgress("draw_begin");
  ++drawCount_;
  commitLayoutStep();
  if (drawStartupPhases(screen)) return;
  const std::span<const ui::Rect> crispRegions = drawScene();
  const engine::DrawImageOptions* shake = presentFrame(screen);
  if (!crispRegions.empty()) {
    markFreezeWatchdogProgress("draw_crisp_ui");
    ui::CompositeCrispUIRegions(screen, targetViews_[kCrispLayerSlot], crispRegions, shake);
  }
  if (OverlayDrawer* overlay = scenes_.Providers().overlay) {
    markFreezeWatchdogProgress("draw_overlay");
    overlay->DrawOverlay(screen);
  }
  drawCursors(screen, screen != displayScreen_);
  Toasts.Draw(screen);
  drawFade(screen);
  markFreezeWatchdogProgress("draw_complete");
}

// Priming, waiting for the post-processing shaders and the shader warm-up;
// true while one of them still owns the frame.
bool Game::drawStartupPhases(engine::Image* screen) {
  if (drawCount_ <= 3) {
    markFreezeWatchdogProgress("draw_prime");
    return true;
  }
  if (!warmupErr_) {
    screen->Fill(kBackground);
    markFreezeWatchdogProgress("draw_shader_cpu_loading");
    return true;
  }
  // The drawing vocabulary is built and its effect shaders warmed once,
  // before the first scene is drawn.
  if (!warmupDone_) {
    PrepareShapeRendering(Save() != nullptr ? Save()->Settings().GetShapeQuality() : 2);
    warmupDone_ = true;
  }
  return false;
}

// The scene's frame strings live in the crisp frame's arena, so its texts
// cost no allocation. The queued text could be replayed straight onto a
// 16-bit float final image; this platform never presents one, so the text is
// always drawn into the crisp layer and its regions composited after the
// present.
std::span<const ui::Rect> Game::drawScene() {
  engine::Image* offscreen = targetViews_[0];
  offscreen->Clear();
  offscreen->Fill(kBackground);
  ui::BeginCrispUIFrame(offscreen, targetViews_[kCrispLayerSlot]);
  markFreezeWatchdogProgress("draw_scene");
  if (Scene* scene = scenes_.Current()) scene->Draw(offscreen);
  return ui::FinishCrispUIFrameRegions();
}

// The scene's shake, when it has one, is returned for what is laid over the
// presented frame.
const engine::DrawImageOptions* Game::presentFrame(engine::Image* screen) {
  const engine::DrawImageOptions* shake = nullptr;
  if (ScreenShakeProvider* p = scenes_.Providers().shake) {
    auto [dx, dy] = p->ScreenShakeOffset();
    if (dx != 0 || dy != 0) {
      shakeOp_.GeoM.Reset();
      shakeOp_.GeoM.Translate(dx, dy);
      shake = &shakeOp_;
    }
  }
  markFreezeWatchdogProgress("draw_present");
  screen->DrawImage(targetViews_[0], shake);
  return shake;
}

// A controller in charge gets the drawn reticle, or the selectable brackets
// over anything clickable. The mouse's own styles are colour images the
// system draws; where the platform refuses them, the system crosshair
// stands in. A frame captured for the developer tools draws the cursor into
// the picture instead. The locator is drawn only while no system cursor is
// visible.
void Game::drawCursors(engine::Image* screen, bool capturing) {
  const PointerState p = input_ ? input_->Pointer() : PointerState{};
  bool shown = false;
  if (p.NavMode) {
    engine::SetCursorMode(engine::CursorModeHidden);
    engine::SetCursorShape(engine::CursorShapeDefault);
  }
  const double pulse = input::CursorPulse(p.Time);
  if (p.CursorActive && !p.NavMode) {
    if (cursorSelectableAt(p.CursorX, p.CursorY)) {
      input::DrawSelectableCursor(screen, p.CursorX, p.CursorY, pulse);
    } else {
      input::DrawCursor(screen, p.CursorX, p.CursorY, pulse);
    }
  }
  if (p.MouseCursorActive && !p.NavMode) shown = drawMouseCursor(screen, capturing, pulse);
  auto [lx, ly] = liveCursorPosRef();
  const double s = locator_.update(lx, ly);
  if (!locator_.visible() || shown) return;
  const double l = 25 * s + 15, width = s + 1.5;
  const uint8_t a = static_cast<uint8_t>(200 * s);
  const shapes::Color c{kLocatorColor.R, kLocatorColor.G, kLocatorColor.B, a};
  shapes::DrawLine(screen, lx - l, ly, lx - 5, ly, width, c);
  shapes::DrawLine(screen, lx + 5, ly, lx + l, ly, width, c);
  shapes::DrawLine(screen, lx, ly - l, lx, ly - 5, width, c);
  shapes::DrawLine(screen, lx, ly + 5, lx, ly + l, width, c);
  shapes::DrawPolygonOutline(screen, lx, ly, 0.7 * l, 64, 0, width,
                             {kLocatorColor.R, kLocatorColor.G, kLocatorColor.B, static_cast<uint8_t>(a / 2)});
}

bool Game::cursorSelectableAt(double x, double y) {
  ensureSceneProviders();
  CursorSelectableProvider* p = scenes_.Providers().cursor;
  return p && p->CursorSelectableAt(x, y);
}

std::pair<double, double> Game::liveCursorPosRef() {
  auto [x, y] = engine::LiveCursorPosition();
  return InputPositionRef(x, y);
}

void Game::drawFade(engine::Image* screen) { drawSceneFade(screen, scenes_.FadeAlpha()); }

void drawSceneFade(engine::Image* screen, double alpha) {
  if (alpha <= 0) return;
  shapes::DrawRect(screen, 0, 0, static_cast<double>(RefWidth), static_cast<double>(RefHeight),
                   {0, 0, 0, static_cast<uint8_t>(alpha * 255)});
}

}  // namespace lq::game
