// The breather between waves: the wave's income and time bonus are paid, the
// countdown to the next wave is re-armed and the clear is announced.
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {

namespace {
constexpr double kBreatherSeconds = 5.0;
constexpr double kEndlessBreatherSeconds = 4.0;
constexpr double kWaveFlashSeconds = 0.3;
}  // namespace

void Scene::onWaveCleared() {
  const std::int64_t n = waveMgr.number;
  if (scoreSkill.waveBonusActive) {
    const double remaining = std::max(0.0, scoreSkill.waveTargetTime - scoreSkill.waveElapsed);
    const auto points = static_cast<std::int64_t>(remaining * 6.0);
    if (points > 0) {
      score += static_cast<std::int64_t>(std::max(scoreSkill.mult, 1.0) * static_cast<double>(points));
    }
  }
  scoreSkill.waveBonus = 0;
  scoreSkill.waveBonusActive = false;

  const double breather = gameMode == GameMode::Endless || gameMode == GameMode::Daily
                              ? kEndlessBreatherSeconds
                              : kBreatherSeconds;
  waveMgr.cooldown = waveMgr.cooldownMax = breather;
  waveFlashTimer = kWaveFlashSeconds;
  // No later wave start pays the last wave's synergy XP.
  if (!unboundedWaveSupply() && n >= static_cast<std::int64_t>(waves.size())) awardSynergyXP();

  // Versus pays its own clear rewards through the match rules.
  if (gameMode != GameMode::Versus) {
    const std::int64_t base = 2 * n + 5;
    const auto income = static_cast<std::int64_t>(static_cast<double>(base) * starCurrencyMult);
    currency += income;
    currentWaveIncome += income;
  }
  lastWaveIncome = currentWaveIncome;
  currentWaveIncome = 0;
  offerEscalationAfterClear();
}

}  // namespace lq::gameplay
