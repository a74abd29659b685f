// The save manager's accessors of the guided first steps: the tutorial, the
// hero and tower showcases and the upgrade tutorials.
#include <string>

#include "internal/save/manager.h"

namespace lq::save {
namespace {

bool contains(const Map<std::string, bool>& set, std::string_view key) {
  if (!set) return false;
  auto it = set->find(key);
  return it != set->end() && it->second;
}

void mark(Map<std::string, bool>& set, std::string_view key) {
  if (!set) set.emplace();
  set->insert_or_assign(std::string(key), true);
}

// Changes the profile and requests a save, whether or not anything changed.
template <class F>
void changeAndSave(Manager& m, F&& change) {
  m.UpdateProfile([&](PlayerData& d) {
    change(d);
    return true;
  });
}

}  // namespace

bool Manager::IsTutorialCompleted() const {
  return ReadProfile([](const PlayerData& d) { return d.TutorialCompleted; });
}

void Manager::SetTutorialCompleted(bool done) {
  changeAndSave(*this, [&](PlayerData& d) { d.TutorialCompleted = done; });
}

bool Manager::IsHeroShowcaseCompleted() const {
  return ReadProfile([](const PlayerData& d) { return d.HeroShowcaseCompleted || d.TutorialCompleted; });
}

void Manager::SetHeroShowcaseCompleted(bool done) {
  changeAndSave(*this, [&](PlayerData& d) { d.HeroShowcaseCompleted = done; });
}

std::int64_t Manager::GetHeroShowcasePhase() const {
  return ReadProfile([](const PlayerData& d) { return d.HeroShowcasePhase; });
}

void Manager::SetHeroShowcasePhase(std::int64_t phase) {
  changeAndSave(*this, [&](PlayerData& d) { d.HeroShowcasePhase = phase; });
}

bool Manager::HasSeenTowerShowcase(std::string_view tower) const {
  return ReadProfile([&](const PlayerData& d) { return contains(d.TowerShowcasesSeen, tower); });
}

void Manager::SetTowerShowcaseSeen(std::string_view tower) {
  changeAndSave(*this, [&](PlayerData& d) { mark(d.TowerShowcasesSeen, tower); });
}

bool Manager::HasSeenUpgradeTutorial(std::string_view key) const {
  return ReadProfile([&](const PlayerData& d) { return contains(d.UpgradeTutorialsSeen, key); });
}

void Manager::SetUpgradeTutorialSeen(std::string_view key) {
  changeAndSave(*this, [&](PlayerData& d) { mark(d.UpgradeTutorialsSeen, key); });
}

bool Manager::IsUpgradeTutorialDone(std::string_view key) const {
  return ReadProfile([&](const PlayerData& d) { return contains(d.UpgradeTutorialsDone, key); });
}

void Manager::SetUpgradeTutorialDone(std::string_view key) {
  changeAndSave(*this, [&](PlayerData& d) { mark(d.UpgradeTutorialsDone, key); });
}

}  // namespace lq::save
