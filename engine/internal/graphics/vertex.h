// The vertex layout shared by every draw: 12 floats a vertex (destination x,
// y; source x, y; red, green, blue, alpha; four custom values).
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace engine::graphics {

inline constexpr int kVertexFloatCount = 12;

// The two triangles of a quad whose vertices are top-left, top-right,
// bottom-left, bottom-right.
inline constexpr std::array<uint32_t, 6> kQuadIndices = {0, 1, 2, 1, 2, 3};

// Writes one quad (48 floats) into vs: destination and source corners, one
// colour for all four vertices, custom values 0.
void QuadVerticesFromDstAndSrc(std::span<float> vs, float dx0, float dy0, float dx1, float dy1, float sx0,
                               float sy0, float sx1, float sy1, float r, float g, float b, float a);

}  // namespace engine::graphics
