// Vector-style text is always shown in upper case.
#pragma once

#include <string>
#include <string_view>

namespace lq::ui {

// text with every code point mapped to its Unicode upper case. Returns text
// itself when nothing changes; otherwise writes into scratch and returns a
// view of it (valid until scratch is next written).
std::string_view upperCased(std::string_view text, std::string& scratch);

}  // namespace lq::ui
