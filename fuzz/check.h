// What a fuzz target does when an invariant of a decoder fails: it says which
// one and aborts, which the fuzzer reports as a crash with the input that
// caused it, and which fails the corpus replay of the normal build.
#pragma once

#include <string_view>

#include <fmt/format.h>

#include "base/fatal.h"
#include "base/log.h"

namespace fuzz {

[[noreturn]] inline void Broken(std::string_view invariant, std::string_view detail = {}) {
  // The targets that drive the save manager silence its log; this line must
  // be seen.
  base::SetLogToStderr(true);
  base::Fatal(detail.empty() ? fmt::format("[FUZZ] broken: {}", invariant)
                             : fmt::format("[FUZZ] broken: {}\n{}", invariant, detail));
}

inline void Require(bool holds, std::string_view invariant) {
  if (!holds) Broken(invariant);
}

// The same, showing two texts that should have been equal.
inline void RequireSame(std::string_view got, std::string_view want, std::string_view invariant) {
  if (got != want) Broken(invariant, fmt::format("first:\n{}\nsecond:\n{}", want, got));
}

}  // namespace fuzz
