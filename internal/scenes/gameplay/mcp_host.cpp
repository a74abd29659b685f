// The encounter's controls for the developer automation: the next wave, the
// game speed, the game-state pause, the continue press, and the companion's
// and the Reprise's actions. Each refuses a networked match, checks in a fixed
// order with a sentence per refusal, and otherwise acts through the routine
// the player's own input uses.
#include <fmt/format.h>

#include "base/quote.h"
#include "base/strings.h"
#include "internal/data/narrative.h"
#include "internal/scenes/gameplay/mcp_names.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

bool playingState(GameState s) { return s == GameState::Playing || s == GameState::WaveComplete; }

}  // namespace

base::Result<std::string> Scene::MCPStartWave() {
  if (auto guard = mcpNetworkGuard(); !guard) return std::unexpected(guard.error());
  if (!playingState(state)) return base::Failf("cannot start a wave in state {}", base::Quote(mcpStateName(state)));
  const bool tutorialAllowsSend = tutorialStep == 11 || tutorialStep > 13;
  if (gameMode == GameMode::HeroShowcase || (gameMode == GameMode::Tutorial && !tutorialAllowsSend)) {
    return base::Fail("tutorial is currently blocking early wave sends");
  }
  if (!canSpawnNextWave()) return base::Fail("wave slots full — let an active wave finish first");
  const std::int64_t bonus = callNextWave();
  sendAction({.Type = ActionType::StartWave});
  std::string reply = fmt::format("wave {}/{} started", waveMgr.number, waves.size());
  if (bonus > 0) reply += fmt::format(" (early-send bonus +{} credits)", bonus);
  return reply;
}

base::Result<std::string> Scene::MCPSetGameSpeed(std::int64_t index) {
  if (auto guard = mcpNetworkGuard(); !guard) return std::unexpected(guard.error());
  const std::int64_t top = maxAllowedGameSpeedIndex();
  if (index < 0 || index > top) {
    return base::Failf("speed index must be 0-{} (0.5x-{:.0f}x)", top, kGameSpeeds[static_cast<std::size_t>(top)]);
  }
  if (!setGameSpeedIndex(index)) return base::Failf("speed index {} is unavailable in the current session", index);
  sendAction({.Type = ActionType::GameSpeed, .SpeedIndex = index});
  return fmt::format("game speed set to {:.1f}x (index {})", gameSpeed, index);
}

base::Result<std::string> Scene::MCPSetPaused(bool paused) {
  if (auto guard = mcpNetworkGuard(); !guard) return std::unexpected(guard.error());
  if (paused) {
    if (state == GameState::Paused) return std::string("already paused (game state)");
    if (!playingState(state)) return base::Failf("cannot pause in state {}", base::Quote(mcpStateName(state)));
    prePauseState = state;
    state = GameState::Paused;
    sendAction({.Type = ActionType::Pause});
    return std::string("paused (game state) — unpause with set_paused(false)");
  }
  if (playingState(state)) return fmt::format("already resumed in {}", base::Quote(mcpStateName(state)));
  if (state != GameState::Paused) return base::Failf("not paused (state {})", base::Quote(mcpStateName(state)));
  state = prePauseState;
  sendAction({.Type = ActionType::ResumeReady});
  return fmt::format("resumed to {}", base::Quote(mcpStateName(state)));
}

base::Result<std::string> Scene::MCPPressContinue() {
  if (auto guard = mcpNetworkGuard(); !guard) return std::unexpected(guard.error());
  mcpPressContinue = true;
  if (mcpOverlayBlocking()) {
    return fmt::format(
        "continue pressed — blocking transmission {} will advance on the next tick (step ~30 ticks, then check "
        "overlay_blocking; press again if still shown)",
        base::Quote(comms.id));
  }
  return std::string(
      "continue pressed — no blocking transmission right now; the press is consumed on the next tick either way");
}

// The companion's abilities are not equipped in any encounter yet: every slot
// is empty and nothing waits for a targeting click.
base::Result<std::string> Scene::MCPActivateARIA(std::int64_t slot) {
  if (auto guard = mcpNetworkGuard(); !guard) return std::unexpected(guard.error());
  if (slot < 0 || slot > 3) return base::Failf("slot must be 0-3, got {}", slot);
  return base::Failf("ZAVO slot {} is empty", slot);
}

base::Result<std::string> Scene::MCPAriaTarget(double /*x*/, double /*y*/) {
  if (auto guard = mcpNetworkGuard(); !guard) return std::unexpected(guard.error());
  return base::Fail("no ZAVO ability is awaiting a target — call activate_aria first");
}

// No encounter carries a Reprise state yet.
base::Result<std::string> Scene::MCPActivateReprise() {
  if (auto guard = mcpNetworkGuard(); !guard) return std::unexpected(guard.error());
  return base::Fail("Reprise is not available in this mode");
}

// The authored transmission is looked up as the player's screens would find
// it and shown fully revealed at once, also while the simulation is paused
// or frozen; closing it runs none of the story's follow-ups.
base::Result<std::string> Scene::MCPShowTransmission(std::string_view id, std::string_view textOverride) {
  if (auto guard = mcpNetworkGuard(); !guard) return std::unexpected(guard.error());
  const std::string_view trimmed = base::TrimSpace(id);
  const data::Transmission* found = data::GetRepriseTransmission(trimmed);
  if (found == nullptr) found = data::GetOverlayTransmission(trimmed);
  if (found == nullptr) return base::Failf("unknown ZAVO/Reprise transmission {}", base::Quote(trimmed));
  const std::string_view body = base::TrimSpace(textOverride);
  queueAriaOverlay(found->ID, body.empty() ? found->Text : body, found->Emotion);
  comms.captureOnly = true;
  comms.timer = 0.12;
  comms.wordIdx = std::ssize(comms.words);
  return fmt::format("transmission {} staged and fully revealed ({} words)", base::Quote(found->ID),
                     comms.words.size());
}

}  // namespace lq::gameplay
