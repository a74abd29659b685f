// The quad of an image or rectangle draw: the corners of a source rectangle
// placed by an affine matrix.
#pragma once

#include <array>
#include <span>

#include "engine/image/rectangle.h"

namespace engine {

// Writes four vertices (48 floats) for the corners top-left, top-right,
// bottom-left, bottom-right of sr: source positions are the corners, the
// destination of corner offset (u, v) is (a·u + b·v + tx, c·u + d·v + ty),
// the colour is one for all four and the custom values are 0.
void quadVerticesFromSrcAndMatrix(std::span<float> vs, image::Rectangle sr, float a, float b, float c, float d,
                                  float tx, float ty, const std::array<float, 4>& color);

}  // namespace engine
