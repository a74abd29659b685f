// The game window: title, icon, size, fullscreen and focus. Each function
// works before the run starts (the request is kept for window creation),
// while it runs, and after it has ended (where it does nothing).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/internal/ui/window_types.h"

namespace engine {

// An image handed to the window layer: 8-bit RGBA, not premultiplied.
using NRGBAImage = ui::NRGBAImage;

using WindowResizingModeType = ui::WindowResizingMode;
inline constexpr WindowResizingModeType WindowResizingModeDisabled = ui::WindowResizingModeDisabled;
inline constexpr WindowResizingModeType WindowResizingModeOnlyFullscreenEnabled =
    ui::WindowResizingModeOnlyFullscreenEnabled;
inline constexpr WindowResizingModeType WindowResizingModeEnabled = ui::WindowResizingModeEnabled;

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
