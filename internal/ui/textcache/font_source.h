// Face sources of the embedded fonts. A font the program cannot read leaves
// it without its words, so start-up stops with the font's own message.
#pragma once

#include <memory>
#include <string_view>

#include <fmt/format.h>

namespace engine::text {
class GoTextFaceSource;
}

namespace lq::textcache {

// The source of the embedded font file `name`. On failure logs
// failureFormat with the error and ends the process.
std::shared_ptr<engine::text::GoTextFaceSource> loadEmbeddedFont(std::string_view name,
                                                                 fmt::format_string<std::string> failureFormat);

}  // namespace lq::textcache
