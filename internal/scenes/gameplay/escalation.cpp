// Offering, taking, purging and folding escalation cards. Offers draw from
// the encounter's simulation source, so a seed replays the same offers.
#include "internal/scenes/gameplay/escalation.h"

#include <algorithm>

#include "internal/game/layout.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/ui/text_measure.h"
#include "internal/ui/tron_text.h"

namespace lq::gameplay {
namespace {

constexpr double kMinCardW = 220, kMaxCardW = 320, kCardPadding = 28;
constexpr double kCardsBelowAreaTop = 60;

}  // namespace

escalationCards escalationCardLayoutFor(const escalationState& s, const escalationTextWidths& widths,
                                        double screenW, double areaTop) {
  escalationCards c;
  double w = 0;
  for (const data::EscalationModifier* m : s.choices) {
    if (m == nullptr) continue;
    w = std::max(w, std::max(widths.name(m->Name), widths.description(m->Description)) + kCardPadding);
  }
  c.W = std::clamp(w, kMinCardW, kMaxCardW);
  c.count = s.purgeShown() ? 4 : 3;
  const double total = static_cast<double>(c.count) * c.W + static_cast<double>(c.count - 1) * c.gap;
  c.startX = (screenW - total) * 0.5;
  c.startY = areaTop + kCardsBelowAreaTop;
  return c;
}

escalationTextWidths escalationTextMeasures() {
  return {
      .name = [](std::string_view t) { return ui::MeasureTronText(t, 13); },
      .description = [](std::string_view t) { return ui::MeasureText(t, 12).first; },
  };
}

escalationCards Scene::escalationCardLayout() const {
  return escalationCardLayoutFor(escalation, escalationMeasures, static_cast<double>(game::RefWidth),
                                 static_cast<double>(game::GameAreaY));
}

bool Scene::generateEscalationChoices() {
  std::vector<const data::EscalationModifier*>& left = escalationCandidates;
  left.clear();
  for (const data::EscalationModifier& m : data::EscalationPool()) {
    const bool picked = std::any_of(escalation.active.begin(), escalation.active.end(),
                                    [&](const data::EscalationModifier* a) { return a->ID == m.ID; });
    if (!picked) left.push_back(&m);
  }
  escalation.choices.fill(nullptr);
  if (left.empty()) return false;
  simRNG.Shuffle(static_cast<std::int64_t>(left.size()), [&](std::int64_t i, std::int64_t j) {
    std::swap(left[static_cast<std::size_t>(i)], left[static_cast<std::size_t>(j)]);
  });
  for (std::size_t k = 0; k < escalation.choices.size() && k < left.size(); ++k) escalation.choices[k] = left[k];
  return true;
}

void Scene::applyEscalationModifier(std::int64_t index) {
  if (index < 0 || index > 2) return;
  const data::EscalationModifier* m = escalation.choices[static_cast<std::size_t>(index)];
  if (m == nullptr) return;
  escalation.active.push_back(m);
  if (m->BonusLives > 0) lives += m->BonusLives;
  recalcEscalationMods();
  escalation.picking = false;
  escalation.pickedForWave = waveMgr.number;
}

void Scene::purgeEscalationModifier(std::int64_t index) {
  if (index < 0 || index >= static_cast<std::int64_t>(escalation.active.size())) return;
  escalation.active.erase(escalation.active.begin() + index);
  recalcEscalationMods();
  escalation.picking = false;
  escalation.pickedForWave = waveMgr.number;
}

void Scene::recalcEscalationMods() {
  dailyMods = data::NeutralModifier();
  std::int64_t weights = 0;
  for (const data::EscalationModifier* m : escalation.active) {
    m->Apply(dailyMods);
    weights += m->Weight;
  }
  combat.world.dailyMods = dailyMods;
  escalation.multiplier = static_cast<double>(weights);
  escalation.score = score;
}

void Scene::offerEscalationAfterClear() {
  if (gameMode != GameMode::Escalation || !generateEscalationChoices()) return;
  escalation.picking = true;
  escalation.showPurge = waveMgr.number % 5 == 0;
}

bool Scene::escalationLetsWaveStart() {
  if (gameMode != GameMode::Escalation || waveMgr.number == 0 || escalation.picking ||
      escalation.pickedForWave == waveMgr.number) {
    return true;
  }
  if (!generateEscalationChoices()) {
    escalation.pickedForWave = waveMgr.number;
    return true;
  }
  escalation.picking = true;
  escalation.showPurge = (waveMgr.number + 1) % 5 == 0;
  return false;
}

// Keys 1 to 3 take a card, 4 purges the latest pick; a click does either.
bool Scene::updateEscalationPicker(const BuildInputFrame& in) {
  for (std::int64_t k = 0; k < 3; ++k) {
    if (in.hotkeys.digits[static_cast<std::size_t>(k)] && escalation.choices[static_cast<std::size_t>(k)] != nullptr) {
      applyEscalationModifier(k);
      return true;
    }
  }
  const bool purge = escalation.purgeShown();
  const auto last = static_cast<std::int64_t>(escalation.active.size()) - 1;
  if (purge && in.hotkeys.digits[3]) {
    purgeEscalationModifier(last);
    return true;
  }
  if (!in.leftPressed) return false;
  const escalationCards cards = escalationCardLayout();
  for (std::int64_t k = 0; k < 3; ++k) {
    if (cards.contains(k, in.cursor.X, in.cursor.Y) && escalation.choices[static_cast<std::size_t>(k)] != nullptr) {
      applyEscalationModifier(k);
      return true;
    }
  }
  if (purge && cards.contains(3, in.cursor.X, in.cursor.Y)) {
    purgeEscalationModifier(last);
    return true;
  }
  return false;
}

}  // namespace lq::gameplay
