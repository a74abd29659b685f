#include "internal/game/scene.h"

#include <fmt/format.h>

namespace lq::game {

std::string SceneName(SceneID id) {
  switch (id) {
    case SceneMainMenu: return "main_menu";
    case SceneProfileSelect: return "profile_select";
    case SceneStageSelect: return "stage_select";
    case SceneGameplay: return "gameplay";
    case ScenePause: return "pause";
    case SceneGameOver: return "game_over";
    case SceneVictory: return "victory";
    case SceneCredits: return "credits";
    case SceneMapEditor: return "map_editor";
    case SceneRogue: return "rogue";
    default: return fmt::format("scene_{}", id);
  }
}

void sceneProviders::fill(Scene* scene) {
  cursor = dynamic_cast<CursorSelectableProvider*>(scene);
  emissive = dynamic_cast<EmissiveDrawer*>(scene);
  shake = dynamic_cast<ScreenShakeProvider*>(scene);
  overlay = dynamic_cast<OverlayDrawer*>(scene);
  layout = dynamic_cast<LayoutChangeHandler*>(scene);
  renderTargets = dynamic_cast<RenderTargetMetricsProvider*>(scene);
  ready = true;
}

}  // namespace lq::game
