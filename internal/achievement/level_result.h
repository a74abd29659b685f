// The facts an encounter hands to the achievement hooks when a stage ends or a
// boss dies. Text, list and set fields are views of the caller's own data:
// a result is passed by value and never kept, so reporting a boss kill in the
// middle of a tick builds nothing on the heap.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace lq::achievement {

struct LevelResult {
  std::int64_t LevelNum = 0;
  std::int64_t Stars = 0;  // 0 for a defeat
  std::int64_t LivesLost = 0;
  std::int64_t TowersPlaced = 0;  // standing at the end
  // The distinct tower types placed during the stage, hero towers included.
  std::span<const std::string_view> TowerTypes;
  std::int64_t CurrencySpent = 0;
  std::int64_t CurrencyEarned = 0;  // always 0; no rule reads it
  std::int64_t StartCurrency = 0;
  std::int64_t GameMode = 0;
  std::int64_t WaveReached = 0;
  std::int64_t ReprisesUsed = 0;
  std::int64_t LivesAtEnd = 0;
  std::int64_t Difficulty = 0;
};

struct BossResult {
  std::string_view BossID;
  std::string_view KillerTowerType;  // empty when no tower dealt the blow
  std::span<const std::string> WeakToTowers;
  std::int64_t LivesLostInLevel = 0;
  std::int64_t GameMode = 0;
  bool IsRogueProtocol = false;
};

}  // namespace lq::achievement
