// The split of upper-cased vector-style text into display runs and line-drawn
// symbols: run(view) for every run of display-face characters, symbol(letter)
// for every symbol, in order. Shared by drawing, measuring and preparation.
#pragma once

#include <string_view>

#include "base/utf8.h"
#include "internal/ui/letters.h"

namespace lq::ui {

template <typename Run, typename Symbol>
void forEachTronSegment(std::string_view upper, Run&& run, Symbol&& symbol) {
  size_t runStart = 0;
  for (size_t i = 0; i < upper.size();) {
    const auto d = base::DecodeRune(upper.substr(i));
    if (const LetterDef* letter = lineDrawnLetter(d.rune)) {
      if (i > runStart) run(upper.substr(runStart, i - runStart));
      symbol(*letter);
      runStart = i + d.width;
    }
    i += d.width;
  }
  if (runStart < upper.size()) run(upper.substr(runStart));
}

}  // namespace lq::ui
