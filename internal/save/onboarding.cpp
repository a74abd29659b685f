// The save manager's accessors of the guided first steps (tutorial, hero and
// tower showcases, upgrade tutorials), the two bonus-star counts and the
// player's own input bindings.
#include <string>

#include "internal/save/manager.h"

namespace lq::save {
namespace {

// A copy of saved bindings that shares nothing with them; a key list without
// keys is copied as no list at all.
std::optional<bindings::BindingData> copyBindings(const std::optional<bindings::BindingData>& from) {
  if (!from) return std::nullopt;
  bindings::BindingData out;
  for (const auto& [action, entry] : *from) {
    std::optional<bindings::BindingEntry>& copy = out[action];
    if (!entry) continue;
    copy.emplace();
    copy->Button = entry->Button;
    copy->Modifier = entry->Modifier;
    if (entry->Keys && !entry->Keys->empty()) copy->Keys = *entry->Keys;
  }
  return out;
}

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

void Manager::AddBonusStars(std::int64_t n) {
  changeAndSave(*this, [&](PlayerData& d) { d.BonusStars += n; });
}

void Manager::AddBonusMasteryStars(std::int64_t n) {
  changeAndSave(*this, [&](PlayerData& d) { d.BonusMasteryStars += n; });
}

std::optional<bindings::BindingData> Manager::GetInputBindings() const {
  return ReadProfile([](const PlayerData& d) { return copyBindings(d.InputBindings); });
}

void Manager::SetInputBindings(const std::optional<bindings::BindingData>& bindings) {
  std::optional<bindings::BindingData> copy = copyBindings(bindings);
  changeAndSave(*this, [&](PlayerData& d) { d.InputBindings = std::move(copy); });
}

}  // namespace lq::save
