// Tower skill trees: each tower type's 13 nodes, bought once per profile
// with crystals and applied to every tower of the type placed afterwards.
// Standard towers keep their nodes in UnlockedSkills; hero towers in
// HeroSkills (shared with the hero rules), and a hero's nodes are read from
// HeroSkills first and UnlockedSkills second.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "internal/data/skills.h"
#include "internal/save/profile.h"
#include "internal/save/profile_store.h"

namespace lq::save {

// ---- Rules, run by a caller that holds the data lock.

// The tower type's owned nodes: for a hero its hero list then its tower list.
// Repeats are kept.
std::vector<data::SkillID> ownedSkillsLocked(const PlayerData& d, std::string_view tower);
bool isSkillUnlockedLocked(const PlayerData& d, std::string_view tower, std::string_view skill);
// The buy check: not owned, in the catalogue, the tower unlocked (heroes need
// no unlock), affordable and with its prerequisite owned.
bool canUnlockSkillLocked(const PlayerData& d, std::string_view tower, std::string_view skill);
// Pays for the node and records it; false, changing nothing, when the buy
// check fails.
bool unlockSkillLocked(PlayerData& d, std::string_view tower, std::string_view skill);
// Gives back the node, the owned higher tiers of its path and, when no tier-4
// node is left, the ultimate, each at its full price; a refunded firing mode
// that was active falls back to the default. False when the node is not
// owned or not in the catalogue.
bool refundSkillLocked(PlayerData& d, std::string_view tower, std::string_view skill);
// Crystals spent in the tree: the price of each distinct owned node.
std::int64_t totalSkillInvestmentLocked(const PlayerData& d, std::string_view tower);

// ---- The manager's operations.
class TowerSkills : ProfileArea {
 public:
  bool IsSkillUnlocked(std::string_view tower, std::string_view skill) const;
  bool CanUnlockSkill(std::string_view tower, std::string_view skill) const;
  // The buy check without the price (so false for an owned node too).
  bool HasSkillPrerequisite(std::string_view tower, std::string_view skill) const;
  // A save only when bought.
  bool UnlockSkill(std::string_view tower, std::string_view skill);
  // One save for the whole refund.
  bool RefundSkill(std::string_view tower, std::string_view skill);
  // A hero's nodes once each; a standard tower's list as stored.
  std::vector<data::SkillID> GetUnlockedSkillsForTower(std::string_view tower) const;
  // The highest tier owned on the path; 0 when none.
  std::int64_t GetHighestTierInPath(std::string_view tower, std::string_view path) const;
  std::int64_t GetTotalSkillInvestment(std::string_view tower) const;

 protected:
  explicit TowerSkills(ProfileStore& store) : ProfileArea(store) {}
};

}  // namespace lq::save
