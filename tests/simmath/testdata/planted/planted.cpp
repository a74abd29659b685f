// A simulation file with one planted call of the C library's sine; the check
// must name it and nothing else here.
#include <cmath>

#include "base/detmath.h"
#include "journal.h"  // Journal::log records a value; a member is no C-library call

double Drift(double angle) { return std::sin(angle); }

double Steady(double angle, const Journal& journal) {
  // std::cos(angle) in a comment is fine.
  const char* label = "exp(1) in a string is fine";
  (void)label;
  return base::detmath::Cos(angle) + journal.log(angle) + std::sqrt(angle) + std::floor(angle);
}
