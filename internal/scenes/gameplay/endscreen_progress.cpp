#include "internal/scenes/gameplay/endscreen_progress.h"

#include <algorithm>

namespace lq::gameplay {

endScreenProgressPlan computeEndScreenProgressLayout(endScreenRect pane, double scroll,
                                                     const endScreenProgressInputs& in) {
  endScreenProgressPlan plan;
  plan.noBonus = in.bonuses <= 0;
  plan.noSynergy = in.synergies <= 0;
  std::array<double, kEndScreenProgressCards> height{};
  auto rows = [](std::int64_t n) { return static_cast<double>(std::max<std::int64_t>(n, 0)); };
  if (in.reward) height[0] = 80;
  if (in.mastery) height[1] = 78;
  if (!plan.noBonus) height[2] = 52 + kEndScreenBonusPitch * rows(in.bonuses);
  if (!plan.noSynergy) height[3] = 52 + kEndScreenSynergyPitch * rows(in.synergies);
  if (in.objectives > 0) height[4] = 52 + kEndScreenObjectivePitch * rows(in.objectives);
  if (in.hero) height[5] = 70;
  if (plan.noBonus || plan.noSynergy) height[6] = 52 + 28.0 * (plan.noBonus + plan.noSynergy);
  height[7] = 96;

  plan.wide = !in.phone && pane.W >= 920;
  const double columnW = plan.wide ? std::max(0.0, (pane.W - 14) / 2) : pane.W;
  const std::array<double, 2> columnX{pane.X, pane.X + columnW + 14};
  const double top = pane.Y + 12 - scroll;
  std::array<double, 2> nextY{top, top};
  double lowest = top;
  for (std::size_t i = 0; i < kEndScreenProgressCards; ++i) {
    if (height[i] <= 0) continue;
    const std::size_t col = plan.wide && nextY[1] < nextY[0] ? 1 : 0;
    plan.cards[i] = {columnX[col], nextY[col], columnW, height[i]};
    nextY[col] += height[i] + 12;
    lowest = std::max(lowest, plan.cards[i].Bottom());
  }
  plan.contentHeight = std::max(0.0, lowest + scroll - pane.Y);
  return plan;
}

}  // namespace lq::gameplay
