// The system cursor over the game window: visible, hidden or captured; one
// of the standard shapes; or a custom image with a hot spot.
#pragma once

#include <cstdint>

#include "engine/internal/ui/window_types.h"
#include "engine/window.h"

namespace engine {

using CursorModeType = ui::CursorMode;
inline constexpr CursorModeType CursorModeVisible = ui::CursorModeVisible;
inline constexpr CursorModeType CursorModeHidden = ui::CursorModeHidden;
inline constexpr CursorModeType CursorModeCaptured = ui::CursorModeCaptured;

using CursorShapeType = ui::CursorShape;
inline constexpr CursorShapeType CursorShapeDefault = ui::CursorShapeDefault;
inline constexpr CursorShapeType CursorShapeText = ui::CursorShapeText;
inline constexpr CursorShapeType CursorShapeCrosshair = ui::CursorShapeCrosshair;
inline constexpr CursorShapeType CursorShapePointer = ui::CursorShapePointer;
inline constexpr CursorShapeType CursorShapeEWResize = ui::CursorShapeEWResize;
inline constexpr CursorShapeType CursorShapeNSResize = ui::CursorShapeNSResize;
inline constexpr CursorShapeType CursorShapeNESWResize = ui::CursorShapeNESWResize;
inline constexpr CursorShapeType CursorShapeNWSEResize = ui::CursorShapeNWSEResize;
inline constexpr CursorShapeType CursorShapeMove = ui::CursorShapeMove;
inline constexpr CursorShapeType CursorShapeNotAllowed = ui::CursorShapeNotAllowed;

CursorModeType CursorMode();
void SetCursorMode(CursorModeType mode);
CursorShapeType CursorShape();
void SetCursorShape(CursorShapeType shape);
// Shows the image as the cursor, or the standard shape again for null.
// False when the image cannot be a cursor (empty, hot spot outside) or the
// window layer refused it.
bool SetCursorImage(const NRGBAImage* image, int64_t hotspotX, int64_t hotspotY);

}  // namespace engine
