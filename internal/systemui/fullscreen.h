// Fullscreen and the desktop's chrome around it. Other desktops hide their
// dock and menu bar while a game is fullscreen; the window managers this
// game runs under do that themselves, so only the engine's switch remains.
#pragma once

namespace lq::systemui {

void SetFullscreen(bool on);
// Gives back the desktop chrome hidden by fullscreen; nothing to give back
// here.
void RestoreFullscreenPresentation();

}  // namespace lq::systemui
