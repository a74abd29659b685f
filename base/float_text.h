// Shortest round-trip text of a 64-bit float, laid out as the game's files,
// logs and messages show numbers: the fewest digits that read back as exactly
// the same value, in one of three layouts.
#pragma once

#include <cstddef>
#include <string>

namespace base {

enum class FloatFormat {
  kExponent,  // "1.5e+06", "5e-324", "0e+00": one digit before the point, two exponent digits at least
  kFixed,     // "1500000", "0.000001", "-0": never an exponent
  kGeneral,   // exponent form when the exponent is below -4 or at least 6, else fixed
};

// Room for the longest text: the fixed form of the smallest subnormals, a sign,
// "0.", up to 323 zeros and 17 digits.
inline constexpr std::size_t kMaxFloatText = 344;

// Writes the text to out (at least kMaxFloatText bytes, no terminator) and
// returns its length. NaN is "NaN", infinities "+Inf" and "-Inf". Allocates nothing.
std::size_t FormatFloatTo(double v, FloatFormat format, char* out);

// The general form is the plain "%v" text of a number in the game's messages.
std::string FormatFloat(double v, FloatFormat format = FloatFormat::kGeneral);

}  // namespace base
