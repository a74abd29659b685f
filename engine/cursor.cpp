#include "engine/cursor.h"

#include "engine/internal/ui/ui.h"

namespace engine {

CursorModeType CursorMode() { return ui::UserInterface::Get().GetCursorMode(); }
void SetCursorMode(CursorModeType mode) { ui::UserInterface::Get().SetCursorMode(mode); }
CursorShapeType CursorShape() { return ui::UserInterface::Get().GetCursorShape(); }
void SetCursorShape(CursorShapeType shape) { ui::UserInterface::Get().SetCursorShape(shape); }

bool SetCursorImage(const NRGBAImage* image, int64_t hotspotX, int64_t hotspotY) {
  return ui::UserInterface::Get().SetCursorImage(image, hotspotX, hotspotY);
}

}  // namespace engine
