#include "internal/data/daily.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include <fmt/format.h>

#include "internal/data/levels.h"
#include "internal/data/table_modifier.h"

namespace lq::data {
namespace {

using M = Modifier;

std::vector<Modifier> buildPool() {
  return {
      tableModifier("fast_enemies", "Swift Assault", "Enemies move 30% faster",
                    {{&M::EnemySpeedMult, 1.3}}),
      tableModifier("tough_enemies", "Fortified", "Enemies have 40% more health",
                    {{&M::EnemyHealthMult, 1.4}}),
      tableModifier("cheap_towers", "Fire Sale", "Towers cost 25% less", {{&M::TowerCostMult, 0.75}}),
      tableModifier("expensive_towers", "Premium Parts", "Towers cost 35% more",
                    {{&M::TowerCostMult, 1.35}}),
      tableModifier("glass_cannon", "Glass Cannon", "Towers deal 50% more damage but cost 20% more",
                    {{&M::TowerDamageMult, 1.5}, {&M::TowerCostMult, 1.2}}),
      tableModifier("short_range", "Close Quarters", "Tower range reduced by 25%",
                    {{&M::TowerRangeMult, 0.75}}),
      tableModifier("long_range", "Eagle Eye", "Tower range increased by 25%",
                    {{&M::TowerRangeMult, 1.25}}),
      tableModifier("rich_start", "Inheritance", "Start with 50% more currency",
                    {{&M::CurrencyMult, 1.5}}),
      tableModifier("poor_start", "Humble Beginnings", "Start with 30% less currency",
                    {{&M::CurrencyMult, 0.7}}),
      tableModifier("fragile", "Fragile", "Start with only 10 lives", {{&M::StartingLivesMult, 0.5}}),
      tableModifier("resilient", "Resilient", "Start with 50% more lives",
                    {{&M::StartingLivesMult, 1.5}}),
      tableModifier("double_trouble", "Double Trouble",
                    "Enemies have 25% more health but drop 25% more currency",
                    {{&M::EnemyHealthMult, 1.25}, {&M::CurrencyMult, 1.25}}),
  };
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
