// The size of the texture behind an offscreen image. The command layer sets
// its projections and texel units by it and the driver allocates it, so both
// must ask this one function.
#pragma once

#include <cstdint>

namespace engine::graphicsdriver {

// The texture length for an image length n: 16 below 16, else the smallest
// power of two not below n. n ≤ 0 is a broken contract and fatal.
int64_t InternalImageSize(int64_t n);

}  // namespace engine::graphicsdriver
