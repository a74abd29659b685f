// Hero progression: each hero tower's experience (its level follows from
// it), the hero skills it unlocked, and which hero the player selected.
// Unknown heroes and skills are kept like known ones.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "internal/save/profile.h"
#include "internal/save/profile_store.h"

namespace lq::save {

// ---- Rules.

// 1 to 20: the integer part of the square root of experience / 100; level 2
// needs 400, level 20 40,000.
std::int64_t heroLevelFromXP(std::int64_t xp);
// Appends the skill to the hero's list; false when it is there already.
bool unlockHeroSkillLocked(PlayerData& d, std::string_view hero, std::string_view skill);
bool isHeroSkillUnlockedLocked(const PlayerData& d, std::string_view hero, std::string_view skill);

// ---- The manager's operations.
class HeroProgression : ProfileArea {
 public:
  std::int64_t GetHeroXP(std::string_view hero) const;
  // Adds any amount, 0 and negative ones too; always requests a save.
  void AddHeroXP(std::string_view hero, std::int64_t amount);
  std::int64_t GetHeroLevel(std::string_view hero) const;

  // Empty when no hero is selected.
  std::string GetSelectedHero() const;
  // Stored as given; always requests a save, also for the same hero.
  void SetSelectedHero(std::string_view hero);

  // The caller's copy, in unlock order.
  std::vector<std::string> GetHeroSkills(std::string_view hero) const;
  bool IsHeroSkillUnlocked(std::string_view hero, std::string_view skill) const;
  // Records the skill; charges nothing. A save only when it was added.
  bool UnlockHeroSkill(std::string_view hero, std::string_view skill);

 protected:
  explicit HeroProgression(ProfileStore& store) : ProfileArea(store) {}
};

}  // namespace lq::save
