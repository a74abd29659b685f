// The blockers an agent must get past, and their resolution through the same
// routines the player's input calls. Only the states this encounter has are
// ever open; a resolution aimed at one that is not open is refused with the
// sentence that says so, which is also what an agent gets today for the
// Crescendo, escalation picks, enemy introductions, synergy cards and the
// Reprise, which no encounter opens yet.
#include <fmt/format.h>

#include "base/quote.h"
#include "internal/game/scene.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

constexpr std::string_view kCinematicHint = "auto-resolves — advance with step_ticks";

}  // namespace

std::vector<mcpBlocker> Scene::mcpBlockers() const {
  std::vector<mcpBlocker> open;
  if (mcpOverlayBlocking()) {
    open.push_back({"aria_transmission", "transmission", true, {"continue"},
                    "press_continue also works; often needs two presses (reveal, then dismiss)"});
  }
  if (boss.entranceActive) open.push_back({"boss_entrance", "cinematic", true, {}, kCinematicHint});
  if (boss.deathActive) open.push_back({"boss_death", "cinematic", true, {}, kCinematicHint});
  if (state == GameState::Victory || state == GameState::Defeat) {
    open.push_back({"endscreen", "terminal", true, {"quit_to_menu"},
                    "match over — match_result in get_state has the summary; quit_to_menu or load_level to continue"});
  }
  if (pause.open) open.push_back({"pause_menu", "pause", true, {"resume"}, {}});
  return open;
}

bool Scene::mcpOverlayBlocking() const { return transmissionBlocksTick(); }

// The choice matters only to the escalation pick and the Crescendo.
base::Result<std::string> Scene::MCPResolveBlocker(std::string_view id, std::string_view /*choice*/) {
  if (auto guard = mcpNetworkGuard(); !guard) return std::unexpected(guard.error());
  if (id == "endscreen") {
    if (state != GameState::Victory && state != GameState::Defeat) return base::Fail("no endscreen is active");
    // A headless encounter has no application to switch scenes: saying it
    // left would send an agent on to a hub that never comes.
    if (sceneSetter == nullptr) return base::Fail("the endscreen cannot be left — this encounter has no scene switcher");
    sceneSetter->SetScene(game::SceneStageSelect);
    return std::string("left the endscreen to stage select");
  }
  if (id == "boss_death" || id == "boss_entrance" || id == "reprise_rewind") {
    return base::Failf("{} auto-resolves — advance the sim with step_ticks", id);
  }
  if (id == "pause_menu") {
    if (!pause.open) return base::Fail("the pause menu is not open");
    pause.open = false;
    const base::Result<std::string> resumed = MCPSetPaused(false);
    if (!resumed) return fmt::format("pause menu closed (sim still paused: {})", resumed.error().Message());
    return std::string("pause menu closed and sim resumed");
  }
  if (id == "enemy_intro") return base::Fail("no enemy intro is active");
  if (id == "synergy_badge") return base::Fail("no synergy discovery card is active");
  if (id == "reprise_prompt") return base::Fail("the Reprise intro prompt is not active");
  if (id == "escalation_pick") return base::Fail("no escalation pick is active");
  if (id == "crescendo_choice") return base::Fail("no crescendo choice is active");
  if (id == "aria_transmission") return MCPPressContinue();
  return base::Failf("unknown blocker id {} — get_state's blockers list has the active ids", base::Quote(id));
}

}  // namespace lq::gameplay
