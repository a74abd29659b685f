#include "internal/data/daily.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include <fmt/format.h>

#include "internal/data/levels.h"

namespace lq::data {
namespace {

// A pool entry: every multiplier 1.0 but the fire rate, which stays 0 (no
// effect when combined).
Modifier poolEntry(const char* id, const char* name, const char* description) {
  Modifier m = NeutralModifier();
  m.ID = id;
  m.Name = name;
  m.Description = description;
  m.TowerFireRateMult = 0;
  return m;
}

std::vector<Modifier> buildPool() {
  std::vector<Modifier> pool;
  pool.push_back(poolEntry("fast_enemies", "Swift Assault", "Enemies move 30% faster"));
  pool.back().EnemySpeedMult = 1.3;
  pool.push_back(poolEntry("tough_enemies", "Fortified", "Enemies have 40% more health"));
  pool.back().EnemyHealthMult = 1.4;
  pool.push_back(poolEntry("cheap_towers", "Fire Sale", "Towers cost 25% less"));
  pool.back().TowerCostMult = 0.75;
  pool.push_back(poolEntry("expensive_towers", "Premium Parts", "Towers cost 35% more"));
  pool.back().TowerCostMult = 1.35;
  pool.push_back(poolEntry("glass_cannon", "Glass Cannon",
                           "Towers deal 50% more damage but cost 20% more"));
  pool.back().TowerDamageMult = 1.5;
  pool.back().TowerCostMult = 1.2;
  pool.push_back(poolEntry("short_range", "Close Quarters", "Tower range reduced by 25%"));
  pool.back().TowerRangeMult = 0.75;
  pool.push_back(poolEntry("long_range", "Eagle Eye", "Tower range increased by 25%"));
  pool.back().TowerRangeMult = 1.25;
  pool.push_back(poolEntry("rich_start", "Inheritance", "Start with 50% more currency"));
  pool.back().CurrencyMult = 1.5;
  pool.push_back(poolEntry("poor_start", "Humble Beginnings", "Start with 30% less currency"));
  pool.back().CurrencyMult = 0.7;
  pool.push_back(poolEntry("fragile", "Fragile", "Start with only 10 lives"));
  pool.back().StartingLivesMult = 0.5;
  pool.push_back(poolEntry("resilient", "Resilient", "Start with 50% more lives"));
  pool.back().StartingLivesMult = 1.5;
  pool.push_back(poolEntry("double_trouble", "Double Trouble",
                           "Enemies have 25% more health but drop 25% more currency"));
  pool.back().EnemyHealthMult = 1.25;
  pool.back().CurrencyMult = 1.25;
  return pool;
}

}  // namespace

std::span<const Modifier> DailyModifierPool() {
  static const std::vector<Modifier> pool = buildPool();
  return pool;
}

std::vector<Modifier> pickRandomModifiers(dailyRNG& rng, std::int64_t n) {
  std::span<const Modifier> pool = DailyModifierPool();
  std::vector<Modifier> shuffled(pool.begin(), pool.end());
  rng.Shuffle(static_cast<std::int64_t>(shuffled.size()), [&](std::int64_t i, std::int64_t j) {
    std::swap(shuffled[static_cast<std::size_t>(i)], shuffled[static_cast<std::size_t>(j)]);
  });
  shuffled.resize(std::min(static_cast<std::size_t>(std::max<std::int64_t>(n, 0)), shuffled.size()));
  return shuffled;
}

DailyTrialConfig GetDailyTrialConfigForDate(std::chrono::year_month_day date) {
  auto year = static_cast<std::int64_t>(static_cast<int>(date.year()));
  auto month = static_cast<std::int64_t>(static_cast<unsigned>(date.month()));
  auto day = static_cast<std::int64_t>(static_cast<unsigned>(date.day()));
  DailyTrialConfig config;
  config.Seed = year * 10000 + month * 100 + day;
  dailyRNG rng(config.Seed);
  config.Level = rng.Intn(TotalLevels()) + 1;
  std::int64_t count = rng.Intn(2) + 2;
  config.Modifiers = pickRandomModifiers(rng, count);
  config.Date = fmt::format("{:04}-{:02}-{:02}", year, month, day);
  return config;
}

std::chrono::year_month_day LocalDate(std::chrono::system_clock::time_point t) {
  std::time_t seconds = std::chrono::system_clock::to_time_t(t);
  std::tm local{};
  localtime_r(&seconds, &local);
  return std::chrono::year_month_day{std::chrono::year{local.tm_year + 1900},
                                     std::chrono::month{static_cast<unsigned>(local.tm_mon + 1)},
                                     std::chrono::day{static_cast<unsigned>(local.tm_mday)}};
}

DailyTrialConfig GetDailyTrialConfig() {
  return GetDailyTrialConfigForDate(LocalDate(std::chrono::system_clock::now()));
}

}  // namespace lq::data
