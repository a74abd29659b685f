// The labelled gate records the landing grids show on locked cards.
#pragma once

#include <cstdint>

#include "internal/scenes/stageselect/stageselect.h"

namespace lq::stageselect {

// The shared labelled copy of a gate value.
const ModeGate& modeGatePresentation(const ModeGate& gate);
// The labelled gate of a mode, or null when it has none (or an empty one).
const ModeGate* getModeGate(Tab tab, int64_t sub);

}  // namespace lq::stageselect
