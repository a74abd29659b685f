// load_level on the bridge side: the registered gameplay scene stages the
// level (whether or not it is current), then the application switches to
// it; the stage entry after the fade consumes what was staged.
#include "internal/game/mcp_bridge.h"

namespace lq::game {

base::Result<std::string> MCPBridge::LoadLevel(std::stop_token ctx, int64_t level, std::string_view mode, int64_t seed,
                                               int64_t currency, int64_t lives, int64_t startWave, int64_t difficulty,
                                               bool skipIntro, bool recordStats, bool startFrozen) {
  return runText(ctx, [=, this, mode = std::string(mode)]() -> base::Result<std::string> {
    auto scene = registeredGameplay();
    if (!scene) return std::unexpected(scene.error());
    auto staged = (*scene)->MCPPrepareLevel(level, mode, seed, currency, lives, startWave, difficulty, skipIntro,
                                            recordStats, startFrozen);
    if (staged) host_.RequestScene(SceneGameplay);
    return staged;
  });
}

}  // namespace lq::game
