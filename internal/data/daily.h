// The daily trial: for a calendar date, the level and the two or three
// modifiers that every player whose clock shows that date plays. The date
// text is also the key under which the player's daily results are stored.
#pragma once

#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "internal/data/daily_rng.h"
#include "internal/data/modifiers.h"

namespace lq::data {

struct DailyTrialConfig {
  std::int64_t Seed = 0;   // year × 10000 + month × 100 + day
  std::int64_t Level = 0;  // 1 to the number of levels in the level table
  std::vector<Modifier> Modifiers;  // two or three distinct ones, in draw order
  std::string Date;                 // "2026-12-15"
};

// The twelve modifiers a daily trial draws from, in their fixed order.
std::span<const Modifier> DailyModifierPool();

// The trial of today's date in the local time zone, so it changes at local
// midnight. The one place where the wave data reads the clock.
DailyTrialConfig GetDailyTrialConfig();

// The trial of a calendar date. Needs the level table (start-up fills it).
DailyTrialConfig GetDailyTrialConfigForDate(std::chrono::year_month_day date);

// The calendar date of an instant in the local time zone.
std::chrono::year_month_day LocalDate(std::chrono::system_clock::time_point t);

// The first min(n, 12) entries of a shuffled copy of the pool.
std::vector<Modifier> pickRandomModifiers(dailyRNG& rng, std::int64_t n);

}  // namespace lq::data
