// The game window: title, icon, size, fullscreen and focus. Each function
// works before the run starts (the request is kept for window creation),
// while it runs, and after it has ended (where it does nothing).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// An image handed to the window layer: 8-bit RGBA, not premultiplied, rows
// packed from the top.
struct NRGBAImage {
  int64_t width = 0;
  int64_t height = 0;
  std::vector<uint8_t> pix;
};

// The same numbers as the window layer's modes.
enum WindowResizingModeType : int {
  WindowResizingModeDisabled = 0,
  WindowResizingModeOnlyFullscreenEnabled = 1,
  WindowResizingModeEnabled = 2,
};

void SetWindowTitle(const std::string& title);
// Applied by the next frame, or by the first one after fullscreen ends.
void SetWindowIcon(std::vector<std::shared_ptr<const NRGBAImage>> images);
void SetWindowResizingMode(WindowResizingModeType mode);
// In device-independent pixels.
std::pair<int64_t, int64_t> WindowSize();
// Both must be positive.
void SetWindowSize(int64_t width, int64_t height);

void SetFullscreen(bool fullscreen);
bool IsFullscreen();
bool IsFocused();
void SetRunnableOnUnfocused(bool runnable);
bool IsRunnableOnUnfocused();

// Places the window of this size on its monitor before the run: centred
// horizontally, a third of the free height above it.
void initializeWindowPositionIfNeeded(int64_t width, int64_t height);

}  // namespace engine
