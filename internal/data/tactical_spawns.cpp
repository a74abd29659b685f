#include "internal/data/tactical_spawns.h"

#include <algorithm>
#include <array>
#include <numeric>
#include <string>

#include "base/fatal.h"

namespace lq::data {
namespace {

struct EnemyPriority {
  std::string_view id;
  std::int64_t priority;
};

constexpr std::array<EnemyPriority, 21> priorities = {{
    {"tank", 10},      {"shielded", 20},  {"bulwark", 30}, {"carrier", 40},   {"basic", 50},
    {"spawner", 55},   {"flying", 60},    {"harrier", 62}, {"swarm", 65},     {"fast", 70},
    {"mirage", 75},    {"shade", 80},     {"phantom", 82}, {"relay", 90},     {"leech", 92},
    {"corruptor", 94}, {"commander", 96}, {"warden", 98},  {"mender", 100},   {"hive", 105},
    {"bomber", 110},
}};

constexpr std::int64_t unrankedPriority = 999;

struct EnemyRole {
  std::string_view id;
  tacticalSpawnRole role;
};

constexpr std::array<EnemyRole, 19> roles = {{
    {"tank", 0},      {"shielded", 0},  {"bulwark", 0}, {"carrier", 0},  {"fast", 2},
    {"swarm", 2},     {"shade", 2},     {"mirage", 2},  {"flying", 2},   {"harrier", 2},
    {"phantom", 2},   {"commander", 3}, {"warden", 3},  {"mender", 3},   {"hive", 3},
    {"leech", 3},     {"relay", 3},     {"corruptor", 3}, {"bomber", 4},
}};

constexpr tacticalSpawnRole lineRole = 1;

}  // namespace

std::int64_t tacticalEnemyPriority(std::string_view id) {
  for (const EnemyPriority& row : priorities) {
    if (row.id == id) return row.priority;
  }
  return unrankedPriority;
}

tacticalSpawnRole tacticalRoleForEnemy(std::string_view id) {
  for (const EnemyRole& row : roles) {
    if (row.id == id) return row.role;
  }
  return lineRole;
}

double tacticalStartBaseForRole(tacticalSpawnRole role, double progress) {
  switch (role) {
    case 0: return 0;
    case 1: return 0.25 * progress + 0.8;
    case 2: return 0.35 * progress + 1.6;
    case 3: return 0.45 * progress + 3.2;
    default: return 0.55 * progress + 3.8;
  }
}

double tacticalSpacingForRole(tacticalSpawnRole role) {
  switch (role) {
    case 0: return 0.55;
    case 1: return 0.45;
    case 2: return 0.4;
    case 3: return 0.5;
    default: return 0.6;
  }
}

double tacticalStartOffset(std::string_view id, double progress, std::int64_t slot) {
  tacticalSpawnRole role = tacticalRoleForEnemy(id);
  return tacticalSpacingForRole(role) * static_cast<double>(slot) +
         tacticalStartBaseForRole(role, progress);
}

double groupDelay(const EnemyDef* def, double intensity) {
  double delay = 0.6 - 0.04 * intensity;
  if (def != nullptr && def->Speed >= 120) {
    delay = 0.3 - 0.02 * intensity;
  } else if (def != nullptr && def->Speed <= 50) {
    delay = 1.2 - 0.06 * intensity;
  }
  return std::max(delay, 0.08);
}

std::vector<std::string_view> orderedTacticalEnemies(std::span<const std::string_view> ids) {
  std::vector<std::string_view> out;
  for (std::string_view id : ids) {
    if (std::ranges::find(out, id) == out.end()) out.push_back(id);
  }
  std::ranges::stable_sort(out, {}, tacticalEnemyPriority);
  return out;
}

std::string_view escortTypeForLevel(std::int64_t level, std::int64_t wave) {
  if (level <= 13) return wave % 2 != 0 ? "basic" : "fast";
  if (level <= 19) return "tank";
  return "shielded";
}

void appendEscortGroup(std::vector<WaveSpawn>& spawns, std::int64_t level, std::int64_t wave,
                       std::span<const std::string_view> supports,
                       std::span<const std::int64_t> counts, double start) {
  if (counts.size() < supports.size()) {
    base::Fatal("data: appendEscortGroup needs one count per support");
  }
  std::int64_t total = std::accumulate(counts.begin(), counts.end(), std::int64_t{0});
  std::int64_t escorts = std::clamp<std::int64_t>(3 * total, 3, 10);
  spawns.push_back({std::string(escortTypeForLevel(level, wave)), escorts, 0.5, start});
  for (std::size_t i = 0; i < supports.size(); ++i) {
    if (counts[i] <= 0) continue;
    spawns.push_back(
        {std::string(supports[i]), counts[i], 3, 0.5 * static_cast<double>(i) + (2 + start)});
  }
}

void appendSextetGroup(std::vector<WaveSpawn>& spawns, double start) {
  spawns.push_back({"tank", 3, 1, start});
  spawns.push_back({"shielded", 3, 1, start + 0.5});
  spawns.push_back({"fast", 4, 0.4, start + 1});
  spawns.push_back({"commander", 2, 3, start + 2});
  spawns.push_back({"warden", 2, 3, start + 2.5});
  spawns.push_back({"mender", 2, 3, start + 3});
}

}  // namespace lq::data
