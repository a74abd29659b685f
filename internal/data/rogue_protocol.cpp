#include "internal/data/rogue_protocol.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <fmt/format.h>

namespace lq::data {
namespace {

constexpr std::array<const char*, 30> greekNames = {
    "ZEUS",     "HADES",    "POSEIDON", "ARES",     "APOLLO",   "HERMES",     "ATHENA",
    "ARTEMIS",  "HEPHAESTUS", "DIONYSUS", "CHRONOS", "TYPHON",  "HYPERION",   "PROMETHEUS",
    "ATLAS",    "CERBERUS", "MEDUSA",   "HYDRA",    "CHIMERA",  "MINOTAUR",   "ICARUS",
    "ORPHEUS",  "PERSEUS",  "ACHILLES", "HERCULES", "KRATOS",   "THANATOS",   "NEMESIS",
    "EREBUS",   "NYX",
};

constexpr std::array<const char*, 30> norseNames = {
    "ODIN",    "THOR",    "LOKI",     "FREYA",   "HEIMDALL", "TYR",      "BALDUR",
    "FENRIR",  "JORMUNGANDR", "SURTR", "YMIR",   "SKADI",    "BRAGI",    "FRIGG",
    "HEL",     "RAGNAR",  "SIGURD",   "VALKYRIE", "HUGINN",  "MUNINN",   "SLEIPNIR",
    "NIDHOGG", "FAFNIR",  "GARM",     "MIMIR",   "VIDAR",    "VALI",     "FORSETI",
    "AEGIR",   "RAN",
};

constexpr std::string_view nameSuffixes = "0123456789X";

constexpr std::array<const char*, 12> weaknessPool = {
    "pulse",  "beam",    "rapid",   "splash", "slowing", "poison",
    "sniper", "missile", "tesla",   "gravity", "nexus",  "disruptor",
};

// The minion pool grows with the tier: 5 kinds, 7 from tier 2, 10 from tier 3.
constexpr std::array<const char*, 10> minionPool = {
    "basic", "fast", "swarm", "tank", "shielded", "spawner", "carrier", "flying", "phantom", "leech",
};

constexpr std::array<ShapeType, 5> shapes = {5, 3, 2, 6, 4};

struct ShapeLook {
  ShapeType shape;
  const char* boss;
};

constexpr std::array<ShapeLook, 5> looksByShape = {{
    {2, "boss_nexusprime"}, {3, "boss_titanx"}, {4, "boss_omegacore"},
    {5, "boss_helix7"},     {6, "boss_voidkeeper"},
}};

constexpr std::array<const char*, 5> fallbackLooks = {
    "boss_helix7", "boss_titanx", "boss_nexusprime", "boss_voidkeeper", "boss_omegacore",
};

struct TowerColors {
  std::string_view tower;
  RGBA color;
  RGBA glow;
};

constexpr std::array<TowerColors, 12> colorsByTower = {{
    {"beam", {60, 200, 100, 255}, {100, 230, 140, 255}},
    {"nexus", {255, 60, 80, 255}, {255, 100, 120, 255}},
    {"pulse", {255, 80, 60, 255}, {255, 120, 100, 255}},
    {"rapid", {160, 60, 220, 255}, {190, 100, 250, 255}},
    {"tesla", {255, 160, 40, 255}, {255, 190, 80, 255}},
    {"poison", {255, 80, 180, 255}, {255, 130, 210, 255}},
    {"sniper", {50, 200, 180, 255}, {100, 230, 210, 255}},
    {"splash", {60, 120, 255, 255}, {100, 160, 255, 255}},
    {"gravity", {255, 230, 50, 255}, {255, 240, 100, 255}},
    {"missile", {255, 200, 50, 255}, {255, 220, 100, 255}},
    {"slowing", {255, 140, 50, 255}, {255, 180, 100, 255}},
    {"disruptor", {50, 220, 230, 255}, {100, 240, 250, 255}},
}};

constexpr RGBA defaultColor = {180, 50, 220, 255};
constexpr RGBA defaultGlow = {210, 100, 250, 255};

// Shuffles the first n entries of a fixed pool and keeps the first k of them.
template <std::size_t N>
std::vector<std::string> shuffledPrefix(seededRNG& rng, const std::array<const char*, N>& pool,
                                        std::size_t n, std::size_t k) {
  std::array<const char*, N> work = pool;
  rng.Shuffle(static_cast<std::int64_t>(n), [&](std::int64_t i, std::int64_t j) {
    std::swap(work[static_cast<std::size_t>(i)], work[static_cast<std::size_t>(j)]);
  });
  return {work.begin(), work.begin() + static_cast<std::ptrdiff_t>(k)};
}

void drawShield(seededRNG& rng, BossWeakness& weakness) {
  std::int64_t r = rng.Intn(100);
  if (r < 30) return;
  if (r >= 65) {
    weakness.ShieldType = BossShieldType::Frontal;
    return;
  }
  weakness.ShieldType = BossShieldType::Timed;
  weakness.ShieldDuration = static_cast<double>(rng.Intn(30)) / 10 + 2.0;
  weakness.ShieldCooldown = static_cast<double>(rng.Intn(40)) / 10 + 3.0;
}

std::vector<double> drawPhases(seededRNG& rng, std::int64_t tier) {
  std::vector<double> phases;
  if (tier >= 2 && rng.Intn(100) < 50) phases = {0.5};
  if (tier >= 4 && rng.Intn(100) < 60) phases = {0.66, 0.33};
  return phases;
}

void drawMinions(seededRNG& rng, std::int64_t tier, EnemyDef& def) {
  if (rng.Intn(100) >= 70) return;
  def.SpawnMinionInterval = static_cast<double>(rng.Intn(30)) / 10 + 3.0;
  def.SpawnMinionCount = tier + rng.Intn(5) + 3;
  std::size_t poolSize = tier >= 3 ? 10 : tier >= 2 ? 7 : 5;
  auto k = std::min(static_cast<std::size_t>(rng.Intn(3) + 2), poolSize);
  std::vector<std::string> kinds = shuffledPrefix(rng, minionPool, poolSize, k);
  def.SpawnMinionTypes.assign(kinds.begin(), kinds.end());
}

}  // namespace

BossWeakness generateRandomWeakness(seededRNG& rng) {
  std::size_t count = rng.Intn(100) < 30 ? 2 : 1;
  std::vector<std::string> towers = shuffledPrefix(rng, weaknessPool, weaknessPool.size(), count);
  BossWeakness weakness;
  weakness.WeakDamageMult = static_cast<double>(rng.Intn(10)) / 10 + 1.5;
  weakness.WeakToTowers.assign(towers.begin(), towers.end());
  return weakness;
}

std::pair<RGBA, RGBA> getProtocolColors(std::span<const TowerID> weakTo) {
  if (!weakTo.empty()) {
    for (const TowerColors& row : colorsByTower) {
      if (row.tower == weakTo.front()) return {row.color, row.glow};
    }
  }
  return {defaultColor, defaultGlow};
}

const char* pickBoss3DShader(ShapeType shape, seededRNG& rng) {
  if (rng.Intn(100) < 60) {
    for (const ShapeLook& row : looksByShape) {
      if (row.shape == shape) return row.boss;
    }
  }
  return fallbackLooks[static_cast<std::size_t>(rng.Intn(5))];
}

EnemyDef GenerateRogueProtocol(std::int64_t wave, std::int64_t seed) {
  seededRNG rng = newSeededRNG(wrappingSeed(wave, 12345, seed));
  const auto& names = rng.Intn(2) == 0 ? greekNames : norseNames;
  const char* baseName = names[static_cast<std::size_t>(rng.Intn(30))];
  char suffix = nameSuffixes[static_cast<std::size_t>(rng.Intn(11))];
  std::string name = fmt::format("{}-{}", baseName, suffix);

  std::int64_t tier = wave / 50;
  EnemyDef def;
  def.ID = fmt::format("rogue_{}_{}", wave, seed);
  def.Name = name;
  def.Description = fmt::format(
      "Rogue Protocol {} — a legacy authority layer the colony never documented, woken by the "
      "breach. ZAVO has no file on it. Its abilities are its own.",
      name);
  def.Size = std::min(45 + 3 * static_cast<double>(tier), 70.0);
  def.Health = (static_cast<double>(tier) * 0.8 + 1.0) * 10000;
  def.Speed = 25 + 2 * static_cast<double>(tier);
  def.Armor = 8 + 3 * static_cast<double>(tier);
  def.CurrencyDrop = 500 + 250 * tier;
  def.ScoreValue = 1000 + 500 * tier;
  def.SpawnCost = 100;
  def.IsBoss = true;
  def.BossName = name;

  def.BossWeakness = generateRandomWeakness(rng);
  drawShield(rng, def.BossWeakness);
  def.BossWeakness.DamageResistance = static_cast<double>(rng.Intn(41)) / 100 + 0.2;
  def.BossWeakness.PhaseThresholds = drawPhases(rng, tier);
  drawMinions(rng, tier, def);
  def.Shape = shapes[static_cast<std::size_t>(rng.Intn(5))];
  def.Boss3DShaderID = pickBoss3DShader(def.Shape, rng);
  std::tie(def.Color, def.GlowColor) = getProtocolColors(def.BossWeakness.WeakToTowers);
  return def;
}

}  // namespace lq::data
