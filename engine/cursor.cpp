#include "engine/cursor.h"

#include "engine/detail/nrgba_image.h"
#include "engine/internal/ui/ui.h"

namespace engine {

static_assert(CursorModeVisible == static_cast<int>(ui::CursorModeVisible));
static_assert(CursorModeHidden == static_cast<int>(ui::CursorModeHidden));
static_assert(CursorModeCaptured == static_cast<int>(ui::CursorModeCaptured));
static_assert(CursorShapeDefault == static_cast<int>(ui::CursorShapeDefault));
static_assert(CursorShapeNotAllowed == static_cast<int>(ui::CursorShapeNotAllowed));
static_assert(CursorShapeNotAllowed + 1 == ui::kCursorShapeCount);

CursorModeType CursorMode() { return static_cast<CursorModeType>(ui::UserInterface::Get().Cursor().GetCursorMode()); }
void SetCursorMode(CursorModeType mode) {
  ui::UserInterface::Get().Cursor().SetCursorMode(static_cast<ui::CursorMode>(mode));
}
CursorShapeType CursorShape() {
  return static_cast<CursorShapeType>(ui::UserInterface::Get().Cursor().GetCursorShape());
}
void SetCursorShape(CursorShapeType shape) {
  ui::UserInterface::Get().Cursor().SetCursorShape(static_cast<ui::CursorShape>(shape));
}

bool SetCursorImage(const NRGBAImage* image, int64_t hotspotX, int64_t hotspotY) {
  if (image == nullptr) return ui::UserInterface::Get().Cursor().SetCursorImage(nullptr, hotspotX, hotspotY);
  const ui::NRGBAImage img = toUIImage(*image);
  return ui::UserInterface::Get().Cursor().SetCursorImage(&img, hotspotX, hotspotY);
}

}  // namespace engine
