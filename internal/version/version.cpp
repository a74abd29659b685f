#include "internal/version/version.h"

namespace lq::version {

std::string_view String() { return "v0.1.0"; }

}  // namespace lq::version
