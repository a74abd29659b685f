// Numbers as the HUD writes them: decimal digits appended to a reused
// buffer (no allocation once the buffer has grown), fixed-point text from
// the exact binary value, and float-to-integer conversions that keep NaN
// and out-of-range values from reaching an undefined cast.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace lq::gameplay {

// The decimal digits of one integer, "-" first when negative; the view
// lives as long as the record.
struct decimalDigits {
  char text[24];
  std::size_t len = 0;
  explicit decimalDigits(std::int64_t v);
  std::string_view view() const { return {text, len}; }
};

void appendInt(std::string& buf, std::int64_t v);
// precision decimals; the exact binary value rounded, ties to even.
void appendFixed(std::string& buf, double v, int precision);

// Truncated towards zero; NaN gives 0, values beyond ±9e18 are clamped.
std::int64_t truncToInt(double v);
// Rounded half away from zero, with the same guards.
std::int64_t roundToInt(double v);
// Seconds left as tenths, rounded up so a countdown never shows 0.0 early;
// negative and NaN give 0.
std::int64_t countdownTenths(double seconds);

}  // namespace lq::gameplay
