// A stand-in screen for a scene the game does not have yet: it shows its
// name, so every scene switch can be seen and tested.
#pragma once

#include "internal/game/scene.h"

namespace lq::desktopapp {

class PlaceholderScene final : public game::Scene {
 public:
  explicit PlaceholderScene(game::SceneID id) : name_(game::SceneName(id)) {}
  void Draw(engine::Image* target) override;
  void OnEnter() override {}
  void OnExit() override {}
  base::Status Update() override { return {}; }

 private:
  std::string name_;
};

}  // namespace lq::desktopapp
