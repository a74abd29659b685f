// The layers of the gameplay frame that belong to parts of the game which
// are not built yet (the companion, co-op and versus matches, replays, the
// phone screens, the tower meta-mechanics, tutorials, the boss sequences,
// floating numbers, the pause and networking overlays). The frame calls each
// at its fixed place; the null form draws nothing, so the frame keeps its
// order as they arrive.
#pragma once

#include "engine/image.h"

namespace lq::gameplay {

struct Tower;

class FrameNeighbours {
 public:
  virtual ~FrameNeighbours() = default;
  // Terrain and towers.
  virtual void drawSwitchyardRouting(engine::Image*) {}
  virtual void drawRouteLightWaves(engine::Image*) {}
  virtual void drawTowerEffects(engine::Image*, const Tower&) {}
  virtual void drawTowerOverlays(engine::Image*, const Tower&) {}
  // Effects.
  virtual void drawARIAEffects(engine::Image*) {}
  virtual void drawRogueSellAuras(engine::Image*) {}
  virtual void drawRouteBreachForeground(engine::Image*) {}
  virtual void drawDamageNumbers(engine::Image*) {}
  // Overlays and panels.
  virtual void drawCoopPartnerPresence(engine::Image*) {}
  virtual void drawCoopPings(engine::Image*) {}
  virtual void drawCoopHUD(engine::Image*) {}
  virtual void drawSwitchyardHUD(engine::Image*) {}
  virtual void drawVersusHUD(engine::Image*) {}
  virtual void drawEscalationHUD(engine::Image*) {}
  virtual void drawRogueAscensionBadge(engine::Image*) {}
  virtual void drawHeroShowcaseChoice(engine::Image*) {}
  virtual void drawHeroShowcaseTutorialOffer(engine::Image*) {}
  virtual void drawCrescendoBreakFlare(engine::Image*) {}
  virtual void drawCrescendoChoiceUI(engine::Image*) {}
  virtual void drawSwitchyardDecision(engine::Image*) {}
  virtual void drawEnemyIntro(engine::Image*) {}
  virtual void drawTutorialHighlights(engine::Image*) {}
  virtual void drawBossEntrance(engine::Image*) {}
  virtual void drawBossDeathAnimation(engine::Image*) {}
  virtual void drawDisconnectOverlay(engine::Image*) {}
  virtual void drawReplayHUD(engine::Image*) {}
  virtual void drawProfilingOverlay(engine::Image*) {}
};

// The form that draws nothing.
FrameNeighbours& NullFrameNeighbours();

}  // namespace lq::gameplay
