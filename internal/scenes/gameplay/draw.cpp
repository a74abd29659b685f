// One frame of an encounter, in its fixed order of layers: terrain, towers,
// ground effects, shots, enemies, bosses and their marks, then the overlays,
// the HUD and every panel above it. Each layer empties and fills the shared
// batches it uses, so the frame allocates nothing; what moves is drawn
// between its last two ticks.
#include <chrono>
#include <cmath>
#include <tuple>

#include "internal/game/layout.h"
#include "internal/game/safe_area.h"
#include "internal/game/screen.h"
#include "internal/input/gamepad.h"
#include "internal/render/shapes/draw_counters.h"
#include "internal/render/shapes/shapes.h"
#include "internal/scenes/gameplay/draw_support.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

using clock = std::chrono::steady_clock;

double secondsSince(clock::time_point t) { return std::chrono::duration<double>(clock::now() - t).count(); }

// Takes the time of a phase while profiling is on.
struct phaseTimer {
  bool on;
  clock::time_point mark = clock::now();
  void take(double& into) {
    if (!on) return;
    const clock::time_point now = clock::now();
    into = std::chrono::duration<double>(now - mark).count();
    mark = now;
  }
};

constexpr shapes::Color kVictoryColor{0, 255, 100, 255};
constexpr shapes::Color kDefeatColor{255, 50, 50, 255};

}  // namespace

void Scene::Draw(engine::Image* target) {
  if (entryRefused) return;  // no encounter to show
  if (!drawsFrames) {
    drawsFrames = true;
    ensurePathCache();
    ensureGameplayBatches();
    prepareFrameResources();
  }
  drawProductionFrame(target);
}

// The engine's buffers and the route cache, sized for the encounter's plan.
void Scene::prepareFrameResources() {
  prepareRenderCapacity(capacityPlan);
  prepareRouteRendering(capacityPlan);
}

void Scene::drawProductionFrame(engine::Image* target) {
  const clock::time_point frameStart = clock::now();
  frameInterpAlpha = computeInterpAlpha();
  shapes::ResetDrawCounters();
  ++perf.frameCount;
  geom::Vec2 cursor;
  std::tie(cursor.X, cursor.Y) = cursorPosRef();
  if (gamepad != nullptr && gamepad->Connected && gamepad->CursorActive) cursor = {gamepad->CursorX, gamepad->CursorY};
  pickHoveredTower(cursor, gameplayModalFocusOpen());
  spriteBatch->Reset();
  spriteBatch->SetTarget(target);
  briefing.portraitRequested = comms.portraitRequested = false;
  phaseTimer phase{perf.showProfiling};

  drawBattlefieldDepth(target);
  drawGrid(target);
  if (state == GameState::Briefing) return drawBriefingScreen(target);
  phase.take(perf.timeDrawTerrain);

  drawHazards(target);
  drawPath(target);
  neighbours->drawSwitchyardRouting(target);
  neighbours->drawRouteLightWaves(target);
  drawCore(target);
  drawDragBox(target);
  const bool placing = drawPlacementPreview(target, cursor);
  drawTowerEffectsPass(target);
  drawSynergyLinks(target);
  if (placing) drawPlacementSynergyPreview(target, cursor);
  drawTowerSpritePass(target);
  phase.take(perf.timeDrawTowers);

  drawTowerOverlaysPass(target);
  drawSelectionRings(target);
  drawPoisonClouds(target);
  neighbours->drawARIAEffects(target);
  neighbours->drawRogueSellAuras(target);
  drawImpactEffects(target);
  outlineBatch->Reset();
  drawSplashRings(target);
  outlineBatch->Draw(target);
  drawEnemyAuras(target);
  drawProjectiles(target);
  drawParticles(target);
  explosions.Draw(target);
  drawProjectileOrbs(target);
  phase.take(perf.timeDrawProj);

  drawEnemyBodies(target);
  phase.take(perf.timeDrawEnemies);

  drawOvertureOrbitals(target);
  drawChainArcs(target);
  drawBossPass(target);
  phase.take(perf.timeDrawEffects);

  neighbours->drawDamageNumbers(target);
  drawWaveFlash(target);
  drawLowLivesFrame(target);
  drawBeatBonusEdges(target);
  neighbours->drawCoopPartnerPresence(target);
  neighbours->drawCoopPings(target);
  drawUI(target);
  neighbours->drawCoopHUD(target);
  neighbours->drawSwitchyardHUD(target);
  neighbours->drawVersusHUD(target);
  if (gameMode == GameMode::Escalation) neighbours->drawEscalationHUD(target);
  if (gameMode == GameMode::Rogue) neighbours->drawRogueAscensionBadge(target);
  drawSynergyDiscoveryBadge(target);
  neighbours->drawHeroShowcaseChoice(target);
  neighbours->drawHeroShowcaseTutorialOffer(target);
  drawEndScreenVerdict(target);
  if (!mcpCleanCapture) drawAriaOverlay(target);
  neighbours->drawCrescendoBreakFlare(target);
  neighbours->drawCrescendoChoiceUI(target);
  neighbours->drawSwitchyardDecision(target);
  neighbours->drawEnemyIntro(target);
  neighbours->drawTutorialHighlights(target);
  if (boss.entranceActive) neighbours->drawBossEntrance(target);
  if (boss.deathActive) neighbours->drawBossDeathAnimation(target);
  phase.take(perf.timeDrawUI);
  perf.timeDraw = secondsSince(frameStart);

  if (replayMode) neighbours->drawReplayHUD(target);
  if (perf.showProfiling) neighbours->drawProfilingOverlay(target);
}

