// Fill rules and anti-aliasing of triangle draws, carried out as ordinary
// draws through shared offscreen images: a content pass, a winding-count
// pass into a stencil image, a masking pass, and a composite onto the
// destination; anti-aliasing draws at twice the size and filters down.
#pragma once

#include <span>

#include "engine/image.h"

namespace engine {

void drawTrianglesWithStencilBuffer(Image* dst, std::span<const Vertex> vertices, std::span<const uint32_t> indices,
                                    Image* src, const DrawTrianglesOptions* options);
void drawTrianglesShaderWithStencilBuffer(Image* dst, std::span<const Vertex> vertices,
                                          std::span<const uint32_t> indices, Shader* shader,
                                          const DrawTrianglesShaderOptions* options);

}  // namespace engine
