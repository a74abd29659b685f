// An instanced shader batch: axis-aligned quads whose vertex colours carry
// each instance's data, drawn with one raw-uniform triangle draw.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/image.h"

namespace lq::shapes {

class ShaderBatch {
 public:
  // Room for 64 quads (256 vertices, 384 indices); both lists empty.
  ShaderBatch(engine::Shader* shader, int64_t dwords);

  // Four vertices with sources at the quad's own corners, colour (r, g, b,
  // a) and the custom values as raw floats, and the indices 0, 1, 2, 1, 3,
  // 2 from the quad's base.
  void AddQuad(double x, double y, int64_t width, int64_t height, float r, float g, float b, float a,
               std::array<float, 4> custom = {});
  // Nothing without a quad; does not empty the batch.
  void Draw(engine::Image* dst, const void* uniforms);
  // Room for at least n quads, keeping the contents; n < 0 is fatal.
  void ReserveQuads(int64_t n);
  void Reset();
  int64_t Len() const { return static_cast<int64_t>(vertices_.size() / 4); }
  size_t VertexCapacity() const { return vertices_.capacity(); }
  size_t IndexCapacity() const { return indices_.capacity(); }
  // Zeroes all storage and shrinks it back to 64 quads when it grew beyond.
  void TrimEncounterMemory();

 private:
  engine::Shader* shader_;
  std::vector<engine::Vertex> vertices_;
  std::vector<uint32_t> indices_;
  engine::DrawTrianglesShaderOptions opts_;
  int64_t dwords_;
};

}  // namespace lq::shapes
