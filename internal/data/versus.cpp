#include "internal/data/versus.h"

#include <fmt/format.h>

#include <algorithm>

#include <cmath>
#include <set>

#include "base/quote.h"
#include "internal/data/enemies.h"
#include "internal/data/towers.h"
#include "internal/data/versus_checks.h"

namespace lq::data {

const base::Error ErrInvalidVersusRules("data: invalid versus rules");

namespace {

const VersusRules kDefaults = {.Version = 1,
                               .TickRate = 60,
                               .InputDelayTicks = 4,
                               .DigestIntervalTicks = 120,
                               .OpeningBuildTicks = 1200,
                               .IntermissionTicks = 480,
                               .MatchCapTicks = 90000,
                               .AuthoredWaveCount = 15,
                               .StartingCurrency = 450,
                               .StartingIntegrity = 20,
                               .KillBountyPercent = 25,
                               .WaveStipendPercent = 75,
                               .SuddenDeathHealthStepBPS = 1200,
                               .SuddenDeathSpeedStepBPS = 500,
                               .DisconnectGraceSeconds = 30,
                               .MaxUnackedTicks = 60,
                               .MaxInputBytesPerSeat = 4194304,
                               .CoreSet = {"pulse", "beam", "rapid", "splash", "slowing", "poison", "sniper",
                                           "missile"}};

const std::vector<WaveDef>& authoredWaves() {
  static const std::vector<WaveDef> waves = {
      {1, {{"basic", 8, 0.9, 0}}, 70},
      {2, {{"fast", 8, 0.55, 0}, {"basic", 8, 0.8, 3.0}}, 80},
      {3, {{"swarm", 20, 0.25, 0}, {"basic", 8, 0.7, 4.0}}, 90},
      {4, {{"flying", 7, 1.0, 0}, {"fast", 10, 0.5, 3.0}}, 100},
      {5, {{"tank", 4, 1.8, 0}, {"swarm", 22, 0.24, 4.0}}, 110},
      {6, {{"shielded", 5, 1.5, 0}, {"fast", 14, 0.42, 4.0}}, 120},
      {7, {{"tank", 5, 1.6, 0}, {"basic", 18, 0.5, 0}, {"flying", 8, 0.9, 7.0}}, 130},
      {8, {{"spawner", 5, 1.5, 0}, {"swarm", 30, 0.2, 5.0}}, 140},
      {9, {{"shielded", 7, 1.3, 0}, {"tank", 6, 1.4, 0}, {"flying", 10, 0.8, 6.0}}, 150},
      {10, {{"boss", 1, 1.0, 0}, {"fast", 20, 0.35, 3.0}, {"flying", 10, 0.8, 7.0}}, 175},
      {11, {{"spawner", 6, 1.3, 0}, {"shielded", 8, 1.2, 4.0}, {"basic", 20, 0.4, 7.0}}, 170},
      {12, {{"tank", 8, 1.2, 0}, {"flying", 12, 0.75, 5.0}, {"spawner", 6, 1.3, 8.0}}, 185},
      {13, {{"shielded", 10, 1.0, 0}, {"swarm", 38, 0.18, 0}, {"flying", 14, 0.7, 7.0}}, 200},
      {14, {{"boss", 1, 1.0, 0}, {"tank", 9, 1.1, 3.0}, {"shielded", 12, 0.9, 5.0}}, 220},
      {15, {{"boss", 2, 5.0, 0}, {"spawner", 8, 1.0, 3.0}, {"flying", 14, 0.7, 8.0}}, 250},
  };
  return waves;
}

// Two isolated routes that meet at one core.
LevelDef& versusLevel() {
  static LevelDef level = {
      .ID = 200,
      .Name = "Mirror Quill",
      .Description = "Two isolated grids. One signal. Outlast the opposing core.",
      .Paths = {{{{320, 290}, {630, 290}, {630, 500}, {1060, 500}, {1060, 290}, {1460, 290}, {1800, 565}}},
                {{{320, 840}, {770, 840}, {770, 630}, {1200, 630}, {1200, 840}, {1540, 840}, {1800, 565}}}},
      .DifficultyMult = 1.0,
  };
  return level;
}

base::Status invalid(std::string_view what) { return invalidVersusRules(ErrInvalidVersusRules, what); }

bool zero(double v) { return v == 0; }  // a NaN is not zero

}  // namespace

VersusRules DefaultVersusRules() { return kDefaults; }

bool IsVersusEnemySupported(std::string_view enemyID) {
  constexpr std::array<std::string_view, 8> kKinds = {"basic", "fast",   "tank",    "swarm",
                                                      "boss",  "flying", "spawner", "shielded"};
  if (std::ranges::find(kKinds, enemyID) == kKinds.end()) return false;
  const EnemyDef* e = GetEnemy(enemyID);
  if (e == nullptr) return false;
  const bool plain =
      e->FlightPattern == FlightPattern{} && zero(e->StrafeAmplitude) && zero(e->StrafeFrequency) &&
      zero(e->PayloadInterval) && zero(e->PayloadRadius) && zero(e->PayloadDisableFor) && zero(e->AuraRadius) &&
      e->AuraType == AuraType{} && zero(e->AuraValue) && zero(e->PhaseInterval) && zero(e->PhasedDuration) &&
      zero(e->BlinkInterval) && zero(e->BlinkDistance) && zero(e->BlinkDuration) &&
      zero(e->SpawnMinionInterval) && e->SpawnMinionType.empty() && e->SpawnMinionTypes.empty() &&
      e->SpawnMinionCount == 0 && e->SwarmDroneCount == 0 && zero(e->SwarmDroneHealth) &&
      zero(e->SwarmDroneRespawnTime) && zero(e->SwarmDroneOrbitRadius) && e->BossWeakness.WeakToTowers.empty() &&
      zero(e->BossWeakness.WeakDamageMult) && zero(e->BossWeakness.DamageResistance) &&
      zero(e->BossWeakness.SlowResistance) && e->BossWeakness.ShieldType == BossShieldType{} &&
      zero(e->BossWeakness.ShieldDuration) && zero(e->BossWeakness.ShieldCooldown) &&
      e->BossWeakness.PhaseThresholds.empty();
  if (!plain) return false;
  // Death may release swarm only, and then with a count.
  const bool noSpawn = e->SpawnOnDeath.empty() && e->SpawnOnDeathCount == 0;
  const bool swarmSpawn = e->SpawnOnDeath == "swarm" && e->SpawnOnDeathCount > 0;
  return noSpawn || swarmSpawn;
}

base::Status VersusRules::Validate() const {
  if (Version == 0) return invalid("zero version");
  if (TickRate != 60) return invalid(fmt::format("tick rate {}", TickRate));
  if (InputDelayTicks == 0 || DigestIntervalTicks == 0) return invalid("zero network cadence");
  if (OpeningBuildTicks == 0 || IntermissionTicks == 0 || MatchCapTicks == 0) return invalid("zero match timing");
  if (AuthoredWaveCount != authoredWaves().size()) {
    return invalid(fmt::format("authored wave count {}", AuthoredWaveCount));
  }
  if (StartingCurrency < 0 || StartingIntegrity < 1) return invalid("starting resources");
  if (int{KillBountyPercent} + int{WaveStipendPercent} != 100) return invalid("economy split");
  if (SuddenDeathHealthStepBPS == 0 || SuddenDeathSpeedStepBPS == 0) return invalid("sudden-death scaling");
  if (DisconnectGraceSeconds == 0 || MaxUnackedTicks == 0 || MaxInputBytesPerSeat == 0) {
    return invalid("recovery or input limits");
  }
  std::set<std::string_view> seen;
  for (const std::string& tower : CoreSet) {
    if (GetTower(tower) == nullptr) return invalid(fmt::format("unknown Core Set tower {}", base::Quote(tower)));
    if (!seen.insert(tower).second) return invalid(fmt::format("duplicate Core Set tower {}", base::Quote(tower)));
  }
  if (std::optional<std::string> flaw = authoredVersusWaveFlaw("unsupported")) return invalid(*flaw);
  return {};
}

namespace {

FingerprintBytes fingerprint(const VersusRules& r) {
  FingerprintBytes out;
  for (std::uint64_t v : {std::uint64_t{r.Version}, std::uint64_t{r.TickRate}, std::uint64_t{r.InputDelayTicks},
                          std::uint64_t{r.DigestIntervalTicks}, std::uint64_t{r.OpeningBuildTicks},
                          std::uint64_t{r.IntermissionTicks}, std::uint64_t{r.MatchCapTicks},
                          std::uint64_t{r.AuthoredWaveCount}}) {
    out.Number(v);
  }
  out.Signed(r.StartingCurrency);
  out.Signed(r.StartingIntegrity);
  for (std::uint64_t v : {std::uint64_t{r.KillBountyPercent}, std::uint64_t{r.WaveStipendPercent},
                          std::uint64_t{r.SuddenDeathHealthStepBPS}, std::uint64_t{r.SuddenDeathSpeedStepBPS},
                          std::uint64_t{r.DisconnectGraceSeconds}, std::uint64_t{r.MaxUnackedTicks},
                          std::uint64_t{r.MaxInputBytesPerSeat}}) {
    out.Number(v);
  }
  for (const std::string& tower : r.CoreSet) out.Text(tower);
  return out;
}

}  // namespace

std::vector<std::uint8_t> VersusRulesFingerprintInput(const VersusRules& rules) { return fingerprint(rules).Bytes(); }

std::array<std::uint8_t, 32> VersusRulesHash(const VersusRules& rules) { return fingerprint(rules).SHA256(); }

SuddenDeathMultipliers versusSuddenDeathMultipliers(std::int64_t authoredWaveCount, std::uint16_t healthStepBPS,
                                                    std::uint16_t speedStepBPS, std::int64_t wave) {
  const std::int64_t over = std::max<std::int64_t>(wave - authoredWaveCount, 0);
  // Each step in this exact order, no fused multiply-add: both peers must
  // agree to the bit.
  const double health = static_cast<double>(healthStepBPS) * static_cast<double>(over) / 10000;
  const double speed = static_cast<double>(speedStepBPS) * static_cast<double>(over) / 10000;
  return {1 + health, 1 + speed};
}

SuddenDeathMultipliers VersusSuddenDeathMultipliers(const VersusRules& rules, std::int64_t wave) {
  return versusSuddenDeathMultipliers(rules.AuthoredWaveCount, rules.SuddenDeathHealthStepBPS,
                                      rules.SuddenDeathSpeedStepBPS, wave);
}

std::optional<LevelDef> GetVersusLevel(std::int64_t levelID) {
  if (levelID != 200) return std::nullopt;
  return versusLevel();
}

std::vector<WaveDef> GetVersusWaves() { return authoredWaves(); }

WaveDef getVersusWave(std::int64_t number) {
  const std::vector<WaveDef>& waves = authoredWaves();
  const auto n = static_cast<std::int64_t>(waves.size());
  if (number <= n) return waves[static_cast<std::size_t>(number - 1)];
  const std::int64_t over = number - n;
  WaveDef wave = waves[static_cast<std::size_t>(n - 6 + (over - 1) % 6)];
  wave.Number = number;
  for (WaveSpawn& s : wave.Spawns) s.Count += (6 * s.Count * over + 99) / 100;
  wave.BonusCurrency += wave.BonusCurrency * over / 20;
  return wave;
}

std::optional<WaveDef> GetVersusWave(const VersusRules& rules, std::int64_t number) {
  if (number < 1 || !rules.Validate()) return std::nullopt;
  return getVersusWave(number);
}

void CompleteVersusLevel(std::int64_t startingCurrency, std::int64_t startingLives) {
  LevelDef& level = versusLevel();
  level.CorePosition = {.X = 1800, .Y = 565};
  level.StartingCurrency = startingCurrency;
  level.StartingLives = startingLives;
}

}  // namespace lq::data
