// The per-type figures of an encounter's lifetime report, keyed by display
// names as the profile keeps them: two types sharing a name are summed under
// one key. Kept in fixed room and rebuilt at the result, so reporting never
// allocates; names are views of the catalogue, which outlives the report.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>

#include "internal/scenes/gameplay/enemy_kill_tally.h"

namespace lq::gameplay {

// Sums by name; a name beyond the room is left out.
template <class V, std::size_t N>
class NamedTotals {
 public:
  using Entry = std::pair<std::string_view, V>;

  void Add(std::string_view name, V value) {
    for (std::size_t i = 0; i < count_; ++i) {
      if (entries_[i].first == name) {
        entries_[i].second += value;
        return;
      }
    }
    if (count_ < N) entries_[count_++] = {name, value};
  }
  std::span<const Entry> Entries() const { return {entries_.data(), count_}; }
  void Clear() { count_ = 0; }

 private:
  std::array<Entry, N> entries_{};
  std::size_t count_ = 0;
};

class LifetimeReportTables {
 public:
  // Room for every tower type of the catalogue (21) with some to spare.
  static constexpr std::size_t kTowerKinds = 32;

  void Clear();
  // Lists the name once, however often it is added.
  void AddTowerType(std::string_view name);
  void AddTowerDamage(std::string_view name, double damage) { towerDamage_.Add(name, damage); }
  void AddEnemyKills(std::string_view name, std::int64_t kills) { enemyKills_.Add(name, kills); }

  std::span<const std::string_view> TowerTypes() const { return {towerTypes_.data(), towerTypeCount_}; }
  std::span<const std::pair<std::string_view, double>> TowerDamage() const { return towerDamage_.Entries(); }
  std::span<const std::pair<std::string_view, std::int64_t>> EnemyKills() const { return enemyKills_.Entries(); }

 private:
  std::array<std::string_view, kTowerKinds> towerTypes_{};
  std::size_t towerTypeCount_ = 0;
  NamedTotals<double, kTowerKinds> towerDamage_;
  NamedTotals<std::int64_t, KindTally::kKinds> enemyKills_;
};

}  // namespace lq::gameplay
