// Prints every wave of campaign levels 1 to 75 and the first 150 endless
// waves (with their procedural bosses) as text, every number in its shortest
// round-trip form. The golden file beside this program pins the output; a
// build for another instruction set must print the very same bytes.

#include <cstdint>
#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "base/float_text.h"
#include "internal/data/endless_waves.h"
#include "internal/data/enemies.h"
#include "internal/data/init.h"
#include "internal/data/waves.h"

namespace {

using lq::data::EnemyDef;
using lq::data::WaveDef;
using lq::data::WaveSpawn;

std::string num(double v) { return base::FormatFloat(v); }

std::string nums(const std::vector<double>& values) {
  std::string out;
  for (double v : values) out += (out.empty() ? "" : " ") + num(v);
  return out;
}

void appendWave(std::string& out, const WaveDef& wave) {
  fmt::format_to(std::back_inserter(out), "W{} B{}", wave.Number, wave.BonusCurrency);
  for (const WaveSpawn& s : wave.Spawns) {
    fmt::format_to(std::back_inserter(out), " | {} {} x{} @{}", s.EnemyID.view(), s.Count, num(s.Delay),
                   num(s.StartAt));
  }
  out += '\n';
}

void appendBoss(std::string& out, const EnemyDef& boss) {
  const auto& weak = boss.BossWeakness;
  fmt::format_to(std::back_inserter(out),
                 "  boss {} \"{}\" shape {} look {} size {} health {} speed {} armor {} weak [{}] "
                 "x{} resist {} shield {} {}/{} phases [{}] minions [{}] {} every {}\n",
                 boss.ID, boss.Name, boss.Shape, boss.Boss3DShaderID, num(boss.Size),
                 num(boss.Health), num(boss.Speed), num(boss.Armor),
                 fmt::join(weak.WeakToTowers, " "), num(weak.WeakDamageMult),
                 num(weak.DamageResistance), static_cast<std::int64_t>(weak.ShieldType),
                 num(weak.ShieldDuration), num(weak.ShieldCooldown),
                 nums(weak.PhaseThresholds), fmt::join(boss.SpawnMinionTypes, " "),
                 boss.SpawnMinionCount, num(boss.SpawnMinionInterval));
}

}  // namespace

int main() {
  lq::data::Init();
  std::string out;
  for (std::int64_t level = 1; level <= 75; ++level) {
    auto waves = lq::data::GetLevelWaves(level);
    fmt::format_to(std::back_inserter(out), "level {} ({} waves)\n", level, waves.size());
    for (const WaveDef& wave : waves) appendWave(out, wave);
  }
  constexpr std::int64_t baseWaves = 20;
  constexpr std::int64_t seed = 20261215;
  fmt::format_to(std::back_inserter(out), "endless (base {} waves, seed {})\n", baseWaves, seed);
  for (std::int64_t w = 1; w <= 150; ++w) {
    WaveDef wave = lq::data::GenerateEndlessWave(w, baseWaves, seed);
    appendWave(out, wave);
    if (lq::data::isEndlessBossWave(w)) {
      appendBoss(out, *lq::data::GetEnemy(wave.Spawns.back().EnemyID));
    }
  }
  std::fwrite(out.data(), 1, out.size(), stdout);
  return std::fflush(stdout) == 0 ? 0 : 1;
}
