// Corruption: what a Reprise rewind can leave on a tower. Fifteen effects
// with their texts, their category and, per depth of corruption, a duration
// range and a weight, plus the weighted roll of one effect.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "internal/data/random_source.h"

namespace lq::data {

// Index into CorruptionEffects: 1 to 15 are effects, 0 is no effect.
using CorruptionEffectID = std::int64_t;
// 0 "Mild", 1 "Moderate", 2 "Wild".
using CorruptionDepth = std::int64_t;
// 0 harmful, 1 beneficial (the only category the roll's bias raises), 2 chaotic.
using CorruptionCategory = std::int64_t;

struct CorruptionEffectDef {
  CorruptionEffectID ID = 0;
  std::string_view Name;
  std::string_view Description;
  CorruptionCategory Category = 0;
  std::array<double, 3> DurationMin{};  // seconds, per depth
  std::array<double, 3> DurationMax{};
  std::array<double, 3> Weight{};

  // Peers compare this form: the field names as keys, in field order.
  template <class Self, class Fields>
  static void Describe(Self& self, Fields& f) {
    f("ID", self.ID);
    f("Name", self.Name);
    f("Description", self.Description);
    f("Category", self.Category);
    f("DurationMin", self.DurationMin);
    f("DurationMax", self.DurationMax);
    f("Weight", self.Weight);
  }
};

// The sixteen entries, indexed by their ID; entry 0 is empty and never rolled.
extern const std::array<CorruptionEffectDef, 16> CorruptionEffects;

// "Negative", "Positive", "Chaotic", or "Unknown" for any other value.
std::string_view CorruptionCategoryName(CorruptionCategory category);

// The sum of the weights a roll at this depth and bias draws against.
double CorruptionTotalWeight(CorruptionDepth depth, double bias);

struct CorruptionRoll {
  CorruptionEffectID Effect = 0;
  double Duration = 0;  // seconds
};

// Draws one effect at a depth (clamped to 0..2). A positive bias multiplies
// the weights of the beneficial effects by 1 + bias. A chosen effect takes
// two uniform draws: one picks the effect, one its duration.
CorruptionRoll RollCorruptionEffect(Int63Source& source, CorruptionDepth depth, double bias);

}  // namespace lq::data
