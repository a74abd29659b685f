// Whether a screen of the encounter owns the player's input right now:
// menus, briefings, cards, choices, cinematics and the end of the match. The
// frame, the co-op presence and the banners ask this one question instead of
// testing each state themselves.
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {

namespace {

// A fade still holds the focus until it falls to this value.
constexpr double kFadeFocusThreshold = 0.001;

}  // namespace

bool Scene::gameplayModalFocusOpen() const {
  if (pause.open) return true;
  if (coop.switchyardAvailable && coop.Switchyard.PanelOpen) return true;
  if (uiAnim.pauseFadeAlpha > kFadeFocusThreshold) return true;
  if (uiAnim.targetingSlide > kFadeFocusThreshold) return true;
  // A bark in the corner leaves the battlefield to the player.
  if (aria.overlayActive && !aria.compactBark) return true;
  if (uiAnim.showKeybindHelp) return true;
  if (enemyIntro.active) return true;
  if (escalation.picking || escalation.phoneInspect) return true;
  if (crescendo.choiceUI) return true;
  if (boss.entranceActive || boss.deathActive) return true;
  if (mp.clientDisconnected || mp.disconnected) return true;
  if (state == GameState::Victory || state == GameState::Defeat) return true;
  return endScreen.victoryDelayTimer > 0 || endScreen.defeatDelayTimer > 0;
}

}  // namespace lq::gameplay
