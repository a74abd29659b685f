#include "internal/systemui/fullscreen.h"

#include "engine/window.h"

namespace lq::systemui {

void SetFullscreen(bool on) { engine::SetFullscreen(on); }

void RestoreFullscreenPresentation() {}

}  // namespace lq::systemui
