// Quoted text for messages and logs ("%q" in the game's message texts): the
// value in double quotes with backslash escapes, so that odd input (controls,
// broken UTF-8, invisible characters) shows up plainly in an error or a log
// line instead of garbling it.
#pragma once

#include <string>
#include <string_view>

namespace base {

// "\"a\\tb\"" for a<TAB>b. Printable characters stay as they are; \a \b \f \n
// \r \t \v \\ \" have their short escapes; other ASCII controls and each byte
// of invalid UTF-8 become \xhh; other code points \uhhhh or \Uhhhhhhhh.
std::string Quote(std::string_view text);

}  // namespace base
