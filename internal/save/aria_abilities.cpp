#include "internal/save/aria_abilities.h"

#include "internal/save/go_int.h"
#include "internal/save/profile_maps.h"
#include "internal/save/star_economy.h"

namespace lq::save {
namespace {

constexpr data::ARIAAbilityType kFirstAbility = data::ARIADaCapo;
constexpr data::ARIAAbilityType kLastAbility = data::ARIASforzando;

}  // namespace

std::vector<const data::StarUpgradeDef*> unlockedARIAAbilitiesLocked(const PlayerData& d) {
  std::vector<const data::StarUpgradeDef*> abilities;
  for (data::ARIAAbilityType ability = kFirstAbility; ability <= kLastAbility; ++ability) {
    if (const data::StarUpgradeDef* def = data::GetARIAAbilityDef(d.StarUpgrades, ability)) abilities.push_back(def);
  }
  return abilities;
}

void setARIASlotLocked(PlayerData& d, std::size_t slot, data::ARIAAbilityType ability) {
  if (ability != data::ARIANone) {
    for (data::ARIAAbilityType& held : d.ARIASlots) {
      if (held == ability) held = data::ARIANone;
    }
  }
  d.ARIASlots[slot] = ability;
}

std::vector<const data::StarUpgradeDef*> ARIAAbilities::GetUnlockedARIAAbilities() const {
  return store_.ReadProfile([](const PlayerData& d) { return unlockedARIAAbilitiesLocked(d); });
}

void ARIAAbilities::GrantFreeReprise() {
  store_.UpdateProfile([](PlayerData& d) { return markLocked(d.StarUpgrades, kFreeRepriseUpgrade); });
}

std::int64_t ARIAAbilities::GetARIAStarsSpent() const {
  return store_.ReadProfile([](const PlayerData& d) {
    std::int64_t spent = 0;
    data::ForEachOwned(d.StarUpgrades, [&](std::string_view id) {
      const data::StarUpgradeDef* def = data::GetStarUpgrade(id);
      if (def != nullptr && def->Path == "aria") spent = wrapAdd(spent, starUpgradePriceLocked(d, id));
    });
    return spent;
  });
}

std::array<data::ARIAAbilityType, 4> ARIAAbilities::GetARIASlots() const {
  return store_.ReadProfile([](const PlayerData& d) { return d.ARIASlots; });
}

void ARIAAbilities::SetARIASlot(std::int64_t slot, data::ARIAAbilityType ability) {
  if (slot < 0 || slot > 3 || ability == data::ARIAReprise) return;
  store_.WriteProfile([&](PlayerData& d) { setARIASlotLocked(d, static_cast<std::size_t>(slot), ability); });
  store_.requestSave();
}

}  // namespace lq::save
