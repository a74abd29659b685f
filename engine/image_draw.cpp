// Drawing an image and triangle lists with the built-in shaders.
#include <cmath>

#include <fmt/format.h>

#include "base/fatal.h"
#include "engine/image.h"
#include "engine/internal/affine/colorm.h"
#include "engine/internal/graphics/vertex.h"
#include "engine/internal/ui/image.h"
#include "engine/internal/ui/shader.h"
#include "engine/detail/quad.h"
#include "engine/stencil.h"

namespace engine {

namespace gd = graphicsdriver;

namespace {

// A colour matrix that only scales, within what premultiplied colours can
// take, becomes vertex colour factors: (remaining matrix, factors).
std::pair<affine::ColorM, std::array<float, 4>> colorMToScale(const affine::ColorM& m) {
  constexpr std::array<float, 4> kOne = {1, 1, 1, 1};
  if (m.IsIdentity() || !m.ScaleOnly()) return {m, kOne};
  const float r = m.Element(0, 0), g = m.Element(1, 1), b = m.Element(2, 2), a = m.Element(3, 3);
  if (r < 0 || g < 0 || b < 0 || a < 0 || r > 1 || g > 1 || b > 1) return {m, kOne};
  return {affine::ColorM(), {r * a, g * a, b * a, a}};
}

// Packs the colour matrix into the receiver's uniform words for the
// colour-matrix shader.
void appendColorM(ui::Shader& shader, std::vector<uint32_t>& dst, const affine::ColorM& m) {
  const std::array<float, 16> body = m.BodyColumnMajor();
  const std::array<float, 4> translation = m.Translation();
  const ui::UniformMap uniforms = {
      {"ColorMBody", std::vector<float>(body.begin(), body.end())},
      {"ColorMTranslation", std::vector<float>(translation.begin(), translation.end())},
  };
  shader.AppendUniforms(dst, &uniforms);
}

}  // namespace

void Image::DrawImage(Image* src, const DrawImageOptions* options) {
  copyCheck();
  if (src->isDisposed()) base::Fatal("engine: the given image to DrawImage must not be disposed");
  if (isDisposed()) return;
  invokeUsageCallbacks();
  src->invokeUsageCallbacks();
  updateAccessTime();
  src->updateAccessTime();

  static const DrawImageOptions kZero;
  const DrawImageOptions& o = options != nullptr ? *options : kZero;
  const gd::Blend blend = drawBlend(o.CompositeMode, o.Blend);

  const auto [a, b, c, d, tx, ty] = rootMatrix(o.GeoM);
  const float det = a * d - b * c;
  if (det == 0) return;

  const image::Rectangle sr = src->adjustedBounds();
  auto [m, s] = colorMToScale(o.ColorM.affine());
  const std::array<float, 4> color = {o.ColorScale.R() * s[0], o.ColorScale.G() * s[1], o.ColorScale.B() * s[2],
                                      o.ColorScale.A() * s[3]};
  std::span<float> vs = ensureTmpVertices(4 * graphics::kVertexFloatCount);
  quadVerticesFromSrcAndMatrix(vs, sr, a, b, c, d, tx, ty, color);

  const bool useColorM = !m.IsIdentity();
  Shader* shader = builtinShader(o.Filter, AddressUnsafe, useColorM);
  tmpUniforms_.clear();
  if (useColorM) appendColorM(*shader->uiShader(), tmpUniforms_, m);

  const bool skipMipmap = o.DisableMipmaps || o.Filter != FilterLinear || std::fabs(det) >= 0.999f;
  image_->DrawTriangles({.sources = {src->image_},
                         .vertices = vs,
                         .indices = graphics::kQuadIndices,
                         .blend = blend,
                         .dstRegion = adjustedBounds(),
                         .srcRegions = {sr},
                         .shader = shader->uiShader()->atlasShader(),
                         .uniforms = tmpUniforms_,
                         .skipMipmap = skipMipmap});
}

void Image::DrawTriangles32(std::span<const Vertex> vertices, std::span<const uint32_t> indices, Image* src,
                            const DrawTrianglesOptions* options) {
  if (options != nullptr && (options->FillRule != FillRuleFillAll || options->AntiAlias)) {
    drawTrianglesWithStencilBuffer(this, vertices, indices, src, options);
    return;
  }
  copyCheck();
  if (src->isDisposed()) base::Fatal("engine: the given image to DrawTriangles must not be disposed");
  if (isDisposed() || indices.empty()) return;
  invokeUsageCallbacks();
  src->invokeUsageCallbacks();
  src->updateAccessTime();
  updateAccessTime();

  const uint64_t vertexCount = std::min<uint64_t>(vertices.size(), 4'294'967'295u);
  if (indices.size() % 3 != 0) base::Fatal("engine: len(indices) % 3 must be 0");
  for (size_t k = 0; k < indices.size(); ++k) {
    if (indices[k] >= vertexCount) {
      base::Fatal(fmt::format("engine: indices[{}] must be less than len(vertices) ({}) but was {}", k, vertexCount,
                              indices[k]));
    }
  }

  static const DrawTrianglesOptions kZero;
  const DrawTrianglesOptions& o = options != nullptr ? *options : kZero;
  const gd::Blend blend = drawBlend(o.CompositeMode, o.Blend);
  auto [m, s] = colorMToScale(o.ColorM.affine());

  std::span<float> vs = ensureTmpVertices(static_cast<size_t>(vertexCount) * graphics::kVertexFloatCount);
  for (size_t k = 0; k < vertexCount; ++k) {
    const Vertex& v = vertices[k];
    float* p = &vs[k * graphics::kVertexFloatCount];
    auto [dx, dy] = adjustPositionF32(v.DstX, v.DstY);
    auto [sx, sy] = src->adjustPositionF32(v.SrcX, v.SrcY);
    p[0] = dx;
    p[1] = dy;
    p[2] = sx;
    p[3] = sy;
    if (o.ColorScaleMode == ColorScaleModePremultipliedAlpha) {
      p[4] = v.ColorR * s[0];
      p[5] = v.ColorG * s[1];
      p[6] = v.ColorB * s[2];
    } else {
      p[4] = v.ColorR * v.ColorA * s[0];
      p[5] = v.ColorG * v.ColorA * s[1];
      p[6] = v.ColorB * v.ColorA * s[2];
    }
    p[7] = v.ColorA * s[3];
  }

  const bool useColorM = !m.IsIdentity();
  Shader* shader = builtinShader(o.Filter, o.Address, useColorM);
  tmpUniforms_.clear();
  if (useColorM) appendColorM(*shader->uiShader(), tmpUniforms_, m);

  const bool skipMipmap = o.DisableMipmaps || o.Filter != FilterLinear;
  image_->DrawTriangles({.sources = {src->image_},
                         .vertices = vs,
                         .indices = indices,
                         .blend = blend,
                         .dstRegion = adjustedBounds(),
                         .srcRegions = {src->adjustedBounds()},
                         .shader = shader->uiShader()->atlasShader(),
                         .uniforms = tmpUniforms_,
                         .skipMipmap = skipMipmap});
}

}  // namespace engine
