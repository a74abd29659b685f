// Text helpers in the manner of Go's strings package.
#pragma once

#include <string_view>

namespace base {

// Text without leading and trailing white space, Unicode's white space as Go's
// unicode.IsSpace has it. Bytes that are not valid UTF-8 are not white space.
std::string_view TrimSpace(std::string_view text);

}  // namespace base
