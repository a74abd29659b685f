#include "engine/internal/graphicsdriver/opengl/program.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <bit>
#include <limits>

#include "base/fatal.h"

namespace engine::opengl {

namespace {

// Buffers grow to the next power of two so that a slowly growing batch
// reallocates only a few times; sizes above 2^62 take the largest size.
int64_t bufferCapacityFor(int64_t bytes) {
  if (bytes > (int64_t{1} << 62)) return std::numeric_limits<int64_t>::max();
  return static_cast<int64_t>(std::bit_ceil(static_cast<uint64_t>(std::max<int64_t>(bytes, 1))));
}

void enableLayout(gl::Context& ctx) {
  for (size_t i = 0; i < kArrayBufferLayout.size(); ++i) ctx.EnableVertexAttribArray(static_cast<uint32_t>(i));
  int64_t offset = 0;
  for (size_t i = 0; i < kArrayBufferLayout.size(); ++i) {
    ctx.VertexAttribPointer(static_cast<uint32_t>(i), kArrayBufferLayout[i].num, GL_FLOAT, false, kVertexStrideBytes,
                            offset);
    offset += 4 * kArrayBufferLayout[i].num;
  }
}

buffer newBuffer(gl::Context& ctx, uint32_t target, int64_t size) {
  const buffer b = ctx.CreateBuffer();
  ctx.BindBuffer(target, b);
  ctx.BufferInit(target, size, GL_DYNAMIC_DRAW);
  return b;
}

}  // namespace

base::Status openGLState::reset(context& ctx) {
  if (auto st = ctx.reset(); !st) return st;
  gl::Context& g = ctx.gl();
  lastProgram_ = 0;
  g.UseProgram(0);
  forgetUniformsAndSamplers();
  if (arrayBuffer_ != 0) g.DeleteBuffer(arrayBuffer_);
  if (elementArrayBuffer_ != 0) g.DeleteBuffer(elementArrayBuffer_);
  if (vertexArray_ != 0) g.DeleteVertexArray(vertexArray_);
  arrayBuffer_ = elementArrayBuffer_ = vertexArray_ = 0;
  arrayBufferSizeInBytes_ = elementArrayBufferSizeInBytes_ = 0;
  return {};
}

void openGLState::setVertices(context& ctx, std::span<const float> vertices, std::span<const uint32_t> indices) {
  if (vertices.empty() || indices.empty()) base::Fatal("opengl: an empty vertex or index list cannot be uploaded");
  gl::Context& g = ctx.gl();
  if (vertexArray_ == 0) vertexArray_ = g.CreateVertexArray();
  g.BindVertexArray(vertexArray_);

  const int64_t vertexBytes = static_cast<int64_t>(vertices.size_bytes());
  if (vertexBytes > arrayBufferSizeInBytes_) {
    if (arrayBuffer_ != 0) g.DeleteBuffer(arrayBuffer_);
    arrayBufferSizeInBytes_ = bufferCapacityFor(vertexBytes);
    arrayBuffer_ = newBuffer(g, GL_ARRAY_BUFFER, arrayBufferSizeInBytes_);
    enableLayout(g);
  }
  const int64_t indexBytes = static_cast<int64_t>(indices.size_bytes());
  if (indexBytes > elementArrayBufferSizeInBytes_) {
    if (elementArrayBuffer_ != 0) g.DeleteBuffer(elementArrayBuffer_);
    elementArrayBufferSizeInBytes_ = bufferCapacityFor(indexBytes);
    elementArrayBuffer_ = newBuffer(g, GL_ELEMENT_ARRAY_BUFFER, elementArrayBufferSizeInBytes_);
  }
  // Only this code binds buffers, so the two stay bound between batches
  // (the index buffer as part of the vertex array).
  g.BufferSubData(GL_ARRAY_BUFFER, 0,
                  std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(vertices.data()), vertices.size_bytes()));
  g.BufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0,
                  std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(indices.data()), indices.size_bytes()));
}

void openGLState::prepareUniforms(std::span<const shaderir::Uniform> declared) {
  if (lastUniforms_.size() < declared.size()) {
    lastUniforms_.resize(declared.size());
    lastUniformValid_.resize(declared.size(), 0);
  }
  for (size_t i = 0; i < declared.size(); ++i) {
    lastUniforms_[i].reserve(static_cast<size_t>(declared[i].Type.DwordCount()));
  }
}

void openGLState::forgetUniforms() { forgetUniformsAndSamplers(); }

void openGLState::forgetProgram(program p) {
  if (lastProgram_ == p) lastProgram_ = 0;
}

void openGLState::forgetUniformsAndSamplers() {
  std::fill(lastUniformValid_.begin(), lastUniformValid_.end(), 0);
  lastSamplerIndices_ = {-1, -1, -1, -1};
}

base::Status openGLState::useProgram(context& ctx, program p, std::span<const uniformVariable> uniforms,
                                     std::span<const textureSlot, 4> textures,
                                     std::span<const std::string> samplerNames) {
  gl::Context& g = ctx.gl();
  if (lastProgram_ != p) {
    g.UseProgram(p);
    lastProgram_ = p;
    forgetUniformsAndSamplers();
    lastActiveTexture_ = 0;
    g.ActiveTexture(GL_TEXTURE0);
    ctx.forgetTexture();
  }

  if (lastUniforms_.size() < uniforms.size()) {
    lastUniforms_.resize(uniforms.size());
    lastUniformValid_.resize(uniforms.size(), 0);
  }
  for (const uniformVariable& u : uniforms) {
    if (!u.hasValue) continue;
    const int64_t expected = u.typ.DwordCount();
    if (static_cast<int64_t>(u.value.size()) != expected) {
      return base::Failf("opengl: length of a uniform variables {} ({}) doesn't match: expected {} but {}", *u.name,
                         u.typ.String(), expected, u.value.size());
    }
    const size_t i = static_cast<size_t>(u.index);
    std::vector<uint32_t>& last = lastUniforms_[i];
    if (lastUniformValid_[i] && std::ranges::equal(last, u.value)) continue;
    ctx.uniforms(p, *u.name, u.value, u.typ);
    last.assign(u.value.begin(), u.value.end());
    lastUniformValid_[i] = 1;
  }

  int activated = 0;
  for (int slot = 0; slot < 4; ++slot) {
    const textureSlot& t = textures[static_cast<size_t>(slot)];
    if (!t.used) continue;
    int unit = -1;
    for (int k = 0; k < activated; ++k) {
      if (activatedTextures_[static_cast<size_t>(k)].texture == t.texture) unit = activatedTextures_[static_cast<size_t>(k)].index;
    }
    const bool alreadyBound = unit >= 0;
    if (!alreadyBound) {
      unit = activated;
      activatedTextures_[static_cast<size_t>(activated++)] = {t.texture, unit};
    }
    if (lastSamplerIndices_[static_cast<size_t>(slot)] != unit) {
      ctx.uniformInt(p, samplerNames[static_cast<size_t>(slot)], unit);
      lastSamplerIndices_[static_cast<size_t>(slot)] = unit;
    }
    if (alreadyBound) continue;
    if (lastActiveTexture_ != unit) {
      g.ActiveTexture(GL_TEXTURE0 + static_cast<uint32_t>(unit));
      lastActiveTexture_ = unit;
      ctx.forgetTexture();
    }
    ctx.bindTexture(t.texture);
  }
  return {};
}

}  // namespace engine::opengl
