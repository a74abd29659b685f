// Splits a line into runs of one script and one direction for shaping.
// Horizontal text follows the Unicode bidirectional algorithm (ICU) with the
// face's direction as the paragraph direction; vertical text keeps scripts
// written upright (Han, kana, Hangul, ...) upright and turns the others
// sideways.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <hb.h>

#include "engine/text/v2/face.h"
#include "engine/text/v2/shaping.h"

namespace engine::text {

struct textRun {
  int32_t start = 0, end = 0;  // characters [start, end)
  runDirection direction;
  hb_script_t script = HB_SCRIPT_UNKNOWN;
};

// Runs in logical order; characters of no particular script (digits,
// punctuation, marks) join their neighbours, and a line of only such
// characters takes fallbackScript.
void segmentRunes(std::span<const char32_t> runes, Direction direction, hb_script_t fallbackScript,
                  std::vector<textRun>& runs);

}  // namespace engine::text
