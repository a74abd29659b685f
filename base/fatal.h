// Broken invariants end the program: the text is logged, then the process aborts.
#pragma once

#include <string_view>

namespace base {

[[noreturn]] void Fatal(std::string_view text);

}  // namespace base
