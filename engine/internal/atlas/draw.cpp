// Drawing into an atlas image, blurring into it and releasing it.
#include <vector>

#include "base/fatal.h"
#include "engine/internal/atlas/image.h"
#include "engine/internal/atlas/state.h"
#include "engine/internal/graphics/vertex.h"

namespace engine::atlas {
namespace {

namespace gc = graphicscommand;

void RegisterForPromotion(Image& src) {
  const ImageImpl& p = Internal::impl(src);
  if (!p.sourcePromotionDisabled && !Internal::isOnSourceBackend(src) && Internal::canBePutOnAtlas(src)) {
    state().imagesToPutOnSourceBackend.add(src.shared_from_this());
  }
}

}  // namespace

void Image::DrawTriangles(const gd::TriangleDraw<Image, Shader>& draw) {
  State& s = state();
  std::lock_guard lock(s.backendsLock);
  if (!s.inFrame) {
    // The caller may reuse its lists at once; sources are read when the draw runs.
    std::array<std::shared_ptr<Image>, 4> held;
    for (size_t i = 0; i < 4; ++i) {
      if (draw.sources[i] != nullptr) held[i] = draw.sources[i]->shared_from_this();
    }
    appendDeferred(
        [self = shared_from_this(), held, d = draw, vs = std::vector<float>(draw.vertices.begin(), draw.vertices.end()),
         is = std::vector<uint32_t>(draw.indices.begin(), draw.indices.end()), sh = draw.shader->shared_from_this(),
         us = std::vector<uint32_t>(draw.uniforms.begin(), draw.uniforms.end())]() mutable {
          d.vertices = vs;
          d.indices = is;
          d.uniforms = us;
          Internal::drawTriangles(*self, d);
        });
    return;
  }
  Internal::drawTriangles(*this, draw);
}

void Internal::drawTriangles(Image& dst, gd::TriangleDraw<Image, Shader> draw) {
  const auto& srcs = draw.sources;
  const std::span<float> vertices = draw.vertices;
  Shader* shader = draw.shader;
  Backend* backends[4];
  size_t n = 0;
  for (Image* src : srcs) {
    if (src == nullptr) continue;
    if (!src->impl_->backend) allocate(*src, {}, dst.type_ == ImageType::Regular);
    Backend* b = src->impl_->backend.get();
    backends[n++] = b;
    b->sourceInThisFrame = true;
  }
  ensureIsolatedFromSource(dst, {backends, n});
  for (Image* src : srcs) {
    if (src != nullptr && src->impl_->backend == dst.impl_->backend) {
      base::Fatal("atlas: Image.DrawTriangles: source must be different from the receiver");
    }
  }

  const image::Point d = dst.impl_->regionWithPadding().Min;
  const image::Rectangle dstRegion = draw.dstRegion.Add(d);
  const float dx = static_cast<float>(d.X), dy = static_cast<float>(d.Y);
  const size_t count = vertices.size() / graphics::kVertexFloatCount;
  if (srcs[0] != nullptr) {
    const image::Point sp = srcs[0]->impl_->regionWithPadding().Min;
    const float sx = static_cast<float>(sp.X), sy = static_cast<float>(sp.Y);
    for (size_t k = 0; k < count; ++k) {
      float* v = &vertices[k * graphics::kVertexFloatCount];
      v[0] += dx;
      v[1] += dy;
      v[2] += sx;
      v[3] += sy;
    }
    if (shader->unit() == shaderir::Unit::Texels) {
      const auto [iw, ih] = srcs[0]->impl_->backend->backendImage->InternalSize();
      const float fw = static_cast<float>(iw), fh = static_cast<float>(ih);
      for (size_t k = 0; k < count; ++k) {
        float* v = &vertices[k * graphics::kVertexFloatCount];
        v[2] /= fw;
        v[3] /= fh;
      }
    }
  } else {
    for (size_t k = 0; k < count; ++k) {
      float* v = &vertices[k * graphics::kVertexFloatCount];
      v[0] += dx;
      v[1] += dy;
    }
  }

  gd::TriangleDraw<gc::Image, gc::Shader> next = draw.Passed(std::array<gc::Image*, 4>{}, ensureShader(*shader));
  next.dstRegion = dstRegion;
  for (size_t i = 0; i < 4; ++i) {
    Image* src = srcs[i];
    if (src == nullptr) continue;
    image::Rectangle& region = next.srcRegions[i];
    if (!region.Empty()) region = region.Add(src->impl_->regionWithPadding().Min);
    next.sources[i] = src->impl_->backend->backendImage.get();
    RegisterForPromotion(*src);
  }
  dst.impl_->backend->backendImage->DrawTriangles(next);
}

void Image::GaussianBlur(Image* src, float sigma, image::Rectangle srcRegion, image::Rectangle dstRegion) {
  State& s = state();
  std::lock_guard lock(s.backendsLock);
  if (!s.inFrame) {
    appendDeferred([self = shared_from_this(), from = src->shared_from_this(), sigma, srcRegion, dstRegion] {
      Internal::gaussianBlur(*self, *from, sigma, srcRegion, dstRegion);
    });
    return;
  }
  Internal::gaussianBlur(*this, *src, sigma, srcRegion, dstRegion);
}

void Internal::gaussianBlur(Image& dst, Image& src, float sigma, image::Rectangle srcRegion,
                            image::Rectangle dstRegion) {
  if (!src.impl_->backend) allocate(src, {}, dst.type_ == ImageType::Regular);
  Backend* b = src.impl_->backend.get();
  b->sourceInThisFrame = true;
  Backend* backends[1] = {b};
  ensureIsolatedFromSource(dst, backends);
  if (src.impl_->backend == dst.impl_->backend) {
    base::Fatal("atlas: Image.GaussianBlur: source must be different from the receiver");
  }
  RegisterForPromotion(src);
  srcRegion = srcRegion.Add(src.impl_->regionWithPadding().Min);
  dstRegion = dstRegion.Add(dst.impl_->regionWithPadding().Min);
  dst.impl_->backend->backendImage->GaussianBlur(src.impl_->backend->backendImage.get(), sigma, srcRegion,
                                                 dstRegion);
}

void Image::Deallocate() {
  cleanupArmed_ = false;
  State& s = state();
  std::lock_guard lock(s.backendsLock);
  if (!s.inFrame) {
    // Releases whatever record the image holds when the operation runs.
    appendDeferred([self = shared_from_this()] { Internal::impl(*self).deallocateImpl(); });
    return;
  }
  impl_->deallocateImpl();
}

}  // namespace engine::atlas
