// Lanternquill, the program: start-up with the game's scenes.
#include "internal/desktopapp/placeholder_scene.h"
#include "internal/desktopapp/startup.h"

namespace {

// The screens registered at start-up, in registration order. Each is a
// stand-in showing its name until its own scene exists.
lq::desktopapp::SceneList gameScenes(lq::game::Game&) {
  lq::desktopapp::SceneList scenes;
  for (lq::game::SceneID id : {lq::game::SceneMainMenu, lq::game::SceneProfileSelect, lq::game::SceneStageSelect,
                               lq::game::SceneGameplay, lq::game::SceneRogue, lq::game::SceneCredits}) {
    scenes.emplace_back(id, std::make_shared<lq::desktopapp::PlaceholderScene>(id));
  }
  return scenes;
}

}  // namespace

int main(int argc, char** argv) { return lq::desktopapp::Main(argc, argv, gameScenes); }
