#include "internal/data/random_source.h"

namespace lq::data {

double UniformDraw(Int63Source& source) {
  constexpr double kTwoTo63 = 9223372036854775808.0;
  for (;;) {
    double u = static_cast<double>(source.Int63()) / kTwoTo63;
    if (u != 1.0) return u;
  }
}

}  // namespace lq::data
