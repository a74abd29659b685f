// The mouse's cursor in the frame's cursor step: the chosen style as a
// system colour cursor where the platform takes one, else drawn into the
// frame; style 0 is the system's own pointer.
#include "engine/cursor.h"
#include "internal/game/game.h"
#include "internal/game/scale.h"
#include "internal/game/settings_access.h"
#include "internal/input/cursor_draw.h"

namespace lq::game {

bool Game::drawMouseCursor(engine::Image* screen, bool capturing, double pulse) {
  const int64_t style = save_ ? settingsOf(*save_).GetMouseCursorStyle() : 1;
  // A captured frame shows the pointer where the tick saw it.
  const auto [x, y] = capturing ? CursorPosRef() : liveCursorPosRef();
  const bool hover = cursorSelectableAt(x, y);
  if (style != 0 && !capturing) {
    if (nativeCursor_.set(style, hover)) {
      engine::SetCursorMode(engine::CursorModeVisible);
      return true;
    }
    if (nativeCursor_.installed()) {  // refused, and the old image would not go
      engine::SetCursorMode(engine::CursorModeHidden);
      drawSoftwareMouseCursor(screen, x, y, style, hover, pulse);
      return false;
    }
    engine::SetCursorMode(engine::CursorModeVisible);
    engine::SetCursorShape(engine::CursorShapeCrosshair);
    return true;
  }
  if (style != 0) {
    engine::SetCursorMode(engine::CursorModeHidden);
    nativeCursor_.clear();
    engine::SetCursorShape(engine::CursorShapeDefault);
    drawSoftwareMouseCursor(screen, x, y, style, hover, pulse);
    return false;
  }
  engine::SetCursorShape(hover ? engine::CursorShapeCrosshair : engine::CursorShapeDefault);
  if (nativeCursor_.clear()) {
    engine::SetCursorMode(engine::CursorModeVisible);
    if (hover && capturing) input::DrawSelectableCursorHint(screen, x, y, pulse);
    return true;
  }
  engine::SetCursorMode(engine::CursorModeHidden);
  drawSoftwareMouseCursor(screen, x, y, 1, hover, pulse);
  return false;
}

void Game::drawSoftwareMouseCursor(engine::Image* screen, double x, double y, int64_t style, bool hover,
                                   double pulse) {
  if (x <= 0 && y <= 0) return;
  if (hover) {
    input::DrawSelectableCursor(screen, x, y, pulse);
  } else {
    input::DrawMouseCursor(screen, x, y, pulse, style);
  }
}

}  // namespace lq::game
