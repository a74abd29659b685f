// One draw of triangles as it travels down the image layers, from the
// engine image to the command queue.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "engine/image/rectangle.h"
#include "engine/internal/graphicsdriver/graphics.h"

namespace engine::graphicsdriver {

// Up to four sources of the layer's own image kind; the vertices,
// graphics::kVertexFloatCount floats each, in the layer's coordinate space
// (layers below move them in place: see engine/internal/README.md); the
// indices; the blend; the destination region; a region per source (empty:
// unbounded); the layer's shader and its uniform words. Each layer turns the
// sources and the shader into the next layer's kind once, with Passed, and
// hands the same draw down.
template <class Source, class Shader>
struct TriangleDraw {
  std::array<Source*, 4> sources{};
  std::span<float> vertices;
  std::span<const uint32_t> indices;
  Blend blend{};
  image::Rectangle dstRegion;
  std::array<image::Rectangle, 4> srcRegions{};
  Shader* shader = nullptr;
  std::span<const uint32_t> uniforms;
  // Draws from the first source's full-size image even where the vertices
  // shrink it; read by the mipmap layer.
  bool skipMipmap = false;

  template <class NextSource, class NextShader>
  TriangleDraw<NextSource, NextShader> Passed(const std::array<NextSource*, 4>& nextSources,
                                              NextShader* nextShader) const {
    return {nextSources, vertices, indices, blend, dstRegion, srcRegions, nextShader, uniforms, skipMipmap};
  }
};

}  // namespace engine::graphicsdriver
