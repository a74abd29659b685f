#include "internal/scenes/gameplay/score_bonuses.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "internal/data/towers.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {

std::string scoreMultLabel(std::int64_t v) {
  std::string text = fmt::format("\u00d7{}", v / 100);
  const std::int64_t r = v % 100;
  if (r != 0) {
    text += fmt::format(".{}", r / 10);
    if (r % 10 != 0) text += fmt::format("{}", r % 10);
  }
  return text;
}

void Scene::resetScoreSkill() {
  auto types = std::move(scoreSkill.towerTypes);
  types.clear();
  types.reserve(data::TowerTable().size());
  for (const auto& [id, def] : data::TowerTable()) types[id] = false;
  scoreSkill = {};
  scoreSkill.towerTypes = std::move(types);
  coreHealthBarsRevealed = false;
}

void Scene::onScoreSkillWaveStart(const data::WaveDef& wave) {
  ++scoreSkill.wavesTotal;
  if (waveMgr.cooldown > 0) {
    ++scoreSkill.wavesEarly;
    scoreSkill.mult = std::min(scoreSkill.mult * 1.1, kScoreMultCap);
    score += static_cast<std::int64_t>(std::max(scoreSkill.mult, 1.0) * 80);
  }
  double lastSpawn = 0;
  for (const data::WaveSpawn& s : wave.Spawns) {
    const double at = static_cast<double>(std::max<std::int64_t>(s.Count, 1) - 1) * s.Delay + s.StartAt;
    lastSpawn = std::max(lastSpawn, at);
  }
  scoreSkill.waveElapsed = 0;
  scoreSkill.waveTargetTime = lastSpawn + 12.0;
  scoreSkill.waveBonus = static_cast<std::int64_t>((lastSpawn + 12.0) * 6.0);
  scoreSkill.waveBonusActive = true;
}

void Scene::applyEndLevelBonuses() {
  const std::int64_t s = score;
  scoreSkill.endBreakdown.clear();
  if (s <= 0) return;
  auto grant = [&](double fraction, std::string_view label) {
    const auto amount = static_cast<std::int64_t>(static_cast<double>(s) * fraction);
    if (amount <= 0) return;
    score += amount;
    scoreSkill.endBreakdown.push_back({std::string(label), amount});
  };
  if (!scoreSkill.livesLost) grant(0.25, "No lives lost");
  if (!scoreSkill.paused) grant(0.1, "No pauses");
  if (scoreSkill.wavesTotal > 0 && static_cast<double>(scoreSkill.wavesEarly) /
                                           static_cast<double>(scoreSkill.wavesTotal) >= 0.85) {
    grant(0.2, scoreSkill.wavesEarly == scoreSkill.wavesTotal ? "Every wave rushed" : "Aggressive pacing");
  }
  const auto used = std::count_if(scoreSkill.towerTypes.begin(), scoreSkill.towerTypes.end(),
                                  [](const auto& entry) { return entry.second; });
  if (used >= 6) grant(0.1, "Tower variety");
}

const std::string& Scene::scoreSkillMultText() {
  static const std::string empty;
  if (scoreSkill.mult <= 1.0001) return empty;
  const auto v = static_cast<std::int64_t>(std::round(scoreSkill.mult * 100));
  if (v != scoreSkill.multTextValue) {
    scoreSkill.multText = scoreMultLabel(v);
    scoreSkill.multTextValue = v;
  }
  return scoreSkill.multText;
}

}  // namespace lq::gameplay
