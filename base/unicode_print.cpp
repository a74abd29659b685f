#include "base/unicode_print.h"

#include <algorithm>
#include <iterator>

namespace base {
namespace {

struct Range {
  char32_t lo, hi;
};

constexpr Range kPrintable[] = {
#include "base/unicode_print_table.inc"
};

static_assert(std::is_sorted(std::begin(kPrintable), std::end(kPrintable),
                             [](Range a, Range b) { return a.hi < b.lo; }));

}  // namespace

bool IsPrint(char32_t rune) {
  if (rune < 0x80) return rune >= 0x20 && rune < 0x7F;
  // The first range whose end is not below the rune is the only one that can hold it.
  const Range* r = std::lower_bound(std::begin(kPrintable), std::end(kPrintable), rune,
                                    [](Range range, char32_t c) { return range.hi < c; });
  return r != std::end(kPrintable) && r->lo <= rune;
}

}  // namespace base
