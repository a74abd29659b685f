// Which hub modes are open: each gated mode needs some progress, and
// completing campaign level 15 opens them all.
#include <map>
#include <optional>

#include "internal/data/towers.h"
#include "internal/scenes/stageselect/mode_gates.h"
#include "internal/scenes/stageselect/stageselect.h"

namespace lq::stageselect {
namespace {

ModeGate levelGate(int64_t level, int64_t towers = 0, int64_t skills = 0, bool synergy = false) {
  return {.RequiredLevel = level, .RequiredTowers = towers, .RequiredSkills = skills, .RequiredSynergy = synergy};
}

const ModeGate* tabGate(Tab tab) {
  static const absl::flat_hash_map<int64_t, ModeGate> kGates = {
      {TabStages, levelGate(0)},       {TabSynesthesia, levelGate(1)},  {TabTowers, levelGate(2)},
      {TabHeroes, levelGate(3)},       {TabUpgrades, levelGate(4)},     {TabDaily, levelGate(10)},
      {TabEndless, levelGate(15, 3)},  {TabMultiplayer, levelGate(1)},  {TabEscalation, levelGate(15, 3)},
      {TabCustom, levelGate(20)},      {TabMaze, levelGate(30, 0, 0, true)}, {TabRogue, levelGate(35, 5, 10)},
  };
  auto it = kGates.find(tab);
  return it == kGates.end() ? nullptr : &it->second;
}

const ModeGate* upgradeSubGate(int64_t sub) {
  static const std::array<ModeGate, 3> kUpgradeGates = {levelGate(4), levelGate(5), levelGate(6)};
  return sub >= 0 && sub < 3 ? &kUpgradeGates[static_cast<std::size_t>(sub)] : nullptr;
}

const ModeGate& gauntletGate() {
  static const ModeGate kGate{.RequiredLevel = 25, .RequiredDiffTier = 1};
  return kGate;
}

// The gate of a mode, or null.
const ModeGate* findGate(Tab tab, int64_t sub) {
  if (tab == TabStages && sub == 1) return &gauntletGate();
  if (tab == TabUpgrades && sub >= 0) return upgradeSubGate(sub);
  return tabGate(tab);
}

bool emptyGate(const ModeGate& g) {
  return g.RequiredLevel == 0 && g.RequiredTowers == 0 && g.RequiredSkills == 0 && !g.RequiredSynergy &&
         g.RequiredDiffTier < 0;
}

struct gateLess {
  bool operator()(const ModeGate& a, const ModeGate& b) const {
    return std::tie(a.RequiredLevel, a.RequiredTowers, a.RequiredSkills, a.RequiredSynergy, a.RequiredDiffTier) <
           std::tie(b.RequiredLevel, b.RequiredTowers, b.RequiredSkills, b.RequiredSynergy, b.RequiredDiffTier);
  }
};

}  // namespace

// Every locked mode shows the one condition that opens them all.
const ModeGate& modeGatePresentation(const ModeGate& gate) {
  static std::map<ModeGate, ModeGate, gateLess> presentations;
  auto [it, inserted] = presentations.try_emplace(gate, gate);
  if (inserted) it->second.UnlockLabel = "Complete Level 15";
  return it->second;
}

const ModeGate* getModeGate(Tab tab, int64_t sub) {
  const ModeGate* gate = findGate(tab, sub);
  if (gate == nullptr) return nullptr;
  if (gate == tabGate(tab) && emptyGate(*gate)) return nullptr;
  return &modeGatePresentation(*gate);
}

bool Scene::isModeUnlocked(Tab tab, int64_t sub) {
  if (save_ == nullptr) return false;
  if (save_->IsLevelCompleted(15)) return true;
  const ModeGate* gate = findGate(tab, sub);
  return gate == nullptr || checkGate(*gate);
}

bool Scene::checkGate(const ModeGate& gate) {
  if (gate.RequiredLevel > 0 && !save_->IsLevelCompleted(gate.RequiredLevel)) return false;
  if (gate.RequiredTowers > 0 && countUnlockedTowers() < gate.RequiredTowers) return false;
  if (gate.RequiredSkills > 0 && countTotalSkills() < gate.RequiredSkills) return false;
  if (gate.RequiredSynergy && !save_->AnySynergySeen()) return false;
  if (gate.RequiredDiffTier >= 0 && !hasAnyDifficultyCleared(gate.RequiredDiffTier)) return false;
  return true;
}

int64_t Scene::countUnlockedTowers() {
  int64_t n = 0;
  for (std::string_view id : data::TowerUnlockOrder) n += save_->IsTowerUnlocked(id) ? 1 : 0;
  return n;
}

void Scene::prepareModeRevisionReader() {
  revisionReader_ = dynamic_cast<PresentationRevisionReader*>(save_);
  skillCounter_ = dynamic_cast<TowerSkillCounter*>(save_);
  modeReaderReady_ = true;
  modeSkillCountValid_ = false;
}

int64_t Scene::countTotalSkills() {
  if (!modeReaderReady_) prepareModeRevisionReader();
  uint64_t rev = 0;
  if (revisionReader_ != nullptr) {
    rev = revisionReader_->PresentationRevision();
    if (modeSkillCountValid_ && modeSkillCountRevision_ == rev) return modeSkillCount_;
  }
  int64_t count = 0;
  if (skillCounter_ != nullptr) {
    count = skillCounter_->CountUnlockedTowerSkills();
  } else {
    for (std::string_view id : data::TowerUnlockOrder) count += save_->CountUnlockedSkills(id);
  }
  if (revisionReader_ != nullptr) {
    modeSkillCount_ = count;
    modeSkillCountRevision_ = rev;
    modeSkillCountValid_ = true;
  }
  return count;
}

bool Scene::hasAnyDifficultyCleared(int64_t tier) {
  for (int64_t level = 1; level <= 75; ++level) {
    if (save_->GetHighestCompletedDifficulty(level) >= tier) return true;
  }
  return false;
}

}  // namespace lq::stageselect
