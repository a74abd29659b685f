// The rules every consumer of the skill trees shares when nodes are bought,
// offered or refunded: a node's path and tier give its prerequisites, its
// price is paid and returned in full.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "internal/data/skills.h"

namespace lq::data {

// True when the tower's owned nodes include this identifier.
bool OwnsSkill(std::span<const SkillID> owned, std::string_view id);

// Whether a node's prerequisites are owned: a tier-1 node has none; tiers 2
// to 4 need the same path's previous tier (a node whose tree lacks that tier
// can never be obtained); the ultimate needs any one of the three tier-4
// nodes.
bool SkillPrerequisitesMet(SkillTree tree, const SkillDef& node, std::span<const SkillID> owned);

enum class SkillPurchase {
  Allowed,
  AlreadyOwned,
  PrerequisiteMissing,
  NotEnoughCrystals,
};

// Whether a node may be bought with these crystals; buying takes exactly its
// Cost.
SkillPurchase CheckSkillPurchase(SkillTree tree, const SkillDef& node,
                                 std::span<const SkillID> owned, std::int64_t crystals);

// What refunding a node gives back.
struct SkillRefund {
  // In refund order: the owned higher tiers of the node's path from tier 4
  // down, the node itself, then the ultimate when it is owned and no tier-4
  // node remains. Empty when the node is not owned.
  std::vector<const SkillDef*> Nodes;
  std::int64_t Crystals = 0;  // the full Cost of every refunded node
  // A refunded mode node was the tower's chosen mode, which is then cleared.
  bool ClearsChosenMode = false;
};

SkillRefund PlanSkillRefund(SkillTree tree, const SkillDef& node, std::span<const SkillID> owned,
                            std::string_view chosenMode);

}  // namespace lq::data
