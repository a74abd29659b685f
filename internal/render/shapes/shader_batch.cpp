#include "internal/render/shapes/shader_batch.h"

#include <algorithm>

#include "base/fatal.h"

namespace lq::shapes {
namespace {

constexpr size_t kStartVertices = 256, kStartIndices = 384;

// Clears every element of the whole storage, then either keeps it empty or
// replaces it by a fresh list of the start-up room.
template <typename T>
void trimList(std::vector<T>& list, size_t room) {
  list.resize(list.capacity());
  std::fill(list.begin(), list.end(), T{});
  if (list.capacity() > room) {
    std::vector<T> fresh;
    fresh.reserve(room);
    list.swap(fresh);
  } else {
    list.clear();
  }
}

}  // namespace

ShaderBatch::ShaderBatch(engine::Shader* shader, int64_t dwords) : shader_(shader), dwords_(dwords) {
  vertices_.reserve(kStartVertices);
  indices_.reserve(kStartIndices);
}

void ShaderBatch::AddQuad(double x, double y, int64_t width, int64_t height, float r, float g, float b, float a,
                          std::array<float, 4> custom) {
  const auto [c0, c1, c2, c3] = custom;
  const uint32_t base = static_cast<uint32_t>(vertices_.size());
  const float x0 = static_cast<float>(x), y0 = static_cast<float>(y);
  const float w = static_cast<float>(width), h = static_cast<float>(height);
  vertices_.push_back({x0, y0, 0, 0, r, g, b, a, c0, c1, c2, c3});
  vertices_.push_back({x0 + w, y0, w, 0, r, g, b, a, c0, c1, c2, c3});
  vertices_.push_back({x0, y0 + h, 0, h, r, g, b, a, c0, c1, c2, c3});
  vertices_.push_back({x0 + w, y0 + h, w, h, r, g, b, a, c0, c1, c2, c3});
  for (uint32_t i : {0u, 1u, 2u, 1u, 3u, 2u}) indices_.push_back(base + i);
}

void ShaderBatch::Draw(engine::Image* dst, const void* uniforms) {
  if (vertices_.empty() || dst == nullptr) return;
  opts_.Uniforms.clear();
  dst->DrawTrianglesShaderRaw(vertices_, indices_, shader_, uniforms, dwords_, &opts_);
}

void ShaderBatch::ReserveQuads(int64_t n) {
  if (n < 0) base::Fatal("shapes: negative shader batch capacity");
  vertices_.reserve(static_cast<size_t>(4 * n));
  indices_.reserve(static_cast<size_t>(6 * n));
}

void ShaderBatch::Reset() {
  vertices_.clear();
  indices_.clear();
}

void ShaderBatch::TrimEncounterMemory() {
  trimList(vertices_, kStartVertices);
  trimList(indices_, kStartIndices);
}

}  // namespace lq::shapes
