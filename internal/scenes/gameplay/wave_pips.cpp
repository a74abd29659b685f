#include "internal/scenes/gameplay/wave_pips.h"

#include <algorithm>

namespace lq::gameplay {

namespace {
constexpr std::uint64_t kWaveMax = 0xFFFFF;
constexpr std::uint64_t kCountMax = 0x3FFFFF;

std::int64_t waveOf(std::uint64_t v) { return static_cast<std::int64_t>(v >> 44); }
std::int64_t drainedOf(std::uint64_t v) { return static_cast<std::int64_t>((v >> 22) & kCountMax); }
std::int64_t totalOf(std::uint64_t v) { return static_cast<std::int64_t>(v & kCountMax); }
bool live(std::uint64_t v) { return waveOf(v) != 0 && drainedOf(v) < totalOf(v); }

// Stable: an element moves left only past strictly larger keys.
template <typename T, typename Key>
void insertionSort(T* items, std::int64_t n, Key key) {
  for (std::int64_t i = 1; i < n; ++i) {
    T item = items[i];
    std::int64_t j = i - 1;
    while (j >= 0 && key(items[j]) > key(item)) {
      items[j + 1] = items[j];
      --j;
    }
    items[j + 1] = item;
  }
}
}  // namespace

std::uint64_t packWavePipSlot(std::int64_t wave, std::int64_t drained, std::int64_t total) {
  if (wave < 1 || total < 1) return 0;
  const auto w = std::min<std::uint64_t>(static_cast<std::uint64_t>(wave), kWaveMax);
  const auto t = std::min<std::uint64_t>(static_cast<std::uint64_t>(total), kCountMax);
  auto d = static_cast<std::uint64_t>(std::clamp<std::int64_t>(drained, 0, kCountMax));
  d = std::min(d, t);
  if (d >= t) return 0;
  return w << 44 | d << 22 | t;
}

void WavePipSlots::Clear() {
  for (auto& s : slots) s.exchange(0);
}

void WavePipSlots::Compact() {
  std::array<std::uint64_t, kSlots> kept{};
  std::int64_t n = 0;
  for (auto& s : slots) {
    const std::uint64_t v = s.load();
    if (live(v)) kept[n++] = v;
  }
  insertionSort(kept.data(), n, waveOf);
  for (std::int64_t i = 0; i < kSlots; ++i) slots[i].exchange(i < n ? kept[i] : 0);
}

void WavePipSlots::Begin(std::int64_t wave, std::int64_t total) {
  if (wave < 1 || total < 1) return;
  const std::uint64_t packed = packWavePipSlot(wave, 0, total);
  const std::int64_t clamped = waveOf(packed);
  for (auto& s : slots) {
    if (waveOf(s.load()) == clamped) {
      s.exchange(packed);
      Compact();
      return;
    }
  }
  int target = -1;
  for (int i = 0; i < kSlots && target < 0; ++i) {
    if (slots[i].load() == 0) target = i;
  }
  if (target < 0) {
    target = 0;
    for (int i = 1; i < kSlots; ++i) {
      if (waveOf(slots[i].load()) < waveOf(slots[target].load())) target = i;
    }
  }
  slots[target].exchange(packed);
  Compact();
}

void WavePipSlots::Add(std::int64_t wave, std::int64_t count) {
  if (wave < 1 || count < 1) return;
  const std::int64_t key = std::min<std::int64_t>(wave, kWaveMax);
  for (auto& s : slots) {
    std::uint64_t cur = s.load();
    while (waveOf(cur) == key) {
      if (s.compare_exchange_weak(cur, packWavePipSlot(wave, drainedOf(cur), totalOf(cur) + count))) {
        return;
      }
    }
  }
  for (auto& s : slots) {
    std::uint64_t expected = 0;
    if (s.compare_exchange_strong(expected, packWavePipSlot(wave, 0, count))) {
      Compact();
      return;
    }
  }
}

bool WavePipSlots::Drain(std::int64_t wave) {
  if (wave < 1) return false;
  const std::int64_t key = std::min<std::int64_t>(wave, kWaveMax);
  for (auto& s : slots) {
    std::uint64_t cur = s.load();
    while (waveOf(cur) == key && drainedOf(cur) < totalOf(cur)) {
      const std::uint64_t next = packWavePipSlot(wave, drainedOf(cur) + 1, totalOf(cur));
      if (s.compare_exchange_weak(cur, next)) {
        if (next != 0) return false;
        Compact();
        return true;
      }
    }
  }
  return false;
}

std::int64_t WavePipSlots::LiveCount() const {
  std::int64_t n = 0;
  for (const auto& s : slots) n += live(s.load()) ? 1 : 0;
  return n;
}

WavePipDisplay WavePipSlots::LoadDisplay() const {
  WavePipDisplay out;
  for (const auto& s : slots) {
    const std::uint64_t v = s.load();
    if (live(v)) out.Slots[out.Count++] = {waveOf(v), drainedOf(v), totalOf(v)};
  }
  insertionSort(out.Slots.data(), out.Count, [](const wavePipDisplaySlot& d) { return d.Wave; });
  return out;
}

void WavePipSlots::RefreshSnapshot(bool waveActive, bool canSpawnNext) {
  const std::int64_t n = std::min<std::int64_t>(LiveCount(), kSlots);
  std::uint32_t word = static_cast<std::uint32_t>(n);
  if (n > 0 || waveActive) word |= kPipBusyBit;
  if (canSpawnNext) word |= kPipCanSpawnBit;
  snapshot.exchange(word);
}

std::int64_t wavePipReachableSlotCount(bool unboundedSupply, bool moreWaves, std::int64_t live,
                                       std::int64_t wavesTotal, std::int64_t wavesStarted) {
  live = std::clamp<std::int64_t>(live, 0, WavePipSlots::kSlots);
  if (unboundedSupply) return WavePipSlots::kSlots;
  if (!moreWaves) return live;
  return std::min<std::int64_t>(WavePipSlots::kSlots,
                                live + std::max<std::int64_t>(0, wavesTotal - wavesStarted));
}

}  // namespace lq::gameplay
