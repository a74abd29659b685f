#include "internal/data/skill_rules.h"

#include <algorithm>

namespace lq::data {

namespace {

constexpr std::string_view kPaths[] = {SkillPathDamage, SkillPathUtility, SkillPathSpeed};

bool OwnsAnyTierFour(SkillTree tree, std::span<const SkillID> owned,
                     std::span<const SkillDef* const> refunded) {
  for (std::string_view path : kPaths) {
    const SkillDef* top = FindSkillNode(tree, path, 4);
    if (top != nullptr && OwnsSkill(owned, top->ID) &&
        std::ranges::none_of(refunded, [&](const SkillDef* r) { return r->ID == top->ID; })) {
      return true;
    }
  }
  return false;
}

}  // namespace

bool OwnsSkill(std::span<const SkillID> owned, std::string_view id) {
  return std::ranges::find(owned, id) != owned.end();
}

bool SkillPrerequisitesMet(SkillTree tree, const SkillDef& node, std::span<const SkillID> owned) {
  if (node.Tier == UltimateTier) return OwnsAnyTierFour(tree, owned, {});
  if (node.Tier <= 1) return true;
  const SkillDef* previous = FindSkillNode(tree, node.Path, node.Tier - 1);
  return previous != nullptr && OwnsSkill(owned, previous->ID);
}

SkillPurchase CheckSkillPurchase(SkillTree tree, const SkillDef& node,
                                 std::span<const SkillID> owned, std::int64_t crystals) {
  if (OwnsSkill(owned, node.ID)) return SkillPurchase::AlreadyOwned;
  if (!SkillPrerequisitesMet(tree, node, owned)) return SkillPurchase::PrerequisiteMissing;
  if (crystals < node.Cost) return SkillPurchase::NotEnoughCrystals;
  return SkillPurchase::Allowed;
}

SkillRefund PlanSkillRefund(SkillTree tree, const SkillDef& node, std::span<const SkillID> owned,
                            std::string_view chosenMode) {
  SkillRefund refund;
  if (!OwnsSkill(owned, node.ID)) return refund;
  auto take = [&](const SkillDef* n) {
    refund.Nodes.push_back(n);
    refund.Crystals += n->Cost;
    if (n->IsAlternateMode && n->ModeID == chosenMode) refund.ClearsChosenMode = true;
  };
  if (node.Tier < UltimateTier) {
    for (std::int64_t tier = 4; tier > node.Tier; --tier) {
      const SkillDef* higher = FindSkillNode(tree, node.Path, tier);
      if (higher != nullptr && OwnsSkill(owned, higher->ID)) take(higher);
    }
  }
  take(&node);
  const SkillDef* ultimate = FindSkillNode(tree, SkillPathUltimate, UltimateTier);
  if (ultimate != nullptr && ultimate->ID != node.ID && OwnsSkill(owned, ultimate->ID) &&
      !OwnsAnyTierFour(tree, owned, refund.Nodes)) {
    take(ultimate);
  }
  return refund;
}

}  // namespace lq::data