// The first tower in list order whose body holds the pointer (strictly
// inside its size); none while a modal has the focus.
void Scene::pickHoveredTower(geom::Vec2 cursor, bool modalOpen) {
  hoveredTower = nullptr;
  if (modalOpen) return;
  for (Tower* t : combat.towers) {
    if (t->Def == nullptr) continue;
    if (t->Pos.DistanceSq(cursor) < t->Def->Size * t->Def->Size) {
      hoveredTower = t;
      return;
    }
  }
}

void Scene::drawDragBox(engine::Image* target) {
  if (!sel.isDragging) return;
  const double x = std::min(sel.dragStart.X, sel.dragCurrent.X), y = std::min(sel.dragStart.Y, sel.dragCurrent.Y);
  const double w = std::abs(sel.dragCurrent.X - sel.dragStart.X), h = std::abs(sel.dragCurrent.Y - sel.dragStart.Y);
  shapes::DrawRect(target, x, y, w, h, {0, 255, 255, 40});
  shapes::DrawRectOutline(target, x, y, w, h, 1.0, {0, 255, 255, 255});
}

void Scene::drawWaveFlash(engine::Image* target) {
  if (waveFlashTimer <= 0) return;
  shapes::DrawRect(target, static_cast<double>(game::GameAreaX), static_cast<double>(game::GameAreaY),
                   static_cast<double>(game::GameAreaW), static_cast<double>(game::GameAreaH),
                   {100, 255, 255, toByte(static_cast<std::int64_t>(40 * waveFlashTimer / 0.3))});
}

// The battlefield's edge pulses red as the last lives go, faster the fewer
// are left.
void Scene::drawLowLivesFrame(engine::Image* target) {
  if (lives < 1 || lives > 3 || state != GameState::Playing) return;
  const double k = static_cast<double>(4 - lives);
  const double pulse = 0.5 + 0.5 * std::sin((3 + 2 * k) * time);
  const double intensity = 0.33 * k;
  const double x = static_cast<double>(game::GameAreaX), y = static_cast<double>(game::GameAreaY);
  const double w = static_cast<double>(game::GameAreaW);
  double bottom = std::min(y + static_cast<double>(game::GameAreaH),
                           static_cast<double>(game::RefHeight - game::FooterHeight));
  if (game::SafeInsetBottom > 0) bottom = std::min(bottom, static_cast<double>(game::RefHeight - game::SafeInsetBottom));
  const double h = std::max(0.0, bottom - y);
  shapes::DrawRectOutline(target, x, y, w, h, 2 + 3 * intensity,
                          {255, 0, 0, toByte(static_cast<std::int64_t>(60 * pulse * intensity))});
  if (lives == 1 && w > 8 && h > 8) {
    shapes::DrawRectOutline(target, x + 4, y + 4, w - 8, h - 8, 1.0,
                            {255, 0, 0, toByte(static_cast<std::int64_t>(30 * pulse))});
  }
}

void Scene::drawBeatBonusEdges(engine::Image* target) {
  const double window = musicReactive.BeatBonusWindow;
  if (window <= 0) return;
  const shapes::Color c{100, 200, 255, toByte(static_cast<std::int64_t>(25 * window / 0.15))};
  const double l = static_cast<double>(game::GameAreaX), t = static_cast<double>(game::GameAreaY);
  const double r = l + static_cast<double>(game::GameAreaW), b = t + static_cast<double>(game::GameAreaH);
  shapes::DrawLine(target, l, t, r, t, 3, c);
  shapes::DrawLine(target, l, b, r, b, 3, c);
  shapes::DrawLine(target, l, t, l, b, 3, c);
  shapes::DrawLine(target, r, t, r, b, 3, c);
}

// The verdict over the battlefield: the result transition while its delay
// runs, then the end report easing in over the last two seconds.
void Scene::drawEndScreenVerdict(engine::Image* target) {
  const bool victory = state == GameState::Victory || endScreen.victoryDelayTimer > 0;
  const bool defeat = !victory && (state == GameState::Defeat || endScreen.defeatDelayTimer > 0);
  if (!victory && !defeat) return;
  const double timer = victory ? endScreen.victoryDelayTimer : endScreen.defeatDelayTimer;
  double progress = 1;
  if (timer > 0) {
    drawLocalResultTransitionEffects(target, timer, defeat);
    const double x = 1 - 0.5 * timer;
    progress = timer > 2 ? 0 : 1 - (1 - x) * (1 - x) * (1 - x);
  }
  if (progress > 0) {
    drawEndScreen(target, victory ? "VICTORY" : "DEFEAT", victory ? kVictoryColor : kDefeatColor, progress);
  }
}

// Until a result is decided by a versus match, the timer that runs chooses
// the effect: the level-end sweep, then black; the calm wash instead in
// photosensitive mode.
void Scene::drawLocalResultTransitionEffects(engine::Image* target, double remaining, bool defeatPath) {
  const bool victory = !defeatPath;
  if (photosensitive()) return drawLevelEndEffectsAccessible(target, kEndDelaySeconds - remaining, victory);
  drawLevelEndEffects(target, remaining, victory);
}

void Scene::drawLevelEndEffects(engine::Image* target, double remaining, bool) {
  if (remaining > 2) return;
  shapes::DrawRect(target, 0, 0, static_cast<double>(game::RefWidth), static_cast<double>(game::RefHeight),
                   {0, 0, 0, 255});
}

}  // namespace lq::gameplay
