// The system cursor over the game window: visible, hidden or captured; one
// of the standard shapes; or a custom image with a hot spot.
#pragma once

#include <cstdint>

#include "engine/window.h"

namespace engine {

// The same numbers as the window layer's modes and shapes.
enum CursorModeType : int {
  CursorModeVisible = 0,
  CursorModeHidden = 1,    // hidden over the window
  CursorModeCaptured = 2,  // hidden and locked to the window
};

enum CursorShapeType : int {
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

CursorModeType CursorMode();
void SetCursorMode(CursorModeType mode);
CursorShapeType CursorShape();
void SetCursorShape(CursorShapeType shape);
// Shows the image as the cursor, or the standard shape again for null.
// False when the image cannot be a cursor (empty, hot spot outside) or the
// window layer refused it.
bool SetCursorImage(const NRGBAImage* image, int64_t hotspotX, int64_t hotspotY);

}  // namespace engine
