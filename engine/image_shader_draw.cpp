// Draws with the game's own shaders, and the GPU Gaussian blur.
#include <fmt/format.h>

#include "base/fatal.h"
#include "engine/internal/shaderir/program.h"
#include "engine/internal/ui/shader.h"
#include "engine/image.h"
#include "engine/internal/graphics/vertex.h"
#include "engine/internal/ui/image.h"
#include "engine/internal/ui/ui.h"
#include "engine/detail/quad.h"
#include "engine/stencil.h"

namespace engine {

namespace gd = graphicsdriver;

namespace {

// The operation's name in its fatal errors.
const char* OpName(bool rect, bool raw) {
  if (rect) return raw ? "DrawRectShaderRaw" : "DrawRectShader";
  return raw ? "DrawTrianglesShaderRaw" : "DrawTrianglesShader";
}

}  // namespace

void Image::DrawTrianglesShader32(std::span<const Vertex> vertices, std::span<const uint32_t> indices, Shader* shader,
                                  const DrawTrianglesShaderOptions* options) {
  if (options != nullptr && (options->FillRule != FillRuleFillAll || options->AntiAlias)) {
    drawTrianglesShaderWithStencilBuffer(this, vertices, indices, shader, options);
    return;
  }
  drawTrianglesShader(vertices, indices, shader, options, nullptr, 0, false);
}

void Image::DrawTrianglesShaderRaw(std::span<const Vertex> vertices, std::span<const uint32_t> indices, Shader* shader,
                                   const void* rawUniforms, int64_t dwordCount,
                                   const DrawTrianglesShaderOptions* options) {
  drawTrianglesShader(vertices, indices, shader, options, rawUniforms, dwordCount, true);
}

void Image::drawTrianglesShader(std::span<const Vertex> vertices, std::span<const uint32_t> indices, Shader* shader,
                                const DrawTrianglesShaderOptions* options, const void* rawUniforms,
                                int64_t dwordCount, bool raw) {
  copyCheck();
  if (isDisposed()) return;
  const char* op = OpName(false, raw);
  if (shader->isDisposed()) base::Fatal(fmt::format("engine: the given shader to {} must not be disposed", op));
  if (indices.empty()) return;

  static const DrawTrianglesShaderOptions kZero;
  const DrawTrianglesShaderOptions& o = options != nullptr ? *options : kZero;
  invokeUsageCallbacks();
  for (Image* img : o.Images) {
    if (img != nullptr) img->invokeUsageCallbacks();
  }
  for (Image* img : o.Images) {
    if (img != nullptr) img->updateAccessTime();
  }
  updateAccessTime();

  const uint64_t vertexCount = std::min<uint64_t>(vertices.size(), 4'294'967'295u);
  if (indices.size() % 3 != 0) base::Fatal("engine: len(indices) % 3 must be 0");
  if (!raw) {
    for (size_t k = 0; k < indices.size(); ++k) {
      if (indices[k] >= vertexCount) {
        base::Fatal(fmt::format("engine: indices[{}] must be less than len(vertices) ({}) but was {}", k,
                                vertexCount, indices[k]));
      }
    }
  }
  const gd::Blend blend = raw ? o.Blend.internalBlend() : drawBlend(o.CompositeMode, o.Blend);

  std::span<float> vs = ensureTmpVertices(static_cast<size_t>(vertexCount) * graphics::kVertexFloatCount);
  for (size_t k = 0; k < vertexCount; ++k) {
    const Vertex& v = vertices[k];
    float* p = &vs[k * graphics::kVertexFloatCount];
    auto [dx, dy] = adjustPositionF32(v.DstX, v.DstY);
    float sx = v.SrcX, sy = v.SrcY;
    if (o.Images[0] != nullptr) std::tie(sx, sy) = o.Images[0]->adjustPositionF32(v.SrcX, v.SrcY);
    const float values[graphics::kVertexFloatCount] = {dx,       dy,       sx,        sy,        v.ColorR,  v.ColorG,
                              v.ColorB, v.ColorA, v.Custom0, v.Custom1,          v.Custom2, v.Custom3};
    std::copy(std::begin(values), std::end(values), p);
  }

  std::array<ui::Image*, 4> srcs{};
  std::array<image::Rectangle, 4> srcRegions{};
  const bool texels = shader->unit() == shaderir::Unit::Texels;
  for (size_t i = 0; i < 4; ++i) {
    Image* img = o.Images[i];
    if (img == nullptr) continue;
    if (img->isDisposed()) base::Fatal(fmt::format("engine: the given image to {} must not be disposed", op));
    if (!raw && texels) {
      const auto want = o.Images[0] != nullptr ? o.Images[0]->Size() : std::pair<int64_t, int64_t>{0, 0};
      if (img->Size() != want) base::Fatal("engine: all the source images must be the same size with the rectangle");
    }
    srcs[i] = img->image_;
    srcRegions[i] = img->adjustedBounds();
  }

  tmpUniforms_.clear();
  if (raw) {
    ui::Shader::AppendUniformsRaw(tmpUniforms_, static_cast<const uint32_t*>(rawUniforms), dwordCount);
  } else {
    shader->uiShader()->AppendUniforms(tmpUniforms_, &o.Uniforms);
  }
  image_->DrawTriangles({.sources = srcs,
                         .vertices = vs,
                         .indices = indices,
                         .blend = blend,
                         .dstRegion = adjustedBounds(),
                         .srcRegions = srcRegions,
                         .shader = shader->uiShader()->atlasShader(),
                         .uniforms = tmpUniforms_,
                         .skipMipmap = true});
}

void Image::DrawRectShader(int64_t width, int64_t height, Shader* shader, const DrawRectShaderOptions* options) {
  static const DrawRectShaderOptions kZero;
  const DrawRectShaderOptions& o = options != nullptr ? *options : kZero;
  copyCheck();
  if (isDisposed()) return;
  if (shader->isDisposed()) base::Fatal("engine: the given shader to DrawRectShader must not be disposed");
  drawRectShader(width, height, shader, o.GeoM, o.ColorScale, drawBlend(o.CompositeMode, o.Blend), o.Images,
                 &o.Uniforms, nullptr, 0, false);
}

void Image::DrawRectShaderRaw(int64_t width, int64_t height, Shader* shader, const DrawRectShaderRawOptions* options) {
  static const DrawRectShaderRawOptions kZero;
  const DrawRectShaderRawOptions& o = options != nullptr ? *options : kZero;
  copyCheck();
  if (isDisposed()) return;
  if (shader->isDisposed()) base::Fatal("engine: the given shader to DrawRectShaderRaw must not be disposed");
  drawRectShader(width, height, shader, o.GeoM, o.ColorScale, o.Blend.internalBlend(), o.Images, nullptr,
                 o.RawUniforms, o.DwordCount, true);
}

void Image::drawRectShader(int64_t width, int64_t height, Shader* shader, const GeoM& geoM,
                           const ColorScale& colorScale, gd::Blend blend, const std::array<Image*, 4>& images,
                           const ui::UniformMap* uniforms, const void* rawUniforms, int64_t dwordCount, bool raw) {
  const char* op = OpName(true, raw);
  for (Image* img : images) {
    if (img != nullptr) img->invokeUsageCallbacks();
  }
  invokeUsageCallbacks();
  for (Image* img : images) {
    if (img != nullptr) img->updateAccessTime();
  }
  updateAccessTime();

  std::array<ui::Image*, 4> srcs{};
  std::array<image::Rectangle, 4> srcRegions{};
  for (size_t i = 0; i < 4; ++i) {
    Image* img = images[i];
    if (img == nullptr) {
      if (i == 0 && shader->unit() == shaderir::Unit::Pixels) srcRegions[0] = image::Rect(0, 0, width, height);
      continue;
    }
    if (img->isDisposed()) base::Fatal(fmt::format("engine: the given image to {} must not be disposed", op));
    if (img->Size() != std::pair<int64_t, int64_t>{width, height}) {
      base::Fatal("engine: all the source images must be the same size with the rectangle");
    }
    srcs[i] = img->image_;
    srcRegions[i] = img->adjustedBounds();
  }

  const auto [a, b, c, d, tx, ty] = rootMatrix(geoM);
  if (a * d - b * c == 0) return;
  const image::Rectangle quadSrc = image::Rectangle{srcRegions[0].Min, {srcRegions[0].Min.X + width,
                                                                        srcRegions[0].Min.Y + height}};
  std::span<float> vs = ensureTmpVertices(4 * graphics::kVertexFloatCount);
  quadVerticesFromSrcAndMatrix(vs, quadSrc, a, b, c, d, tx, ty,
                               {colorScale.R(), colorScale.G(), colorScale.B(), colorScale.A()});

  tmpUniforms_.clear();
  if (raw) {
    ui::Shader::AppendUniformsRaw(tmpUniforms_, static_cast<const uint32_t*>(rawUniforms), dwordCount);
  } else {
    shader->uiShader()->AppendUniforms(tmpUniforms_, uniforms);
  }
  image_->DrawTriangles({.sources = srcs,
                         .vertices = vs,
                         .indices = graphics::kQuadIndices,
                         .blend = blend,
                         .dstRegion = adjustedBounds(),
                         .srcRegions = srcRegions,
                         .shader = shader->uiShader()->atlasShader(),
                         .uniforms = tmpUniforms_,
                         .skipMipmap = true});
}

void Image::ApplyGaussianBlur(Image* src, float sigma) {
  copyCheck();
  if (src == nullptr) base::Fatal("engine: the given image to ApplyGaussianBlur must not be nil");
  if (src->isDisposed()) base::Fatal("engine: the given image to ApplyGaussianBlur must not be disposed");
  if (isDisposed()) return;
  if (src == this) base::Fatal("engine: ApplyGaussianBlur source image must be different from the receiver");
  if (src->Size() != Size()) {
    base::Fatal("engine: ApplyGaussianBlur requires the receiver and source images to be the same size");
  }
  if (bounds_.Empty()) return;
  invokeUsageCallbacks();
  src->invokeUsageCallbacks();
  updateAccessTime();
  src->updateAccessTime();
  if (sigma <= 0) {
    DrawImageOptions o;
    o.CompositeMode = CompositeModeCopy;
    DrawImage(src, &o);
    return;
  }
  if (!ui::UserInterface::Get().Driver().MPSBlurAvailable())
    base::Fatal("engine: ApplyGaussianBlur requires MPS blur support");
  image_->GaussianBlur(src->image_, sigma, src->adjustedBounds(), adjustedBounds());
}

}  // namespace engine
