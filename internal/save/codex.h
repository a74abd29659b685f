// The codex: what the player has met across the modes. Enemy kinds seen and
// whose intro card was shown, synergies found and their "plus" form, the
// experience each synergy earned, corruption effects, music heard and ZAVO's
// transmissions received (with one-shot markers that other screens set).
//
// Marks are sets: a key counts only while stored as true, and nothing here
// unmarks one. A mark that is new requests a save; marking again changes
// nothing and requests none. Keys are taken as the callers give them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "internal/data/types.h"
#include "internal/save/profile.h"
#include "internal/save/profile_store.h"

namespace lq::save {

// ---- Rules, run by a caller that holds the data lock.

// Marks the transmission and, for the Reprise introduction, grants the first
// Reprise star upgrade free when it is not owned. True when either changed.
bool markTransmissionSeenLocked(PlayerData& d, std::string_view id);
// Owns the first Reprise star upgrade once the Reprise introduction was seen;
// true when it granted it now.
bool grantFreeRepriseLocked(PlayerData& d);
// Whether a marked enemy kind flies, by the enemy table.
bool hasSeenFlyingEnemiesLocked(const PlayerData& d);

// ---- The manager's operations.
class Codex : ProfileArea {
 public:
  void MarkEnemySeen(std::string_view enemy);
  bool IsEnemySeen(std::string_view enemy) const;
  void MarkEnemyIntroShown(std::string_view enemy);
  bool IsEnemyIntroShown(std::string_view enemy) const;
  void MarkSynergySeen(std::string_view synergy);
  bool IsSynergySeen(std::string_view synergy) const;
  void MarkSynergyPlusSeen(std::string_view synergy);
  bool IsSynergyPlusSeen(std::string_view synergy) const;
  void MarkCorruptionSeen(std::string_view effect);
  bool IsCorruptionSeen(std::string_view effect) const;
  void MarkMusicHeard(std::int64_t track);
  bool IsMusicHeard(std::int64_t track) const;
  void MarkTransmissionSeen(std::string_view id);
  bool IsTransmissionSeen(std::string_view id) const;

  // The marked kinds in the catalogue's enemy order; kinds outside it are
  // kept but not listed.
  std::vector<data::EnemyID> GetSeenEnemies() const;
  bool HasSeenFlyingEnemies() const;
  // In no defined order.
  std::vector<std::int64_t> GetHeardMusic() const;
  // Markers included; in no defined order.
  std::vector<std::string> GetSeenTransmissions() const;

  std::int64_t GetSynergyXP(std::string_view synergy) const;
  // 1 to 10, from the synergy's experience.
  std::int64_t GetSynergyLevel(std::string_view synergy) const;
  // Adds any amount, 0 and negative ones too, and queues the synergy's
  // evolution reward when it first reaches level 10. Always requests a save.
  void AddSynergyXP(std::string_view synergy, std::int64_t amount);
  // Every stored entry, also those of 0 or less; the caller's own copy.
  HashMap<std::string, std::int64_t> GetAllSynergyXP() const;

 protected:
  explicit Codex(ProfileStore& store) : ProfileArea(store) {}
};

}  // namespace lq::save
