// A challenge encounter: its own economy and waves, the towers that stand at
// the start, and the objectives judged against what the player has done.
#include "internal/data/challenges.h"

#include <limits>

#include "base/log.h"
#include "internal/scenes/gameplay/scene.h"
#include "internal/scenes/gameplay/tower_roster.h"

namespace lq::gameplay {
namespace {

constexpr geom::Vec2 kFallbackSpot{1100, 540};
constexpr double kSideDistances[] = {80, 100, 120, 60};
constexpr double kGridReach = 160, kGridStep = 40;
constexpr double kDefaultSide = 80;

// Authored numbers are plain digits; anything else counts by its character
// codes, as it always has.
std::int64_t objectiveNumber(std::string_view param) {
  std::int64_t value = 0;
  for (char c : param) value = value * 10 + (c - '0');
  return value;
}

}  // namespace

void Scene::SetChallenge(const data::ChallengeDef* def) {
  if (def == nullptr) {
    challenge.def.reset();
  } else {
    challenge.def = *def;
  }
}

geom::Vec2 Scene::challengeTowerPos(const data::PrePlacedTower& p) const {
  if (p.X != 0 || p.Y != 0) return {p.X, p.Y};
  if (p.PathIndex < 0 || p.PathIndex >= static_cast<std::int64_t>(paths.size())) return kFallbackSpot;
  const auto& route = paths[static_cast<std::size_t>(p.PathIndex)];
  if (route.size() < 2) return kFallbackSpot;
  double length = 0;
  for (std::size_t i = 1; i < route.size(); ++i) length += route[i - 1].Distance(route[i]);
  const double target = length * p.PathPercent;
  geom::Vec2 anchor = route.back();
  geom::Vec2 normal{0, -1};
  double walked = 0;
  for (std::size_t i = 1; i < route.size(); ++i) {
    const geom::Vec2 a = route[i - 1], b = route[i];
    const double seg = a.Distance(b);
    if (walked + seg >= target && seg > 0) {
      const double f = (target - walked) / seg;
      anchor = {a.X + (b.X - a.X) * f, a.Y + (b.Y - a.Y) * f};
      normal = {-(b.Y - a.Y) / seg, (b.X - a.X) / seg};
      break;
    }
    walked += seg;
  }
  auto free = [&](geom::Vec2 c) { return canPlaceTowerForPlayer(c.X, c.Y, activePlayerID); };
  for (double d : kSideDistances) {
    for (double side : {1.0, -1.0}) {
      const geom::Vec2 c{anchor.X + normal.X * d * side, anchor.Y + normal.Y * d * side};
      if (free(c)) return c;
    }
  }
  for (double dy = -kGridReach; dy <= kGridReach; dy += kGridStep) {
    for (double dx = -kGridReach; dx <= kGridReach; dx += kGridStep) {
      const geom::Vec2 c{anchor.X + dx, anchor.Y + dy};
      if (free(c)) return c;
    }
  }
  return {anchor.X + normal.X * kDefaultSide, anchor.Y + normal.Y * kDefaultSide};
}

void Scene::initChallenge() {
  if (!challenge.def) return;
  const data::ChallengeDef& def = *challenge.def;
  currency = def.StartCurrency;
  lives = def.StartLives;
  waves = def.Waves;  // a deep copy: nothing the encounter does reaches the catalogue
  dailyMods = data::NeutralModifier();
  const double healthMult = def.Constraints.EnemyHealthMult;
  if (healthMult > 0 && healthMult != 1) dailyMods.EnemyHealthMult = healthMult;
  starCostMult = starUpgradeCostMult = 1;
  combat.world.dailyMods = dailyMods;
  startingLives = lives;
  matchStats.startCurrency = currency;

  for (const data::PrePlacedTower& p : def.PrePlaced) {
    std::string_view id = p.TowerID;
    if (isHeroType(id)) {
      if (!def.HeroID.empty()) {
        id = def.HeroID;
      } else if (!selectedHeroID.empty()) {
        id = selectedHeroID;
      }
    }
    const data::TowerDef* tdef = data::GetTower(id);
    if (tdef == nullptr) continue;
    const geom::Vec2 at = challengeTowerPos(p);
    Tower* t = combat.acquireTower(tdef, at.X, at.Y, dailyMods);
    if (t == nullptr) break;
    t->ID = ++combat.nextTowerID;
    t->Locked = p.Locked;
    for (std::int64_t i = 0; i < p.Level && t->Level < kMaxTowerLevel; ++i) t->Upgrade();
    combat.towers.push_back(t);
    initializeHeroTower(t);
    onHeroTowerDeployed(t);
  }
  if (!combat.towers.empty()) combat.markTowersChanged();

  refreshTowerRosterSelection();
  if (!sel.cachedUnlocked.empty()) sel.tower = sel.cachedUnlocked.front();
  challenge.rewardGiven = challenge.abilityUsed = challenge.synergyActive = false;
  challenge.soldTower = challenge.upgradedTower = false;
  challenge.placedTowers.clear();
  challenge.placedTowers.reserve(data::TowerTable().size());
  challenge.livesLost = 0;
  recalculateSynergies();
}

std::span<const data::TowerID> Scene::challengeRoster() {
  std::vector<data::TowerID>& out = unlockedTowerScratch;
  const data::ChallengeDef& def = *challenge.def;
  if (def.Constraints.NoPlacement) return out;
  if (def.AllowHero && heroTower == nullptr) {
    const std::string hero = def.HeroID.empty() && saveManager != nullptr ? saveManager->GetSelectedHero()
                                                                            : def.HeroID;
    if (!hero.empty()) out.push_back(hero);
  }
  out.insert(out.end(), def.AvailableTowers.begin(), def.AvailableTowers.end());
  return out;
}

bool Scene::isObjectiveMet(const data::Objective& o) {
  switch (o.Type) {
    case data::ObjectiveSurvive:
      return waveMgr.Running().empty() && waveMgr.number >= static_cast<std::int64_t>(waves.size()) &&
             enemies.empty();
    case data::ObjectiveNoLivesLost:
      return challenge.livesLost == 0;
    case data::ObjectiveUseARIA:
      return challenge.abilityUsed;
    case data::ObjectiveSynergy:
      return challenge.synergyActive;
    case data::ObjectiveSellTower:
      return challenge.soldTower;
    case data::ObjectivePlaceTower:
      return challenge.placedTowers.contains(o.Param);
    case data::ObjectiveUpgradeTower:
      return challenge.upgradedTower;
    case data::ObjectiveMaxTowers:
      return static_cast<std::int64_t>(combat.towers.size()) <= objectiveNumber(o.Param);
    default:
      return false;
  }
}

std::vector<ChallengeObjectiveStatus> Scene::GetChallengeObjectiveStatuses() {
  std::vector<ChallengeObjectiveStatus> out;
  if (!challenge.def) return out;
  for (const data::Objective& o : challenge.def->Objectives) out.push_back({o.Label, isObjectiveMet(o)});
  return out;
}

bool Scene::AllChallengeObjectivesMet() {
  if (!challenge.def) return true;
  for (const data::Objective& o : challenge.def->Objectives) {
    if (!isObjectiveMet(o)) return false;
  }
  return true;
}

void Scene::grantChallengeReward() {
  if (gameMode != GameMode::TutorialChallenge || !challenge.def || challenge.rewardGiven) return;
  challenge.rewardGiven = true;
  if (saveManager == nullptr || !AllChallengeObjectivesMet()) return;
  saveManager->CompleteChallenge(challenge.def->ID);
  if (challenge.def->Reward.Crystals > 0) saveManager->AddCrystals(challenge.def->Reward.Crystals);
}

}  // namespace lq::gameplay
