// The random source that a weighted pick of the catalogue draws from. The
// caller owns it (the encounter hands in its seeded source), so the pick's
// draws become part of the caller's deterministic sequence.
#pragma once

#include <cstdint>

namespace lq::data {

class Int63Source {
 public:
  virtual ~Int63Source() = default;
  // A non-negative integer below 2^63.
  virtual std::int64_t Int63() = 0;
};

// A uniform value in [0, 1): Int63() / 2^63, drawn again while the quotient
// rounds to exactly 1.0.
double UniformDraw(Int63Source& source);

}  // namespace lq::data
