#include "internal/scenes/gameplay/hud_numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace lq::gameplay {

namespace {

constexpr double kIntLimit = 9.0e18;

}  // namespace

decimalDigits::decimalDigits(std::int64_t v) {
  len = static_cast<std::size_t>(std::to_chars(text, text + sizeof text, v).ptr - text);
}

void appendInt(std::string& buf, std::int64_t v) { buf.append(decimalDigits(v).view()); }

void appendFixed(std::string& buf, double v, int precision) {
  // Room for the largest finite double in fixed notation and the decimals.
  char digits[400];
  auto [end, ec] =
      std::to_chars(digits, digits + sizeof digits, v, std::chars_format::fixed, std::clamp(precision, 0, 60));
  if (ec == std::errc()) buf.append(digits, end);
}

std::int64_t truncToInt(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<std::int64_t>(std::clamp(v, -kIntLimit, kIntLimit));
}

std::int64_t roundToInt(double v) {
  if (std::isnan(v)) return 0;
  return static_cast<std::int64_t>(std::round(std::clamp(v, -kIntLimit, kIntLimit)));
}

std::int64_t countdownTenths(double seconds) {
  if (!(seconds > 0)) return 0;
  return truncToInt(std::ceil(std::min(seconds, 1.0e8) * 10));
}

}  // namespace lq::gameplay
