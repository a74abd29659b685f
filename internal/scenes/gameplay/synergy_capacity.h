// Where synergy rebuilds keep their results: the tower types a synergy can
// name, resolved once to bucket indices, so that detection looks buckets up
// by index and never by name on the tick.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "internal/data/synergies.h"
#include "internal/data/towers.h"

namespace lq::gameplay {

// One bucket per tower type of the catalogue's unlock order (heroes
// included); a synergy names no other type.
inline constexpr std::size_t kSynergyBucketCount = data::TowerUnlockOrder.size();
inline constexpr std::int64_t kNoSynergyBucket = -1;

// The bucket of a tower type, or kNoSynergyBucket.
std::int64_t synergyBucketOf(const data::TowerDef* def);

// A synergy definition's slots as bucket indices, in slot order.
struct synergySlots {
  std::array<std::int64_t, 16> bucket{};
  std::size_t count = 0;
  std::span<const std::int64_t> view() const { return {bucket.data(), count}; }
};

// The slots of the catalogue's synergy at this index (table order).
const synergySlots& synergySlotsAt(std::size_t defIndex);
// The most slots any synergy of the catalogue has.
std::size_t maxSynergySlotCount();

// The catalogue index of a definition of the table, or SynergyCount for a
// record that is not the table's own (a renamed copy, a test's record).
std::size_t synergyIndexOf(const data::SynergyDef* def);

}  // namespace lq::gameplay
