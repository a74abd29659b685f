#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

TEST(ModalFocusTest, EachConditionAloneTakesTheFocus) {
  const std::vector<std::function<void(Scene&)>> conditions = {
      [](Scene& s) { s.pause.open = true; },
      [](Scene& s) {
        s.coop.switchyardAvailable = true;
        s.coop.Switchyard.PanelOpen = true;
      },
      [](Scene& s) { s.uiAnim.pauseFadeAlpha = 0.0011; },
      [](Scene& s) { s.uiAnim.targetingSlide = 0.5; },
      [](Scene& s) { s.aria.overlayActive = true; },
      [](Scene& s) { s.uiAnim.showKeybindHelp = true; },
      [](Scene& s) { s.enemyIntro.active = true; },
      [](Scene& s) { s.escalation.picking = true; },
      [](Scene& s) { s.escalation.phoneInspect = true; },
      [](Scene& s) { s.crescendo.choiceUI = true; },
      [](Scene& s) { s.boss.entranceActive = true; },
      [](Scene& s) { s.boss.deathActive = true; },
      [](Scene& s) { s.mp.clientDisconnected = true; },
      [](Scene& s) { s.mp.disconnected = true; },
      [](Scene& s) { s.state = GameState::Victory; },
      [](Scene& s) { s.state = GameState::Defeat; },
      [](Scene& s) { s.endScreen.victoryDelayTimer = 0.5; },
      [](Scene& s) { s.endScreen.defeatDelayTimer = 0.5; },
  };
  auto idle = std::make_unique<Scene>();
  EXPECT_FALSE(idle->gameplayModalFocusOpen());
  for (std::size_t i = 0; i < conditions.size(); ++i) {
    auto s = std::make_unique<Scene>();
    conditions[i](*s);
    EXPECT_TRUE(s->gameplayModalFocusOpen()) << "condition " << i;
  }
}

TEST(ModalFocusTest, FadesAtTheThresholdLetGo) {
  auto s = std::make_unique<Scene>();
  s->uiAnim.pauseFadeAlpha = 0.001;
  s->uiAnim.targetingSlide = 0.001;
  EXPECT_FALSE(s->gameplayModalFocusOpen());
  s->state = GameState::Paused;  // a paused or briefing state alone is no panel
  EXPECT_FALSE(s->gameplayModalFocusOpen());
}

TEST(ModalFocusTest, ABarkAndAnUnavailableSwitchyardLeaveTheFocusFree) {
  auto s = std::make_unique<Scene>();
  s->aria.overlayActive = true;
  s->aria.compactBark = true;
  EXPECT_FALSE(s->gameplayModalFocusOpen());
  s = std::make_unique<Scene>();
  s->coop.Switchyard.PanelOpen = true;
  EXPECT_FALSE(s->gameplayModalFocusOpen());
}

}  // namespace
}  // namespace lq::gameplay
