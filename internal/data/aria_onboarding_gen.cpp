#include "internal/data/aria_onboarding.h"

#include <algorithm>
#include <array>

namespace lq::data {
namespace {

// Reprise is not aimed or fired from a slot, so it has no entry.
constexpr std::array<ARIAOnboardingDef, 5> kOnboarding = {{
    {1,
     "PATH TARGET",
     "Auto-equipped to %s. In combat: press %s, then click a ground path.",
     "Loaded into %s. In combat: tap ZAVO, choose the icon, then tap a ground path.",
     "DA CAPO: Click a ground path to place the gate.",
     "DA CAPO: Tap a ground path to place the gate.",
     "Best on long lanes and leak recovery.",
     "Gate online. Place it where enemies still have distance to lose."},
    {2,
     "PATH TARGET",
     "Auto-equipped to %s. In combat: press %s, then click a path to stretch the barrier.",
     "Loaded into %s. In combat: tap ZAVO, choose the icon, then tap a path to stretch the barrier.",
     "DISSONANCE: Click a path to place the barrier across the lane.",
     "DISSONANCE: Tap a path to place the barrier across the lane.",
     "Best on choke points and repeated traffic.",
     "Barrier online. Use it where whole waves cross the same line."},
    {3,
     "AREA TARGET",
     "Auto-equipped to %s. In combat: press %s, then click the center of your tower cluster.",
     "Loaded into %s. In combat: tap ZAVO, choose the icon, then tap your tower cluster.",
     "FORTISSIMO: Click the center of your tower cluster.",
     "FORTISSIMO: Tap the center of your tower cluster.",
     "Best on your main kill zone and boss bursts.",
     "Boost field active. Center it on your heaviest tower cluster."},
    {5,
     "INSTANT",
     "Auto-equipped to %s. In combat: press %s to stun the whole field.",
     "Loaded into %s. In combat: tap ZAVO, then tap the icon to stun the whole field.",
     "FERMATA: Press the slot to stun every enemy on the field.",
     "FERMATA: Tap the icon to stun every enemy on the field.",
     "Best when support enemies or leaks stack up.",
     "Field paused. Save it for panic waves, support stacks, or boss windows."},
    {6,
     "ENEMY TARGET",
     "Auto-equipped to %s. In combat: press %s, then click a priority enemy.",
     "Loaded into %s. In combat: tap ZAVO, choose the icon, then tap a priority enemy.",
     "SFORZANDO: Click the enemy you want the whole defense to focus.",
     "SFORZANDO: Tap the enemy you want the whole defense to focus.",
     "Best on Commanders, Menders, Carriers, and bosses.",
     "Mark applied. Spend it on the most important target, not the first target."},
}};

}  // namespace

const ARIAOnboardingDef* GetARIAOnboarding(ARIAAbilityType type) {
  auto it = std::ranges::find(kOnboarding, type, &ARIAOnboardingDef::AbilityType);
  return it == kOnboarding.end() ? nullptr : &*it;
}

}  // namespace lq::data
