#include "internal/data/corruption.h"

#include <algorithm>

namespace lq::data {
namespace {

constexpr CorruptionEffectDef effect(CorruptionEffectID id, std::string_view name,
                                     std::string_view description, CorruptionCategory category,
                                     double minimumAtZero, std::array<double, 3> weight) {
  // Durations start at the authored minimum for depth 0 and grow by five
  // seconds per depth; the upper bounds are the same for every effect.
  return {id,
          name,
          description,
          category,
          {minimumAtZero, minimumAtZero + 5, minimumAtZero + 10},
          {30, 40, 50},
          weight};
}

using Weights = std::array<double, 16>;

std::size_t clampDepth(CorruptionDepth depth) {
  return static_cast<std::size_t>(std::clamp<CorruptionDepth>(depth, 0, 2));
}

Weights effectiveWeights(std::size_t d, double bias) {
  Weights weights{};
  for (std::size_t i = 0; i < weights.size(); ++i) {
    weights[i] = CorruptionEffects[i].Weight[d];
    // A NaN bias fails the comparison and leaves the weights alone.
    if (CorruptionEffects[i].Category == 1 && bias > 0) weights[i] *= 1 + bias;
  }
  return weights;
}

double sum(const Weights& weights) {
  double total = 0;
  for (double w : weights) total += w;
  return total;
}

}  // namespace

const std::array<CorruptionEffectDef, 16> CorruptionEffects = {{
    {},
    effect(1, "TARGETING GLITCH", "Tower targets random enemies in range", 0, 15, {12, 8, 4}),
    effect(2, "ECHO FIRE", "Tower fires ghost projectiles that deal no damage", 0, 15, {10, 7, 3}),
    effect(3, "FIXATION", "Tower locks onto one enemy, ignoring better targets", 0, 15, {10, 7, 4}),
    effect(4, "DRIFT", "Projectiles veer off-course", 0, 15, {10, 7, 4}),
    effect(5, "STUTTER", "Fire rate oscillates erratically", 0, 15, {11, 8, 5}),
    effect(6, "AMNESIA", "Tower drops one upgrade level", 0, 20, {8, 5, 3}),
    effect(7, "LEAKING RANGE", "Range pulses between 60% and 100%", 0, 15, {9, 6, 3}),
    effect(8, "OVERCLOCK", "1.5x damage/range/fire rate, then goes dormant", 1, 20, {5, 9, 12}),
    effect(9, "CORRUPTED ROUNDS", "+30% damage with a sickly tint", 1, 15, {5, 8, 11}),
    effect(10, "WILDCARD SYNERGY", "Random synergy with a nearby tower", 1, 15, {3, 6, 8}),
    effect(11, "SPLIT FIRE", "Projectiles fork into two on impact", 1, 15, {3, 5, 7}),
    effect(12, "PHASE SIGHT", "Can target phased (phantom) enemies", 1, 15, {2, 4, 6}),
    effect(13, "ELEMENT SHIFT", "Damage type randomizes every few seconds", 2, 15, {7, 10, 13}),
    effect(14, "INVERSION", "Targeting priority is reversed", 2, 15, {7, 9, 12}),
    effect(15, "DISPLACEMENT", "Tower teleports to a random tile", 2, 20, {6, 9, 13}),
}};

std::string_view CorruptionCategoryName(CorruptionCategory category) {
  switch (category) {
    case 0: return "Negative";
    case 1: return "Positive";
    case 2: return "Chaotic";
    default: return "Unknown";
  }
}

double CorruptionTotalWeight(CorruptionDepth depth, double bias) {
  return sum(effectiveWeights(clampDepth(depth), bias));
}

CorruptionRoll RollCorruptionEffect(Int63Source& source, CorruptionDepth depth, double bias) {
  const std::size_t d = clampDepth(depth);
  const Weights weights = effectiveWeights(d, bias);
  const double target = sum(weights) * UniformDraw(source);
  double running = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    running += weights[i];
    if (running > target) {
      const CorruptionEffectDef& e = CorruptionEffects[i];
      const double v = UniformDraw(source);
      return {e.ID, e.DurationMin[d] + v * (e.DurationMax[d] - e.DurationMin[d])};
    }
  }
  return {1, 20.0};
}

}  // namespace lq::data
