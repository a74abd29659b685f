// Which code points are shown as they are in quoted text: letters, marks,
// numbers, punctuation, symbols and the ASCII space. Everything else (controls,
// other spaces, format characters, private use, unassigned) is escaped.
#pragma once

namespace base {

bool IsPrint(char32_t rune);

}  // namespace base
