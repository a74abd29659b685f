// Which colour image the system shows as the mouse cursor. Installing one
// lets the system draw and move the game's cursor at its own rate; once the
// platform refuses an image the game stops asking for the rest of the run.
#pragma once

#include <cstdint>
#include <functional>

#include "internal/input/cursor_native.h"

namespace lq::game {

class nativeCursorState {
 public:
  // install(image, hotspot x, hotspot y) hands an image to the window, or
  // removes the custom image for null; true when the window took it.
  using installFunc = std::function<bool(const engine::NRGBAImage*, int64_t, int64_t)>;
  using imageFunc = std::function<input::NativeCursor(int64_t, bool)>;
  // The window's cursor call and the game's cursor images.
  nativeCursorState();
  nativeCursorState(installFunc install, imageFunc images)
      : install_(std::move(install)), images_(std::move(images)) {}

  // Shows the style's image (the selectable one while hovering something
  // clickable); false when none is shown.
  bool set(int64_t style, bool hover);
  // Removes an installed image; false when the window kept it.
  bool clear();
  bool installed() const { return installed_; }
  bool unavailable() const { return unavailable_; }

 private:
  installFunc install_;
  imageFunc images_;
  int64_t style_ = -1;
  bool hover_ = false;
  bool installed_ = false;
  bool unavailable_ = false;
};

}  // namespace lq::game
