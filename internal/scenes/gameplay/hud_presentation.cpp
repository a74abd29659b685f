// The HUD's motion between frames: credits and lives ease towards their
// true values and flash when they change, the enemy card slides, and the
// income rate rolls over its five one-second buckets.
#include <algorithm>
#include "base/detmath.h"

#include "internal/scenes/gameplay/package_tables.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {

namespace {

double slideTowards(double v, bool up, double dt, double upSeconds, double downSeconds) {
  return up ? std::min(1.0, v + dt / upSeconds) : std::max(0.0, v - dt / downSeconds);
}

}  // namespace

void Scene::enterCombatHUD() {
  snapHUDDisplayValues();
  prepareTowerSidebarTexts();
  prepareWavePreview();
  tc.threatDetailRows.clear();
  tc.threatDetailRows.reserve(supportAlertEnemyIDs.size());
  tc.threatDetailBodyW = -1;
  waveMgr.autoSendBtnW = 0;
}

void Scene::snapHUDDisplayValues() {
  uiAnim.displayedCurrency = static_cast<double>(currency);
  uiAnim.displayedLives = static_cast<double>(lives);
  uiAnim.lastCurrency = currency;
  uiAnim.lastLives = lives;
  incomeRate = {};
  incomeRate.lastCurr = currency;
}

void Scene::advanceHUDPresentation(double dt) {
  if (!(dt > 0)) return;
  uiAnim.enemyInfoSlide = slideTowards(uiAnim.enemyInfoSlide, sel.selectedEnemy != nullptr, dt, 0.2, 0.15);
  if (uiAnim.enemyInfoSlide < 0.001) sel.selectedEnemy = nullptr;
  if (currency != uiAnim.lastCurrency) {
    uiAnim.currencyFlashTimer = 0.4;
    uiAnim.lastCurrency = currency;
  }
  if (lives != uiAnim.lastLives) {
    uiAnim.livesFlashTimer = 0.4;
    uiAnim.lastLives = lives;
  }
  uiAnim.currencyFlashTimer = std::max(0.0, uiAnim.currencyFlashTimer - dt);
  uiAnim.livesFlashTimer = std::max(0.0, uiAnim.livesFlashTimer - dt);
  // 99.9 % of a change shows after 0.3 s, never overshooting.
  double k = 1 - base::detmath::Pow(0.001, dt / 0.3);
  uiAnim.displayedCurrency += (static_cast<double>(currency) - uiAnim.displayedCurrency) * k;
  uiAnim.displayedLives += (static_cast<double>(lives) - uiAnim.displayedLives) * k;

  incomeRate.timer += dt;
  if (incomeRate.timer >= 1) {
    incomeRate.timer -= 1;
    incomeRate.buckets[incomeRate.current] = currency - incomeRate.lastCurr;
    incomeRate.lastCurr = currency;
    incomeRate.current = (incomeRate.current + 1) % 5;
    std::int64_t sum = 0;
    for (std::int64_t b : incomeRate.buckets) sum += b;
    incomeRate.ratePerSec = sum / 5;
  }
}

}  // namespace lq::gameplay
