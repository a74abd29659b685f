#include "internal/game/native_cursor.h"

#include "base/log.h"
#include "engine/cursor.h"

namespace lq::game {

nativeCursorState::nativeCursorState()
    : nativeCursorState([](const engine::NRGBAImage* image, int64_t x,
                           int64_t y) { return engine::SetCursorImage(image, x, y); },
                        input::PlatformCursorImage) {}

bool nativeCursorState::set(int64_t style, bool hover) {
  if (unavailable_) {
    clear();
    return false;
  }
  if (installed_ && style_ == style && hover_ == hover) return true;
  const input::NativeCursor c = images_(style, hover);
  if (c.Found && install_(c.Image, c.HotspotX, c.HotspotY)) {
    installed_ = true;
    style_ = style;
    hover_ = hover;
    return true;
  }
  clear();
  unavailable_ = true;
  LQ_LOG("[CURSOR] platform color cursor unavailable; using the system crosshair");
  return false;
}

bool nativeCursorState::clear() {
  if (!installed_) return true;
  if (!install_(nullptr, 0, 0)) return false;
  installed_ = false;
  style_ = -1;
  hover_ = false;
  return true;
}

}  // namespace lq::game
