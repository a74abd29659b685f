// Small value types of the window layer.
#pragma once

#include <cstdint>
#include <vector>

namespace engine::ui {

enum CursorMode : int {
  CursorModeVisible = 0,
  CursorModeHidden = 1,    // hidden over the window
  CursorModeCaptured = 2,  // hidden and locked to the window
};

enum CursorShape : int {
  CursorShapeDefault = 0,
  CursorShapeText = 1,
  CursorShapeCrosshair = 2,
  CursorShapePointer = 3,
  CursorShapeEWResize = 4,
  CursorShapeNSResize = 5,
  CursorShapeNESWResize = 6,
  CursorShapeNWSEResize = 7,
  CursorShapeMove = 8,
  CursorShapeNotAllowed = 9,
};
inline constexpr int kCursorShapeCount = 10;

enum WindowResizingMode : int {
  WindowResizingModeDisabled = 0,
  WindowResizingModeOnlyFullscreenEnabled = 1,
  WindowResizingModeEnabled = 2,
};

enum FPSModeType : int {
  FPSModeVsyncOn = 0,
  FPSModeVsyncOffMaximum = 1,  // frames as fast as possible
  FPSModeVsyncOffMinimum = 2,  // a frame only after a window event
};

// An image handed to the window layer (icons, cursors): 8-bit RGBA, not
// premultiplied, rows packed from the top.
struct NRGBAImage {
  int64_t width = 0;
  int64_t height = 0;
  std::vector<uint8_t> pix;
};

// Marks a position or size that has not been set.
inline constexpr int64_t kInvalidPos = INT64_MIN;

}  // namespace engine::ui
