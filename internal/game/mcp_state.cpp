// get_state and get_ui on the bridge side: the gameplay scene answers for
// itself; every other scene gets a short document that tells the agent where
// it is and how to drive it.
#include <fmt/format.h>

#include "base/quote.h"
#include "internal/game/mcp_bridge.h"
#include "internal/game/mcp_ui_state.h"

namespace lq::game {

base::Result<std::string> MCPBridge::StateJSON(std::stop_token ctx, bool includeEnemies, int64_t maxEnemies) {
  return runText(ctx, [this, includeEnemies, maxEnemies]() -> base::Result<std::string> {
    bool transitioning = host_.SceneTransitioning();
    SceneID current = host_.CurrentSceneID();
    if (current != SceneGameplay) {
      std::string doc = fmt::format(
          "{{\"scene\":{},\"transitioning\":{},\"note\":\"gameplay state is available once a level is loaded "
          "(load_level / exec_console); menus are driven with click/press_key + screenshots\"}}",
          base::Quote(SceneName(current)), transitioning);
      if (auto* hub = dynamic_cast<mcpHubReporter*>(host_.RegisteredScene(current))) {
        doc.pop_back();
        doc += ",\"hub\":";
        doc += hub->MCPHubJSON();
        doc += '}';
      }
      return doc;
    }
    Scene* scene = host_.RegisteredScene(SceneGameplay);
    if (scene == nullptr) return std::string(R"({"scene":"gameplay","error":"gameplay scene not registered"})");
    auto* surface = dynamic_cast<mcpGameplayScene*>(scene);
    if (surface == nullptr) {
      return std::string(R"({"scene":"gameplay","error":"gameplay scene does not implement the MCP host surface"})");
    }
    return surface->MCPStateJSON(includeEnemies, maxEnemies);
  });
}

base::Result<std::string> MCPBridge::UIState(std::stop_token ctx) {
  return runText(ctx, [this]() -> base::Result<std::string> {
    SceneID current = host_.CurrentSceneID();
    MCPUIState state;
    if (auto* provider = dynamic_cast<mcpUIProvider*>(host_.RegisteredScene(current))) {
      state = provider->MCPUIState();
      if (state.scene.empty()) state.scene = SceneName(current);
    } else {
      state.scene = SceneName(current);
      state.hint = current == SceneGameplay
                       ? "gameplay: use get_state for structured state and the action tools for input"
                       : "scene exposes no UI items yet; drive with screenshot + click/press_key";
    }
    state.transitioning = host_.SceneTransitioning();
    return MCPUIStateJSON(state);
  });
}

}  // namespace lq::game
