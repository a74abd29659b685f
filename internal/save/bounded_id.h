// The check of identifiers that arrive from a peer or from a profile file.
#pragma once

#include <cstddef>
#include <string_view>

namespace lq::save {

// True when text is 1 to n bytes of ASCII letters, digits and "_-.:/" (so it
// has no surrounding white space either).
bool validBoundedID(std::string_view text, std::size_t n);

}  // namespace lq::save
