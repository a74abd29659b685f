// The encounter's hero: which hero tower it offers, the opening credits that
// make sure the player can afford it, and the moment a placed hero-type
// tower becomes a working hero registered as the encounter's hero.
#include "internal/data/heroes.h"
#include "internal/data/towers.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {
namespace {

bool hasHeroDef(const Tower *t) {
  return t != nullptr && t->Def != nullptr && t->Def->IsHero;
}

} // namespace

// Versus and the hero showcase offer no hero of their own choosing; a
// challenge offers its own hero or, when it allows one, the profile's; a
// replay plays the hero its header named. A roguelike run names its opening
// hero through the run model, which keeps the current choice until it does.
void Scene::loadSelectedHeroForLevel() {
  heroTower = nullptr;
  switch (gameMode) {
  case GameMode::Versus:
  case GameMode::HeroShowcase:
    selectedHeroID.clear();
    return;
  case GameMode::Rogue:
    return;
  case GameMode::TutorialChallenge:
    if (challenge.def) {
      if (!challenge.def->AllowHero) {
        selectedHeroID.clear();
      } else if (!challenge.def->HeroID.empty()) {
        selectedHeroID = challenge.def->HeroID;
      } else {
        selectedHeroID = saveManager != nullptr ? saveManager->GetSelectedHero()
                                                : std::string();
      }
      return;
    }
    break;
  default:
    break;
  }
  if (replayMode)
    return;
  selectedHeroID =
      saveManager != nullptr ? saveManager->GetSelectedHero() : std::string();
}

data::TowerID Scene::openingHeroTowerID() const {
  switch (gameMode) {
  case GameMode::Versus:
  case GameMode::HeroShowcase:
  case GameMode::Rogue: // the run model's opening hero; none without it
    return {};
  case GameMode::TutorialChallenge:
    if (challenge.def) {
      if (!challenge.def->AllowHero)
        return {};
      if (!challenge.def->HeroID.empty())
        return challenge.def->HeroID;
    }
    break;
  default:
    break;
  }
  return selectedHeroID;
}

void Scene::ensureOpeningHeroCurrency() {
  const data::TowerID hero = openingHeroTowerID();
  if (hero.empty())
    return;
  const data::TowerDef *def = data::GetTower(hero);
  if (def == nullptr)
    return;
  const std::int64_t price = towerModCost(*def);
  if (currency < price)
    currency = price;
}

void Scene::initializeHeroTower(Tower *t) {
  if (!hasHeroDef(t))
    return;
  t->IsHero = true;
  t->HeroLevel = 1;
  const bool plainLevel = gameMode == GameMode::HeroShowcase ||
                          gameMode == GameMode::TutorialChallenge;
  if (!plainLevel && saveManager != nullptr)
    t->HeroLevel = saveManager->GetHeroLevel(t->Def->ID);
  if (t->HeroLevel < 1)
    t->HeroLevel = 1;
  const std::string_view id = t->Def->ID;
  if (id == "hero_adagio") {
    t->HeroFrostStacks.clear();
    if (t->HeroFrostStacks.capacity() < adagioFrostReserve.capacity()) t->HeroFrostStacks.swap(adagioFrostReserve);
  } else if (id == "hero_overture") {
    t->ChainCount = 2;
    t->SkillChainCount = 2;
  } else if (id == "hero_crescendo") {
    t->HeroPulseDmg = 15;
    t->HeroPulseTimer = 0;
    t->HeroPulseCount = 0;
  }
  t->recalculateStats();
}

// A later hero replaces an earlier one as the encounter's hero.
void Scene::onHeroTowerDeployed(Tower *t) {
  if (!hasHeroDef(t))
    return;
  heroTower = t;
  refreshTowerRosterSelection();
}

} // namespace lq::gameplay
