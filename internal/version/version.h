// The build's version text, shown on the title screen.
#pragma once

#include <string_view>

namespace lq::version {

std::string_view String();

}  // namespace lq::version
