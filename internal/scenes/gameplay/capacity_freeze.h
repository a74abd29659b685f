// The capacity freeze watchdog: once an encounter is prepared, every store
// must keep the capacity it was given. Arming records a baseline of named
// capacity counters; each production frame samples them again, keeps their
// high-water marks and counts the frames in which any of them grew. A growth
// changes nothing in play: it is a diagnostic of the allocation-free promise
// for developer tools.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace lq::gameplay {

class Scene;

// What a counter measures; map cardinalities never count as a breach.
enum class CapacityCounterKind : std::uint8_t {
  SliceCapacity = 0,
  NestedSliceCapacity = 1,
  ArenaCapacity = 2,
  MapCardinality = 3,
};

// The display name developer diagnostics print for a grown counter.
std::string_view DisplayName(CapacityCounterKind kind);

struct CapacityCounter {
  std::string_view name;
  CapacityCounterKind kind;
  std::int64_t (*sample)(const Scene&);
};

// The counters in table order.
std::span<const CapacityCounter> CapacityCounters();

inline constexpr std::size_t kCapacitySnapshotSize = 224;

struct sceneCapacitySnapshot {
  std::array<std::int64_t, kCapacitySnapshotSize> values{};
};

struct sceneCapacityFreeze {
  sceneCapacitySnapshot baseline;
  sceneCapacitySnapshot highWater;
  std::uint64_t checks = 0;
  std::uint64_t breaches = 0;
  bool armed = false;

  void arm(const Scene& scene);
  // The number of counters above their baseline; 0 when disarmed.
  std::int64_t observe(const Scene& scene);
};

}  // namespace lq::gameplay
