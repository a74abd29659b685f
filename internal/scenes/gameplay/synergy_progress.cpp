#include "internal/scenes/gameplay/synergy_progress.h"

#include <algorithm>

namespace lq::gameplay {

std::size_t endSynergyProgressRows(const synergyXPTable& start, const synergyXPTable& now,
                                   std::span<endSynergyProgress, data::SynergyCount> out) {
  const auto defs = data::Synergies();
  std::size_t n = 0;
  for (std::size_t i = 0; i < defs.size() && i < data::SynergyCount; ++i) {
    const std::int64_t delta = now[i] - start[i];
    if (delta < 1) continue;
    endSynergyProgress& row = out[n++];
    row = {
        .ID = defs[i].ID,
        .Name = defs[i].Name,
        .XPDelta = delta,
        .LevelBefore = data::SynergyLevelFromXP(start[i]),
        .LevelAfter = data::SynergyLevelFromXP(now[i]),
        .Color = defs[i].Color,
    };
    row.PlusUnlocked = row.LevelBefore < data::SynergyPlusLevel && row.LevelAfter >= data::SynergyPlusLevel;
  }
  std::sort(out.begin(), out.begin() + static_cast<std::ptrdiff_t>(n),
            [](const endSynergyProgress& a, const endSynergyProgress& b) {
              if (a.LevelAfter != b.LevelAfter) return a.LevelAfter > b.LevelAfter;
              if (a.XPDelta != b.XPDelta) return a.XPDelta > b.XPDelta;
              return a.Name < b.Name;
            });
  return n;
}

}  // namespace lq::gameplay
