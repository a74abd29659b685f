// Stacks of running threads as text, for the last-chance failure log and the
// freeze watchdog's report. Addresses are resolved to symbols where the
// program exports them.
#pragma once

#include <cstddef>
#include <string>

namespace base {

// The calling thread's stack, innermost frame first.
std::string CurrentThreadStack();

// Every thread of the process, each under a "thread <id> [<name>]:" line.
// Other threads are interrupted with a signal to record their own stack; one
// that does not answer within 200 ms is reported as such. The text is cut
// at `limit` bytes.
std::string AllThreadStacks(std::size_t limit);

}  // namespace base
