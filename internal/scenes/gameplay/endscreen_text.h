// The report's number formats: the compact form of large numbers (1,250 is
// 1.2K, ties to even) and the run time as minutes and seconds (3,725 s is
// 62:05). Both append to a reused buffer.
#pragma once

#include <cstdint>
#include <string>

namespace lq::gameplay {

void appendLargeNumber(std::string& out, double v);
void appendDuration(std::string& out, double seconds);

}  // namespace lq::gameplay
