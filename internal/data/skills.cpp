#include "internal/data/skills.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <set>
#include <utility>

#include "base/fatal.h"

namespace lq::data {

namespace {

struct SkillStore {
  std::deque<SkillDef> nodes;  // stable addresses for the trees' pointers
  TowerSkillTable trees;
  std::set<SkillID, std::less<>> ids;
  std::atomic<bool> indexBuilt = false;
};

SkillStore& Store() {
  static SkillStore store;
  return store;
}

constexpr std::array<std::pair<std::string_view, std::string_view>, 3> kPaths = {{
    {SkillPathDamage, "_dmg_"},
    {SkillPathUtility, "_util_"},
    {SkillPathSpeed, "_spd_"},
}};

[[noreturn]] void BrokenTree(const TowerID& tower, std::string_view problem) {
  base::Fatal("[DATA] skill tree of \"" + tower + "\": " + std::string(problem));
}

SkillDef Named(std::string_view name, std::string_view description, SkillType type,
               SkillDef effects) {
  effects.Name = name;
  effects.Description = description;
  effects.Type = type;
  return effects;
}

// The effect values of a node, with everything that only names or places it
// cleared, so that "no effect values" is a comparison with the empty record.
SkillDef EffectsOf(SkillDef node) {
  node.ID.clear();
  node.TowerID.clear();
  node.Path.clear();
  node.Tier = 0;
  node.Name.clear();
  node.Description.clear();
  node.Cost = 0;
  node.Type = SkillTypeStat;
  return node;
}

void CheckNode(const TowerID& tower, const SkillDef& node) {
  if (node.Name.empty() || node.Description.empty()) BrokenTree(tower, node.ID + " has no text");
  if ((node.Type == SkillTypeMode) != node.IsAlternateMode ||
      node.IsAlternateMode == node.ModeID.empty()) {
    BrokenTree(tower, node.ID + " mixes up mode and category");
  }
  if (node.IsAlternateMode && node.Tier != 4)
    BrokenTree(tower, node.ID + " is a mode below tier 4");
  if (node.Tier == UltimateTier &&
      (node.Type != SkillTypeAbility || !(EffectsOf(node) == SkillDef{}))) {
    BrokenTree(tower, node.ID + " must be an ability without effect values");
  }
}

}  // namespace

const TowerSkillTable& TowerSkills() { return Store().trees; }

SkillTree GetTowerSkills(std::string_view tower) {
  const TowerSkillTable& trees = TowerSkills();
  auto it = trees.find(tower);
  if (it == trees.end()) return {};
  return it->second;
}

SkillDef StatSkill(std::string_view name, std::string_view description, SkillDef effects) {
  return Named(name, description, SkillTypeStat, std::move(effects));
}

SkillDef AbilitySkill(std::string_view name, std::string_view description, SkillDef effects) {
  return Named(name, description, SkillTypeAbility, std::move(effects));
}

SkillDef ModeSkill(std::string_view name, std::string_view modeID, std::string_view description,
                   SkillDef effects) {
  effects.IsAlternateMode = true;
  effects.ModeID = modeID;
  return Named(name, description, SkillTypeMode, std::move(effects));
}

SkillDef UltimateSkill(std::string_view name, std::string_view description) {
  return Named(name, description, SkillTypeAbility, {});
}

void AddSkillTree(const TowerID& tower, std::string_view prefix, std::int64_t basePrice,
                  std::int64_t ultimatePrice, std::array<SkillDef, 13> nodes) {
  SkillStore& store = Store();
  if (store.indexBuilt.load()) BrokenTree(tower, "entered after the skill index was built");
  if (store.trees.contains(tower)) BrokenTree(tower, "entered twice");

  for (std::size_t p = 0; p < kPaths.size(); ++p) {
    for (std::int64_t tier = 1; tier <= 4; ++tier) {
      SkillDef& node = nodes[p * 4 + static_cast<std::size_t>(tier - 1)];
      node.ID = std::string(prefix) + std::string(kPaths[p].second) + std::to_string(tier);
      node.Path = kPaths[p].first;
      node.Tier = tier;
      node.Cost = basePrice << (tier - 1);
    }
  }
  SkillDef& ultimate = nodes.back();
  ultimate.ID = std::string(prefix) + "_ult";
  ultimate.Path = SkillPathUltimate;
  ultimate.Tier = UltimateTier;
  ultimate.Cost = ultimatePrice;

  std::vector<const SkillDef*>& tree = store.trees[tower];
  tree.reserve(nodes.size());
  for (SkillDef& node : nodes) {
    node.TowerID = tower;
    CheckNode(tower, node);
    if (!store.ids.insert(node.ID).second) BrokenTree(tower, node.ID + " is already taken");
    tree.push_back(&store.nodes.emplace_back(std::move(node)));
  }
}

SkillIndexMap BuildSkillIndex(const TowerSkillTable& table) {
  SkillIndexMap index;
  for (const auto& [tower, tree] : table) {
    for (const SkillDef* node : tree) index.emplace(node->ID, node);
  }
  return index;
}

const SkillIndexMap& SkillIndex() {
  static std::once_flag once;
  static SkillIndexMap index;
  std::call_once(once, [] {
    index = BuildSkillIndex(TowerSkills());
    Store().indexBuilt.store(true);
  });
  return index;
}

const SkillDef* GetSkillDef(std::string_view id) {
  const SkillIndexMap& index = SkillIndex();
  auto it = index.find(id);
  return it == index.end() ? nullptr : it->second;
}

const SkillDef* FindSkillNode(SkillTree tree, std::string_view path, std::int64_t tier) {
  for (const SkillDef* node : tree) {
    if (node->Path == path && node->Tier == tier) return node;
  }
  return nullptr;
}

}  // namespace lq::data
