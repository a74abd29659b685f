// The wave telemetry of the HUD's top bar: six packed slots, one per wave in
// flight, each counting the enemies its wave has produced and resolved so
// far. Every spawn into a running wave adds to its slot and every death, leak
// or given-up spawn drains one, so the pips show what is still out there
// without walking the enemy list.
//
// Slots are written with atomic exchanges or compare-and-swap loops, so a
// reader always sees a whole word.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

namespace lq::gameplay {

// Bits 63–44 wave number, 43–22 drained, 21–0 total; 0 when the wave is
// invalid or fully resolved.
std::uint64_t packWavePipSlot(std::int64_t wave, std::int64_t drained, std::int64_t total);

struct wavePipDisplaySlot {
  std::int64_t Wave = 0;
  std::int64_t Drained = 0;
  std::int64_t Total = 0;
};

struct WavePipDisplay {
  std::array<wavePipDisplaySlot, 6> Slots{};
  std::int64_t Count = 0;
};

// Summary word bits read by the HUD's wave button.
inline constexpr std::uint32_t kPipBusyBit = 1u << 8;
inline constexpr std::uint32_t kPipCanSpawnBit = 1u << 9;

class WavePipSlots {
 public:
  static constexpr int kSlots = 6;

  void Clear();
  // Slots in ascending wave order from slot 0, empty ones after them.
  void Compact();
  // Opens wave's slot with total enemies (restarting a slot it already has);
  // with all six busy the oldest wave loses its pip.
  void Begin(std::int64_t wave, std::int64_t total);
  void Add(std::int64_t wave, std::int64_t count);
  // Answers true when this resolved the wave's last enemy (and compacted).
  bool Drain(std::int64_t wave);

  // Live slots: wave set and fewer drained than produced.
  std::int64_t LiveCount() const;
  WavePipDisplay LoadDisplay() const;
  std::uint64_t Raw(int i) const { return slots[i].load(); }
  void StoreRaw(int i, std::uint64_t v) { slots[i].exchange(v); }

  // Recomputes the summary word from the slots and the runtime's two flags.
  void RefreshSnapshot(bool waveActive, bool canSpawnNext);
  std::uint32_t Snapshot() const { return snapshot.load(); }

 private:
  std::array<std::atomic<std::uint64_t>, kSlots> slots{};
  std::atomic<std::uint32_t> snapshot{0};
};

// Pips the player can still expect to fill: all six in the modes that never
// run out of waves, else the live ones plus the waves not yet started.
std::int64_t wavePipReachableSlotCount(bool unboundedSupply, bool moreWaves, std::int64_t live,
                                       std::int64_t wavesTotal, std::int64_t wavesStarted);

}  // namespace lq::gameplay
