#include "base/fatal.h"

#include <cstdlib>

#include "base/log.h"

namespace base {

void Fatal(std::string_view text) {
  LogLine(text);
  std::abort();
}

}  // namespace base
