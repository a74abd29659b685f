// The hero towers' place in the tick: each hero's level rises with the
// experience gathered so far, then its own mechanic runs. At the end of the
// encounter the experience it earned is stored with the profile.
#include <algorithm>

#include "absl/container/flat_hash_map.h"
#include "internal/data/heroes.h"
#include "internal/scenes/gameplay/scene.h"

namespace lq::gameplay {

void Scene::updateHeroMechanics(double simDt) {
  if (heroTower != nullptr)
    updateHeroMechanics(heroTower, simDt);
}

// The profile's stored experience plus this encounter's; without a save
// manager the hero stays at the level it started with.
std::int64_t Scene::heroExperienceTotal(const Tower &t) const {
  if (saveManager == nullptr)
    return 0;
  return saveManager->GetHeroXP(t.Def->ID) + t.HeroXPEarned;
}

void Scene::updateHeroMechanics(Tower *t, double simDt) {
  if (t == nullptr || !t->IsHero || t->Def == nullptr)
    return;
  const std::int64_t level = data::HeroLevelFromXP(heroExperienceTotal(*t));
  if (level > t->HeroLevel) { // never falls within an encounter
    t->HeroLevel = level;
    t->recalculateStats();
  }
  const std::string_view id = t->Def->ID;
  if (id == "hero_adagio") {
    // Frost belongs to living enemies only.
    absl::erase_if(t->HeroFrostStacks,
                   [](const auto &entry) { return entry.first->Dead; });
  } else if (id == "hero_overture") {
    updateHeroOverture(t, simDt);
  } else if (id == "hero_staccato") {
    t->HeroStaccatoFireVFX = std::max(0.0, t->HeroStaccatoFireVFX - 6 * simDt);
    updateHeroStaccato(t, simDt);
  } else if (id == "hero_cacophony") {
    updateHeroCacophony(t, simDt);
  } else if (id == "hero_crescendo") {
    updateHeroCrescendo(t, simDt);
  }
}

// A hero mechanic's damage takes the music's factor, as the towers' shots
// do; in a networked match the factor is 1.
double Scene::heroDamage(Tower& t, double raw) { return raw * combat.musicFactor(&t); }

void Scene::awardHeroXP(bool victory) {
  const Tower *t = heroTower;
  if (t == nullptr || t->Def == nullptr || saveManager == nullptr)
    return;
  if (gameMode == GameMode::Rogue || gameMode == GameMode::Coop)
    return;
  const std::int64_t amount = t->HeroXPEarned + (victory ? 50 : 0);
  if (amount <= 0)
    return;
  const std::string_view id = t->Def->ID;
  saveManager->AddHeroXP(id, amount);
  if (match.achievements != nullptr)
    match.achievements->OnHeroLevel(id, saveManager->GetHeroLevel(id));
}

} // namespace lq::gameplay
