// Lanternquill, the program: start-up with the game's scenes.
#include <memory>

#include "internal/desktopapp/placeholder_scene.h"
#include "internal/desktopapp/startup.h"
#include "internal/scenes/gameplay/profile_saves.h"
#include "internal/scenes/gameplay/scene.h"

namespace {

// The encounter and its view of the profile, kept alive together; the
// encounter is destroyed first, so its exit still reaches the profile.
struct gameplayStage {
  explicit gameplayStage(lq::save::Manager& manager) : saves(manager) { scene.SetSaveManager(&saves); }
  lq::gameplay::ProfileSaves saves;
  lq::gameplay::Scene scene;
};

std::shared_ptr<lq::game::Scene> makeGameplay(lq::game::Game& app) {
  auto stage = std::make_shared<gameplayStage>(*app.Save());
  return {stage, &stage->scene};
}

// The screens registered at start-up, in registration order. A screen that
// is not built yet is a stand-in showing its name.
lq::desktopapp::SceneList gameScenes(lq::game::Game& app) {
  using namespace lq::game;
  lq::desktopapp::SceneList scenes;
  for (SceneID id : {SceneMainMenu, SceneProfileSelect, SceneStageSelect}) {
    scenes.emplace_back(id, std::make_shared<lq::desktopapp::PlaceholderScene>(id));
  }
  scenes.emplace_back(SceneGameplay, makeGameplay(app));
  for (SceneID id : {SceneRogue, SceneCredits}) {
    scenes.emplace_back(id, std::make_shared<lq::desktopapp::PlaceholderScene>(id));
  }
  return scenes;
}

}  // namespace

int main(int argc, char** argv) { return lq::desktopapp::Main(argc, argv, gameScenes); }
