#include "base/float_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace base {
namespace {

// The shortest decimal digits of |v|: v = 0.d1d2...dn x 10^point. Zero has no digits.
struct Digits {
  char d[17];
  int n = 0;
  int point = 0;
};

Digits ShortestDigits(double v) {
  Digits digits;
  if (v == 0) return digits;
  // to_chars gives the shortest round-trip digits; its scientific form
  // "d.ddde±x" is the easiest to take apart.
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, std::fabs(v), std::chars_format::scientific);
  const char* p = text;
  for (; *p != 'e'; ++p) {
    if (*p != '.') digits.d[digits.n++] = *p;
  }
  int exponent = 0;
  std::from_chars(p + 1 + (p[1] == '+'), result.ptr, exponent);
  digits.point = exponent + 1;
  return digits;
}

class Writer {
 public:
  explicit Writer(char* out) : out_(out) {}
  void Put(char c) { out_[n_++] = c; }
  void Put(const char* text, std::size_t count) {
    std::memcpy(out_ + n_, text, count);
    n_ += count;
  }
  std::size_t size() const { return n_; }

 private:
  char* out_;
  std::size_t n_ = 0;
};

void PutExponentForm(Writer& w, const Digits& digits, int fraction_digits) {
  w.Put(digits.n > 0 ? digits.d[0] : '0');
  if (fraction_digits > 0) {
    w.Put('.');
    for (int i = 1; i <= fraction_digits; ++i) w.Put(i < digits.n ? digits.d[i] : '0');
  }
  w.Put('e');
  int exponent = digits.n > 0 ? digits.point - 1 : 0;
  w.Put(exponent < 0 ? '-' : '+');
  exponent = std::abs(exponent);
  if (exponent >= 100) w.Put(static_cast<char>('0' + exponent / 100));
  w.Put(static_cast<char>('0' + exponent / 10 % 10));
  w.Put(static_cast<char>('0' + exponent % 10));
}

void PutFixedForm(Writer& w, const Digits& digits, int fraction_digits) {
  if (digits.point > 0) {
    const int whole = std::min(digits.n, digits.point);
    w.Put(digits.d, static_cast<std::size_t>(whole));
    for (int i = whole; i < digits.point; ++i) w.Put('0');
  } else {
    w.Put('0');
  }
  if (fraction_digits > 0) {
    w.Put('.');
    for (int i = 0; i < fraction_digits; ++i) {
      const int j = digits.point + i;
      w.Put(j >= 0 && j < digits.n ? digits.d[j] : '0');
    }
  }
}

}  // namespace

std::size_t FormatFloatTo(double v, FloatFormat format, char* out) {
  Writer w(out);
  if (std::isnan(v)) {
    w.Put("NaN", 3);
    return w.size();
  }
  if (std::isinf(v)) {
    w.Put(v > 0 ? "+Inf" : "-Inf", 4);
    return w.size();
  }
  if (std::signbit(v)) w.Put('-');

  const Digits digits = ShortestDigits(v);
  const int fixed_fraction = std::max(digits.n - digits.point, 0);
  switch (format) {
    case FloatFormat::kExponent:
      PutExponentForm(w, digits, digits.n - 1);
      break;
    case FloatFormat::kFixed:
      PutFixedForm(w, digits, fixed_fraction);
      break;
    case FloatFormat::kGeneral: {
      const int exponent = digits.point - 1;
      if (exponent < -4 || exponent >= 6) {
        PutExponentForm(w, digits, digits.n - 1);
      } else {
        PutFixedForm(w, digits, fixed_fraction);
      }
      break;
    }
  }
  return w.size();
}

std::string FormatFloat(double v, FloatFormat format) {
  char text[kMaxFloatText];
  return std::string(text, FormatFloatTo(v, format, text));
}

}  // namespace base
