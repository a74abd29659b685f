// The teaching texts of ZAVO's aimed and fired abilities: how each is cast,
// the hub's unlock notice, the aiming hint and the line after first use.
#pragma once

#include <string_view>

#include "internal/data/star_upgrades.h"

namespace lq::data {

struct ARIAOnboardingDef {
  ARIAAbilityType AbilityType = ARIANone;
  std::string_view CastLabel;          // "PATH TARGET"
  std::string_view DesktopUnlockHint;  // two %s: the slot's label and its hotkey
  std::string_view PhoneUnlockHint;    // one %s: the slot's label
  std::string_view DesktopTargetHint;
  std::string_view PhoneTargetHint;
  std::string_view UseCase;
  std::string_view SuccessHint;
};

// The texts of an ability; nullptr for Reprise and for no ability.
const ARIAOnboardingDef* GetARIAOnboarding(ARIAAbilityType type);

}  // namespace lq::data
