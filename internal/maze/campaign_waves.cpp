#include <algorithm>
#include <string_view>

#include "internal/maze/maps.h"
#include "internal/maze/waves.h"

namespace lq::maze {

std::vector<data::WaveDef> GetMazeWaves(std::int64_t mapNumber) {
  const MazeMapDef* map = GetMazeMap(mapNumber);
  if (map == nullptr) return {};
  std::vector<data::WaveDef> waves;
  waves.reserve(static_cast<std::size_t>(std::max<std::int64_t>(0, map->Waves)));
  for (std::int64_t w = 1; w <= map->Waves; ++w) {
    waves.push_back(buildMazeWave(w, map->Waves, map->Difficulty));
  }
  return waves;
}

data::WaveDef buildMazeWave(std::int64_t w, std::int64_t t, double d) {
  const auto base = static_cast<std::int64_t>((1.5 * static_cast<double>(w)) * d);
  const std::int64_t n = base + 5;
  data::WaveDef wave;
  wave.Number = w;
  wave.BonusCurrency = static_cast<std::int64_t>((20 * (static_cast<double>(w) / static_cast<double>(t))) * d) + 15;
  std::vector<data::WaveSpawn>& spawns = wave.Spawns;
  auto add = [&](std::string_view id, std::int64_t count, double delay, double startAt) {
    spawns.push_back({id, count, delay, startAt});
  };
  if (w <= 2) {
    add("basic", n, 1.0, 0);
  } else if (w <= 5) {
    add("basic", n - n / 3, 0.9, 0);
    add("fast", n / 3, 0.6, 2.0);
  } else if (w <= 10) {
    add("basic", n - n / 4 - w / 4 - 1, 0.8, 0);
    add("fast", n / 4, 0.5, 1.0);
    add("tank", w / 4 + 1, 1.5, 3.0);
  } else if (w <= 15) {
    add("basic", std::max<std::int64_t>(3, n - n / 4 - w / 5 - w / 6 - 3), 0.7, 0);
    add("fast", n / 4, 0.5, 1.0);
    add("tank", w / 5 + 2, 1.3, 2.0);
    add("shielded", w / 6 + 1, 1.2, 4.0);
  } else if (w <= 20) {
    add("basic", std::max<std::int64_t>(3, n - n / 4 - w / 5 - 9), 0.6, 0);
    add("fast", n / 4, 0.4, 1.0);
    add("tank", w / 5 + 2, 1.2, 2.0);
    add("shielded", 4, 1.1, 3.0);
    add("phantom", 3, 1.5, 5.0);
    if (w % 3 == 0) add("mender", 1, 0, 6.0);
  } else {
    add("basic", std::max<std::int64_t>(5, n - n / 3 - w / 5 - w / 6 - w / 7 - w / 8 - 9), 0.5, 0);
    add("fast", n / 3, 0.35, 1.0);
    add("tank", w / 5 + 3, 1.0, 2.0);
    add("shielded", w / 6 + 2, 1.0, 3.0);
    add("phantom", w / 7 + 2, 1.3, 4.0);
    add("swarm", w / 8 + 2, 0.4, 6.0);
    if (w % 4 == 0) add("mender", 1, 0, 7.0);
    if (w == t) add("spawner", 3, 2.0, 8.0);
    if (w == 25 || w == t) {
      add("boss_tunnelbore", 1, 0, 12.0);
      wave.BonusCurrency += 150;
    }
    if ((w >= 30 && w % 10 == 0) || w == t) {
      add("boss_gridshatter", 1, 0, 14.0);
      wave.BonusCurrency += 175;
    }
  }
  return wave;
}

}  // namespace lq::maze
