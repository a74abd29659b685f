#include <algorithm>
#include <array>
#include <string_view>

#include "base/fatal.h"
#include "internal/maze/waves.h"

namespace lq::maze {
namespace {

struct ScaledKind {
  std::string_view id;
  double linear;  // count per wave up to the list's length, times the difficulty
  double growth;  // count per wave past it, times the growth factor
  std::int64_t fromWave;
  double delay;
  double startAt;
};

// In emission order. Basic's count also adds 8.
constexpr std::array<ScaledKind, 17> scaledKinds = {{
    {"basic", 1.5, 3, 0, 0.5, 0},
    {"fast", 1, 2.5, 2, 0.4, 2},
    {"swarm", 2, 5, 3, 0.3, 4},
    {"tank", 0.3, 1.2, 4, 1.2, 5},
    {"spawner", 0.2, 0.7, 4, 2, 6},
    {"shielded", 0.25, 0.9, 5, 1, 7},
    {"flying", 0.2, 0.6, 5, 1.2, 8},
    {"harrier", 0.12, 0.5, 6, 0.9, 7},
    {"carrier", 0.08, 0.35, 8, 2.5, 9},
    {"relay", 0.06, 0.25, 9, 1.8, 10},
    {"phantom", 0.15, 0.6, 10, 1.3, 5},
    {"leech", 0.1, 0.45, 11, 0.9, 6},
    {"mirage", 0.08, 0.35, 12, 1, 6},
    {"corruptor", 0.06, 0.3, 12, 2, 7},
    {"bulwark", 0.05, 0.2, 15, 2, 10},
    {"hive", 0.05, 0.2, 15, 2.5, 8},
    {"bomber", 0.05, 0.22, 16, 2, 11},
}};

struct SupportKind {
  std::string_view id;
  double delay;
  double startAt;
};

// Emitted whenever their count is above zero.
constexpr std::array<SupportKind, 3> supportKinds = {{
    {"commander", 3, 9}, {"warden", 3.5, 9}, {"mender", 0, 10},  // the whole group is due at once
}};

// Caps for k <= 10, 11 to 25 and 26 and above: the scaled kinds, then the supports.
constexpr std::array<std::array<std::int64_t, 3>, 20> caps = {{
    {60, 100, 150}, {50, 85, 120}, {100, 180, 280}, {25, 40, 55}, {10, 20, 35}, {18, 30, 45}, {12, 25, 45},
    {8, 16, 30},    {3, 6, 12},    {2, 5, 8},       {8, 15, 25},  {5, 8, 15},   {4, 8, 14},   {3, 5, 8},
    {2, 4, 6},      {2, 3, 5},     {2, 4, 6},       {2, 4, 6},    {2, 3, 5},    {2, 3, 5},
}};

std::int64_t scaledCount(std::size_t kind, std::int64_t w, std::int64_t n, std::int64_t k, double d) {
  const ScaledKind& s = scaledKinds[kind];
  const auto wd = static_cast<double>(w);
  const auto nd = static_cast<double>(n);
  const auto kd = static_cast<double>(k);
  const double g = 0.06 * kd + 1;
  double count;
  if (kind == 0) {
    count = w <= n ? (1.5 * wd) * d + 8 : ((1.5 * nd) * d + 8) + (3 * kd) * g;
  } else if (kind == 1) {
    count = w <= n ? d * wd : (2.5 * kd) * g + nd * d;
  } else if (kind == 2) {
    count = w <= n ? (wd + wd) * d : (5 * kd) * g + (nd + nd) * d;
  } else {
    count = w <= n ? (s.linear * wd) * d : (s.growth * kd) * g + (s.linear * nd) * d;
  }
  return static_cast<std::int64_t>(count);
}

std::array<std::int64_t, 3> supportCounts(std::int64_t w, std::int64_t n, std::int64_t k) {
  if (k >= 10) return {k / 8 + 1, k / 10 + 1, k / 10 + 1};
  if (k < 5 && w < n - 2) return {0, 0, w >= 6 && w % 4 == 0 ? 1 : 0};
  return {1, k >= 3 ? 1 : 0, k < 3 ? 1 : 0};
}

}  // namespace

bool GenerateMazeEndlessWaveInto(data::WaveDef& wave, std::int64_t w, std::int64_t n, double d) {
  std::vector<data::WaveSpawn>& spawns = wave.Spawns;
  spawns.clear();
  if (spawns.capacity() < static_cast<std::size_t>(MazeEndlessWaveSpawnCapacity)) {
    wave.Number = 0;
    wave.BonusCurrency = 0;
    return false;
  }
  const std::int64_t k = std::max<std::int64_t>(0, w - n);
  const std::size_t tier = k <= 10 ? 0 : k <= 25 ? 1 : 2;
  for (std::size_t i = 0; i < scaledKinds.size(); ++i) {
    std::int64_t count = std::min(scaledCount(i, w, n, k, d), caps[i][tier]);
    if (w >= scaledKinds[i].fromWave && count > 0) {
      spawns.push_back({scaledKinds[i].id, count, scaledKinds[i].delay, scaledKinds[i].startAt});
    }
  }
  const std::array<std::int64_t, 3> supports = supportCounts(w, n, k);
  for (std::size_t i = 0; i < supportKinds.size(); ++i) {
    std::int64_t count = std::min(supports[i], caps[scaledKinds.size() + i][tier]);
    if (count > 0) spawns.push_back({supportKinds[i].id, count, supportKinds[i].delay, supportKinds[i].startAt});
  }
  std::int64_t bonus = static_cast<std::int64_t>(2.5 * static_cast<double>(w)) + 15;
  if (k > 0) bonus += 10 * k;
  if (w >= 15 && w % 10 == 5) {
    spawns.push_back({"boss_tunnelbore", 1, 0, 12});
    bonus += 150;
  }
  if (w >= 20 && w % 8 == 4) {
    spawns.push_back({"boss_gridshatter", 1, 0, 14});
    bonus += 175;
  }
  if (w >= 50 && w % 50 == 0) {
    spawns.push_back({"rogue_protocol", 1, 0, 15});
    bonus += 500 + 250 * (w / 50);
  }
  wave.Number = w;
  wave.BonusCurrency = bonus;
  return true;
}

data::WaveDef GenerateMazeEndlessWave(std::int64_t w, std::int64_t n, double d) {
  data::WaveDef wave;
  wave.Spawns.reserve(static_cast<std::size_t>(MazeEndlessWaveSpawnCapacity));
  if (!GenerateMazeEndlessWaveInto(wave, w, n, d)) {
    base::Fatal("maze: MazeEndlessWaveSpawnCapacity is smaller than generator output");
  }
  return wave;
}

}  // namespace lq::maze
