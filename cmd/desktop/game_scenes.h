// The program's scenes and the views they are given, composed once for the
// application object: the same composition the program runs and its
// end-to-end tests drive.
#pragma once

#include "internal/desktopapp/startup.h"
#include "internal/game/game.h"

namespace lq::desktop {

// The screens registered at start-up, in registration order. A screen that
// is not built yet is a stand-in showing its name. Once per process: the
// views it makes live until the process ends.
desktopapp::SceneList GameScenes(game::Game& app);

}  // namespace lq::desktop
