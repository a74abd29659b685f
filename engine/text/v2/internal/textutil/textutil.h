// Hard line breaks of text: where lines end and how a line sheds its break.
// The break characters are those after which Unicode line breaking always
// breaks: the mandatory break class (VT, FF, LS, PS), CR, LF and NEL, with
// CR LF counting as one break.
#pragma once

#include <cstddef>
#include <string_view>

namespace engine::text::textutil {

// The byte length of the first line of text, its break included; the whole
// text when no break follows. 0 only for empty text.
std::size_t LineLength(std::string_view text);

// s without one trailing hard line break (CR LF counts as one).
std::string_view TrimTailingLineBreak(std::string_view s);

}  // namespace engine::text::textutil
