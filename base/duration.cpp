#include "base/duration.h"

#include <cstdint>
#include <cstring>

namespace base {
namespace {

// The text is built backwards from the end of a scratch buffer, the way the
// units nest (seconds, then minutes, then hours).
class Backwards {
 public:
  explicit Backwards(char* end) : pos_(end) {}

  void Put(char c) { *--pos_ = c; }
  void Put(const char* text) {
    std::size_t n = std::strlen(text);
    pos_ -= n;
    std::memcpy(pos_, text, n);
  }
  void PutInt(std::uint64_t v) {
    do {
      Put(static_cast<char>('0' + v % 10));
      v /= 10;
    } while (v > 0);
  }
  // Writes the low `digits` decimal digits of v as a fraction (".5" for 500
  // with three digits; nothing at all when they are zero) and returns v with
  // them removed.
  std::uint64_t PutFraction(std::uint64_t v, int digits) {
    bool any = false;
    for (int i = 0; i < digits; ++i) {
      char digit = static_cast<char>('0' + v % 10);
      any = any || digit != '0';
      if (any) Put(digit);
      v /= 10;
    }
    if (any) Put('.');
    return v;
  }
  const char* pos() const { return pos_; }

 private:
  char* pos_;
};

}  // namespace

std::size_t FormatDurationTo(std::chrono::nanoseconds d, char* out) {
  constexpr std::uint64_t kSecond = 1'000'000'000;
  const std::int64_t ns = d.count();
  // Magnitude in unsigned arithmetic so the most negative value has one too.
  std::uint64_t u = static_cast<std::uint64_t>(ns);
  if (ns < 0) u = 0 - u;

  char scratch[kMaxDurationText];
  char* const end = scratch + sizeof scratch;
  Backwards b(end);
  if (u == 0) {
    b.Put("0s");
  } else if (u < kSecond) {
    if (u < 1'000) {
      b.Put("ns");
      b.PutInt(u);
    } else if (u < 1'000'000) {
      b.Put("\u00b5s");  // the micro sign, as the logs have always shown it
      b.PutInt(b.PutFraction(u, 3));
    } else {
      b.Put("ms");
      b.PutInt(b.PutFraction(u, 6));
    }
  } else {
    b.Put('s');
    std::uint64_t seconds = b.PutFraction(u, 9);
    b.PutInt(seconds % 60);
    std::uint64_t minutes = seconds / 60;
    if (minutes > 0) {
      b.Put('m');
      b.PutInt(minutes % 60);
      std::uint64_t hours = minutes / 60;
      if (hours > 0) {
        b.Put('h');
        b.PutInt(hours);
      }
    }
  }
  if (ns < 0) b.Put('-');

  std::size_t n = static_cast<std::size_t>(end - b.pos());
  std::memcpy(out, b.pos(), n);
  return n;
}

std::string FormatDuration(std::chrono::nanoseconds d) {
  char text[kMaxDurationText];
  return std::string(text, FormatDurationTo(d, text));
}

}  // namespace base
