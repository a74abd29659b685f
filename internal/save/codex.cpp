#include "internal/save/codex.h"

#include "internal/data/enemies.h"
#include "internal/data/factions.h"
#include "internal/data/synergies.h"
#include "internal/save/evolution_rewards.h"
#include "internal/save/go_int.h"
#include "internal/save/profile_maps.h"
#include "internal/save/star_economy.h"

namespace lq::save {
namespace {

// A mark: a save only when the key was not marked yet.
template <class M, class Key>
void mark(ProfileStore& store, std::optional<M> PlayerData::*set, const Key& key) {
  store.UpdateProfile([&](PlayerData& d) { return markLocked(d.*set, key); });
}

template <class M, class Key>
bool marked(const ProfileStore& store, std::optional<M> PlayerData::*set, const Key& key) {
  return store.ReadProfile([&](const PlayerData& d) { return isMarked(d.*set, key); });
}

}  // namespace

bool markTransmissionSeenLocked(PlayerData& d, std::string_view id) {
  const bool marked = markLocked(d.SeenTransmissions, id);
  // Tested on every mark of the introduction, so a profile that saw it
  // before the grant existed gets the upgrade too.
  const bool granted = id == kRepriseIntroMark && grantFreeRepriseLocked(d);
  return marked || granted;
}

bool grantFreeRepriseLocked(PlayerData& d) {
  return isMarked(d.SeenTransmissions, kRepriseIntroMark) && markLocked(d.StarUpgrades, kFreeRepriseUpgrade);
}

bool hasSeenFlyingEnemiesLocked(const PlayerData& d) {
  if (!d.SeenEnemies) return false;
  for (const auto& [id, seen] : *d.SeenEnemies) {
    const data::EnemyDef* def = seen ? data::GetEnemy(id) : nullptr;
    if (def != nullptr && def->IsFlying) return true;
  }
  return false;
}

void Codex::MarkEnemySeen(std::string_view enemy) { mark(store_, &PlayerData::SeenEnemies, enemy); }
bool Codex::IsEnemySeen(std::string_view enemy) const { return marked(store_, &PlayerData::SeenEnemies, enemy); }
void Codex::MarkEnemyIntroShown(std::string_view enemy) { mark(store_, &PlayerData::EnemyIntroShown, enemy); }
bool Codex::IsEnemyIntroShown(std::string_view enemy) const {
  return marked(store_, &PlayerData::EnemyIntroShown, enemy);
}
void Codex::MarkSynergySeen(std::string_view synergy) { mark(store_, &PlayerData::SeenSynergies, synergy); }
bool Codex::IsSynergySeen(std::string_view synergy) const {
  return marked(store_, &PlayerData::SeenSynergies, synergy);
}
void Codex::MarkSynergyPlusSeen(std::string_view synergy) { mark(store_, &PlayerData::SynergyPlusSeen, synergy); }
bool Codex::IsSynergyPlusSeen(std::string_view synergy) const {
  return marked(store_, &PlayerData::SynergyPlusSeen, synergy);
}
void Codex::MarkCorruptionSeen(std::string_view effect) { mark(store_, &PlayerData::SeenCorruptions, effect); }
bool Codex::IsCorruptionSeen(std::string_view effect) const {
  return marked(store_, &PlayerData::SeenCorruptions, effect);
}
void Codex::MarkMusicHeard(std::int64_t track) { mark(store_, &PlayerData::HeardMusic, track); }
bool Codex::IsMusicHeard(std::int64_t track) const { return marked(store_, &PlayerData::HeardMusic, track); }

void Codex::MarkTransmissionSeen(std::string_view id) {
  store_.UpdateProfile([&](PlayerData& d) { return markTransmissionSeenLocked(d, id); });
}
bool Codex::IsTransmissionSeen(std::string_view id) const { return marked(store_, &PlayerData::SeenTransmissions, id); }

std::vector<data::EnemyID> Codex::GetSeenEnemies() const {
  std::vector<data::EnemyID> out;
  store_.ReadProfile([&](const PlayerData& d) {
    for (std::string_view id : data::canonicalEnemyOrder()) {
      if (isMarked(d.SeenEnemies, id)) out.emplace_back(id);
    }
  });
  return out;
}

bool Codex::HasSeenFlyingEnemies() const {
  return store_.ReadProfile([](const PlayerData& d) { return hasSeenFlyingEnemiesLocked(d); });
}

std::vector<std::int64_t> Codex::GetHeardMusic() const {
  std::vector<std::int64_t> out;
  store_.ReadProfile([&](const PlayerData& d) {
    if (!d.HeardMusic) return;
    for (const auto& [track, heard] : *d.HeardMusic) {
      if (heard) out.push_back(track);
    }
  });
  return out;
}

std::vector<std::string> Codex::GetSeenTransmissions() const {
  std::vector<std::string> out;
  store_.ReadProfile([&](const PlayerData& d) {
    if (!d.SeenTransmissions) return;
    for (const auto& [id, seen] : *d.SeenTransmissions) {
      if (seen) out.emplace_back(id.view());
    }
  });
  return out;
}

std::int64_t Codex::GetSynergyXP(std::string_view synergy) const {
  return store_.ReadProfile([&](const PlayerData& d) { return valueAt(d.SynergyXP, synergy); });
}

std::int64_t Codex::GetSynergyLevel(std::string_view synergy) const {
  return data::SynergyLevelFromXP(GetSynergyXP(synergy));
}

void Codex::AddSynergyXP(std::string_view synergy, std::int64_t amount) {
  store_.WriteProfile([&](PlayerData& d) {
    std::int64_t& xp = entryLocked(d.SynergyXP, synergy);
    const std::int64_t before = xp;
    xp = wrapAdd(before, amount);
    queueEvolutionCrossingLocked(d, synergy, before, xp);
  });
  store_.requestSave();
}

HashMap<std::string, std::int64_t> Codex::GetAllSynergyXP() const {
  return store_.ReadProfile(
      [](const PlayerData& d) { return d.SynergyXP.value_or(HashMap<std::string, std::int64_t>{}); });
}

}  // namespace lq::save
