#include "internal/data/endless_waves.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

#include "base/fatal.h"
#include "internal/data/factions.h"
#include "internal/data/rogue_protocol.h"
#include "internal/data/seeded_rng.h"
#include "internal/data/tactical_spawns.h"

namespace lq::data {
namespace {

struct EndlessKind {
  std::string_view id;
  double linear;  // count per wave up to the base count
  double growth;  // count per wave past it, before the growth factor
  std::array<std::int64_t, 3> caps;  // k <= 10, 11 to 25, 26 and above
  std::int64_t fromWave;
  double delayNumerator;  // divided by the pace divisor; basic, fast and swarm derive from bd
  double startAt;
};

constexpr std::size_t kindCount = 17;

// In emission order. Basic's count also adds 8 (see basicCount).
constexpr std::array<EndlessKind, kindCount> kinds = {{
    {"basic", 1.5, 4, {60, 100, 150}, 0, 0, 0},
    {"fast", 1.2, 3.5, {50, 85, 120}, 2, 0, 2},
    {"swarm", 2.5, 7, {120, 200, 300}, 3, 0, 4},
    {"tank", 0.4, 1.5, {25, 45, 60}, 4, 2, 5},
    {"shielded", 0.3, 1.2, {18, 35, 50}, 5, 1.5, 7},
    {"spawner", 0.35, 1, {12, 25, 40}, 4, 2, 6},
    {"flying", 0.25, 0.8, {15, 30, 50}, 5, 1.2, 8},
    {"harrier", 0.16, 0.7, {10, 20, 40}, 6, 0.9, 7},
    {"carrier", 0.1, 0.5, {4, 8, 15}, 8, 2.5, 9},
    {"relay", 0.08, 0.35, {3, 6, 10}, 9, 1.8, 10},
    {"phantom", 0.2, 0.8, {8, 15, 25}, 10, 0.8, 5},
    {"mirage", 0.1, 0.45, {4, 8, 16}, 12, 1, 6},
    {"corruptor", 0.08, 0.4, {3, 6, 10}, 12, 2, 7},
    {"leech", 0.15, 0.6, {5, 10, 18}, 11, 0.9, 6},
    {"bulwark", 0.06, 0.25, {2, 4, 8}, 15, 2, 10},
    {"bomber", 0.06, 0.3, {2, 4, 8}, 16, 2, 11},
    {"hive", 0.06, 0.25, {2, 3, 6}, 15, 2.5, 8},
}};

constexpr std::size_t basicKind = 0;
constexpr std::size_t fastKind = 1;
constexpr std::size_t swarmKind = 2;

std::size_t capTier(std::int64_t k) { return k <= 10 ? 0 : k <= 25 ? 1 : 2; }

std::int64_t kindCountFor(const EndlessKind& kind, std::size_t index, std::int64_t w,
                          std::int64_t n, std::int64_t k) {
  double count;
  if (w <= n) {
    count = index == basicKind ? 1.5 * static_cast<double>(w) + 8
                               : kind.linear * static_cast<double>(w);
  } else {
    double g = 0.08 * static_cast<double>(k) + 1;
    double grown = (kind.growth * static_cast<double>(k)) * g;
    count = index == basicKind ? (1.5 * static_cast<double>(n) + 8) + grown
                               : kind.linear * static_cast<double>(n) + grown;
  }
  return std::min(static_cast<std::int64_t>(count), kind.caps[capTier(k)]);
}

bool inFaction(const FactionDef& faction, std::string_view id) {
  return std::ranges::find(faction.Primary, id) != faction.Primary.end() ||
         std::ranges::find(faction.Secondary, id) != faction.Secondary.end();
}

// On some waves one faction's kinds swell by 40 % and the rest shrink by a
// quarter; the draw comes from a generator of its own per wave and seed.
void applyFactionEmphasis(std::array<std::int64_t, kindCount>& counts, std::int64_t w,
                          std::int64_t seed) {
  seededRNG rng = newSeededRNG(wrappingSeed(w, 54321, seed));
  std::int64_t m = rng.Intn(2) + 3;
  if (w % m != 0) return;
  const FactionDef& faction = *factionDef(rng.Intn(7) + 1);
  for (std::size_t i = 0; i < kindCount; ++i) {
    double factor = inFaction(faction, kinds[i].id) ? 1.4 : 0.75;
    counts[i] = static_cast<std::int64_t>(static_cast<double>(counts[i]) * factor);
  }
}

void appendEscorts(std::vector<WaveSpawn>& spawns, std::int64_t w, std::int64_t k) {
  using namespace std::string_view_literals;
  // Every escort of an endless wave is led as on a late campaign level.
  constexpr std::int64_t escortLevel = 50;
  if (k >= 50) {
    appendSextetGroup(spawns, 9);
    appendSextetGroup(spawns, 13);
  } else if (k >= 25) {
    appendSextetGroup(spawns, 9);
  } else if (k >= 10) {
    constexpr std::array supports = {"commander"sv, "warden"sv, "mender"sv};
    const std::array<std::int64_t, 3> counts = {k / 8 + 1, k / 10 + 1, k / 10 + 1};
    appendEscortGroup(spawns, escortLevel, w, supports, counts, 9);
  } else if (w >= 5) {
    constexpr std::array supports = {"commander"sv, "commander"sv};
    constexpr std::array<std::int64_t, 2> counts = {1, 1};
    appendEscortGroup(spawns, escortLevel, w, supports, counts, 9);
  }
}

void emptyWave(WaveDef& wave) {
  wave.Number = 0;
  wave.Spawns.clear();
  wave.BonusCurrency = 0;
}

}  // namespace

bool isEndlessBossWave(std::int64_t w) { return w >= 50 && w % 50 == 0; }

bool GenerateEndlessWaveInto(WaveDef& wave, std::int64_t w, std::int64_t n, std::int64_t seed,
                             const EnemyDef* boss) {
  bool bossWave = isEndlessBossWave(w);
  if (wave.Spawns.capacity() < static_cast<std::size_t>(EndlessWaveSpawnCapacity) ||
      (bossWave && boss == nullptr)) {
    emptyWave(wave);
    return false;
  }
  std::int64_t k = std::max<std::int64_t>(0, w - n);
  double d = w <= n ? 1 + 0.15 * static_cast<double>(w - 1)
                    : (1 + 0.15 * static_cast<double>(n - 1)) +
                          (0.25 + 0.05 * static_cast<double>(k)) * static_cast<double>(k);

  std::array<std::int64_t, kindCount> counts{};
  for (std::size_t i = 0; i < kindCount; ++i) counts[i] = kindCountFor(kinds[i], i, w, n, k);
  if (!bossWave) applyFactionEmphasis(counts, w, seed);

  double bd = std::max(0.8 / d, 0.08);
  std::vector<WaveSpawn>& spawns = wave.Spawns;
  spawns.clear();
  for (std::size_t i = 0; i < kindCount; ++i) {
    const EndlessKind& kind = kinds[i];
    if (w < kind.fromWave || counts[i] <= 0) continue;
    double delay = i == basicKind ? bd
                   : i == fastKind  ? 0.7 * bd
                   : i == swarmKind ? 0.4 * bd
                                    : kind.delayNumerator / d;
    spawns.push_back({std::string(kind.id), counts[i], delay, kind.startAt});
  }
  appendEscorts(spawns, w, k);
  if (bossWave) spawns.push_back({boss->ID, 1, 0, 15});

  std::int64_t bonus = 20 + 5 * w;
  if (k > 0) bonus += 15 * k;
  if (bossWave) bonus += 570 + 250 * (w / 50);
  wave.Number = w;
  wave.BonusCurrency = bonus;
  return true;
}

WaveDef GenerateEndlessWave(std::int64_t w, std::int64_t n, std::int64_t seed) {
  WaveDef wave;
  wave.Spawns.reserve(static_cast<std::size_t>(EndlessWaveSpawnCapacity));
  std::shared_ptr<const EnemyDef> boss;
  if (isEndlessBossWave(w)) {
    boss = std::make_shared<const EnemyDef>(GenerateRogueProtocol(w, seed));
    if (auto registered = RegisterEnemyDef(boss); !registered) {
      base::Fatal("data: register procedural boss: " + registered.error().Text());
    }
  }
  if (!GenerateEndlessWaveInto(wave, w, n, seed, boss.get())) {
    base::Fatal("data: EndlessWaveSpawnCapacity is smaller than generator output");
  }
  return wave;
}

}  // namespace lq::data
