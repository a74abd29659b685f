#include "internal/save/hero_progression.h"

#include <algorithm>
#include <cmath>

#include "internal/save/go_int.h"
#include "internal/save/profile_maps.h"

namespace lq::save {
namespace {

constexpr std::int64_t kMaxHeroLevel = 20;

const std::vector<std::string>* heroSkills(const PlayerData& d, std::string_view hero) {
  if (!d.HeroSkills) return nullptr;
  auto it = d.HeroSkills->find(hero);
  return it == d.HeroSkills->end() || !it->second ? nullptr : &*it->second;
}

}  // namespace

std::int64_t heroLevelFromXP(std::int64_t xp) {
  if (xp <= 0) return 1;
  const std::int64_t level = truncToInt64(std::sqrt(static_cast<double>(xp) / 100.0));
  return std::clamp<std::int64_t>(level, 1, kMaxHeroLevel);
}

bool unlockHeroSkillLocked(PlayerData& d, std::string_view hero, std::string_view skill) {
  if (isHeroSkillUnlockedLocked(d, hero, skill)) return false;
  if (!d.HeroSkills) d.HeroSkills.emplace();
  auto it = d.HeroSkills->find(hero);
  if (it == d.HeroSkills->end()) it = d.HeroSkills->emplace(std::string(hero), std::nullopt).first;
  if (!it->second) it->second.emplace();
  it->second->emplace_back(skill);
  return true;
}

bool isHeroSkillUnlockedLocked(const PlayerData& d, std::string_view hero, std::string_view skill) {
  const std::vector<std::string>* skills = heroSkills(d, hero);
  return skills != nullptr && std::find(skills->begin(), skills->end(), skill) != skills->end();
}

std::int64_t HeroProgression::GetHeroXP(std::string_view hero) const {
  return store_.ReadProfile([&](const PlayerData& d) { return valueAt(d.HeroXP, hero); });
}

void HeroProgression::AddHeroXP(std::string_view hero, std::int64_t amount) {
  store_.WriteProfile([&](PlayerData& d) {
    if (!d.HeroXP) d.HeroXP.emplace();
    auto it = d.HeroXP->find(hero);
    if (it == d.HeroXP->end()) it = d.HeroXP->emplace(std::string(hero), 0).first;
    it->second = wrapAdd(it->second, amount);
  });
  store_.requestSave();
}

std::int64_t HeroProgression::GetHeroLevel(std::string_view hero) const { return heroLevelFromXP(GetHeroXP(hero)); }

std::string HeroProgression::GetSelectedHero() const {
  return store_.ReadProfile([](const PlayerData& d) { return d.SelectedHero; });
}

void HeroProgression::SetSelectedHero(std::string_view hero) {
  store_.WriteProfile([&](PlayerData& d) { d.SelectedHero = hero; });
  store_.requestSave();
}

std::vector<std::string> HeroProgression::GetHeroSkills(std::string_view hero) const {
  return store_.ReadProfile([&](const PlayerData& d) {
    const std::vector<std::string>* skills = heroSkills(d, hero);
    return skills != nullptr ? *skills : std::vector<std::string>{};
  });
}

bool HeroProgression::IsHeroSkillUnlocked(std::string_view hero, std::string_view skill) const {
  return store_.ReadProfile([&](const PlayerData& d) { return isHeroSkillUnlockedLocked(d, hero, skill); });
}

bool HeroProgression::UnlockHeroSkill(std::string_view hero, std::string_view skill) {
  bool added = false;
  store_.UpdateProfile([&](PlayerData& d) { return added = unlockHeroSkillLocked(d, hero, skill); });
  return added;
}

}  // namespace lq::save
