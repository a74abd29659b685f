// The program's services as the scenes see them: the application object as
// the scene switch of every front scene and of the encounter (and as the
// keeper of the encounter's draw scratch and its notices), and the save
// manager's settings as the title's view.
#pragma once

#include "internal/game/game.h"
#include "internal/save/manager.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/scenes/mainmenu/mainmenu.h"
#include "internal/scenes/profileselect/profileselect.h"
#include "internal/scenes/stageselect/stageselect.h"

namespace lq::desktop {

class sceneSwitch final : public mainmenu::SceneSetter,
                          public profileselect::SceneSetter,
                          public stageselect::SceneSetter,
                          public gameplay::SceneSetter,
                          public gameplay::NoticeBoard,
                          public gameplay::GameplayDrawScratchPreparer {
 public:
  explicit sceneSwitch(game::Game& app) : app_(app) {}
  void SetScene(game::SceneID id) override { app_.SetScene(id); }
  void PostNotice(std::string_view title, std::string_view message) override { app_.Toasts.Push(title, message, {}); }
  // The encounter's frame target is reserved for its largest batches.
  void PrepareGameplayDrawScratch(std::int64_t vertices, std::int64_t uniformWords) override {
    app_.PrepareGameplayDrawScratch(vertices, uniformWords);
  }

 private:
  game::Game& app_;
};

// The encounter's launch setters as the front scenes reach them.
class gameplayLauncher final : public profileselect::GameplayStarter, public stageselect::LevelSetter {
 public:
  explicit gameplayLauncher(gameplay::Scene& scene) : scene_(scene) {}
  void SetLevel(int64_t level) override { scene_.SetLevel(level); }
  void SetMode(int64_t mode) override { scene_.SetMode(mode); }
  void SetDifficulty(int64_t tier) override { scene_.SetDifficulty(tier); }

 private:
  gameplay::Scene& scene_;
};

class settingsView final : public mainmenu::SaveManager, public mainmenu::PhotosensitiveReader {
 public:
  explicit settingsView(save::Manager& manager) : manager_(manager) {}
  int32_t GetUIScale() override { return static_cast<int32_t>(manager_.Settings().GetUIScale()); }
  bool IsHighContrastTextEnabled() override { return manager_.Settings().IsHighContrastTextEnabled(); }
  bool IsPerfLoggingEnabled() override { return manager_.Settings().IsPerfLoggingEnabled(); }
  bool IsPhotosensitiveMode() override { return manager_.Settings().IsPhotosensitiveMode(); }

 private:
  save::Manager& manager_;
};

}  // namespace lq::desktop
