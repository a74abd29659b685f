// Modifier records of the fixed daily and gauntlet tables.
#pragma once

#include <initializer_list>
#include <utility>

#include "internal/data/modifiers.h"

namespace lq::data {

using ModifierFactor = std::pair<double Modifier::*, double>;

// The named factors set, every other factor 1.0, except the fire rate, which
// stays 0 (no effect when combined) unless named.
Modifier tableModifier(const char* id, const char* name, const char* description,
                       std::initializer_list<ModifierFactor> factors);

}  // namespace lq::data
