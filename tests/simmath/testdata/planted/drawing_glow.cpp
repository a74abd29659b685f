// Drawing code: the C library's math is allowed here.
#include <cmath>

double GlowPulse(double t) { return 0.5 + 0.5 * std::sin(t); }
