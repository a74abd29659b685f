// The Crescendo hero's forte rule: from level 15 every fifth pulse, at 20
// also every third, strikes double.
#pragma once

#include <cstdint>

namespace lq::gameplay {

bool crescendoForte(std::int64_t heroLevel, std::int64_t pulse);

}  // namespace lq::gameplay
