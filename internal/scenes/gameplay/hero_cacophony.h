// The colours of the chaos kinds, shared by the Cacophony's bursts, the
// chaos engine's marks and the battlefield's drawing of them.
#pragma once

#include <cstdint>

#include "internal/data/types.h"

namespace lq::gameplay {

data::RGBA chaosEffectColor(std::int64_t kind);

}  // namespace lq::gameplay
