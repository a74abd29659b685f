#include "engine/internal/mipmap/mipmap.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <fmt/format.h>

#include "base/fatal.h"
#include "engine/internal/atlas/shader.h"
#include "engine/internal/graphics/vertex.h"

namespace engine::mipmap {
namespace {

bool canUseMipmap(atlas::ImageType t) { return t == atlas::ImageType::Regular || t == atlas::ImageType::Unmanaged; }

// v < 2^level, exactly, also where 2^level exceeds every integer.
bool belowPow2(int64_t v, int level) { return level >= 63 || v < (int64_t{1} << level); }

int64_t TruncateToInt(float f) {
  if (!std::isfinite(f)) return 0;
  if (f >= 9.2e18f) return INT64_MAX;
  if (f <= -9.2e18f) return INT64_MIN;
  return static_cast<int64_t>(f);
}

}  // namespace

int mipmapLevelFromDistance(float dx0, float dy0, float dx1, float dy1, float sx0, float sy0, float sx1, float sy1) {
  const float d = (dx1 - dx0) * (dx1 - dx0) + (dy1 - dy0) * (dy1 - dy0);
  const float s = (sx1 - sx0) * (sx1 - sx0) + (sy1 - sy0) * (sy1 - sy0);
  if (s == 0) return 0;
  float scale = d / s;
  if (std::isinf(scale) || scale == 0 || std::isnan(scale)) return 0;
  int level = 0;
  while (scale < 0.25f) {
    scale *= 4;
    ++level;
  }
  if (level > 0) {
    // A source side shorter than the level's factor would vanish.
    const int64_t w = TruncateToInt(sx1 - sx0), h = TruncateToInt(sy1 - sy0);
    while (level >= 0 && ((w > 0 && belowPow2(w, level)) || (h > 0 && belowPow2(h, level)))) --level;
    if (level < 0) return 0;
  }
  return std::min(level, 6);
}

int64_t sizeForLevel(int64_t x, int level) {
  for (int i = 0; i < level; ++i) {
    x /= 2;
    if (x == 0) return 0;
  }
  return x;
}

Mipmap::Mipmap(int64_t width, int64_t height, atlas::ImageType type)
    : width_(width), height_(height), imageType_(type), orig_(std::make_unique<buffered::Image>(width, height, type)) {}

buffered::Image* Mipmap::builtLevel(int n) const {
  if (n < 1 || n > kMaxStoredLevel) return nullptr;
  return imgs_[static_cast<size_t>(n)].img.get();
}

void Mipmap::markDirty() {
  for (auto& e : imgs_) {
    if (e.present) e.dirty = true;
  }
}

void Mipmap::DrawTriangles(const gd::TriangleDraw<Mipmap, atlas::Shader>& draw) {
  const std::span<float> vertices = draw.vertices;
  const std::span<const uint32_t> indices = draw.indices;
  const auto& srcs = draw.sources;
  if (indices.empty()) return;
  std::array<buffered::Image*, 4> bsrcs{};
  for (size_t i = 0; i < 4; ++i) {
    if (srcs[i] != nullptr) bsrcs[i] = srcs[i]->orig_.get();
  }
  if (!draw.skipMipmap && srcs[0] != nullptr && canUseMipmap(srcs[0]->imageType_)) {
    int level = INT_MAX;
    auto side = [&](uint32_t a, uint32_t b) {
      const float* p = &vertices[graphics::kVertexFloatCount * static_cast<size_t>(a)];
      const float* q = &vertices[graphics::kVertexFloatCount * static_cast<size_t>(b)];
      level = std::min(level, mipmapLevelFromDistance(p[0], p[1], q[0], q[1], p[2], p[3], q[2], q[3]));
    };
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
      side(indices[t], indices[t + 1]);
      side(indices[t + 1], indices[t + 2]);
      side(indices[t + 2], indices[t]);
    }
    if (level == INT_MAX) base::Fatal("mipmap: level must be calculated at least once but not");
    // Vertex source coordinates are relative to source 0, so only its level
    // rescales them; the other sources keep their base images.
    if (level > 0) {
      if (buffered::Image* img = srcs[0]->level(level)) {
        bsrcs[0] = img;
        const float f = static_cast<float>(int64_t{1} << level);
        for (size_t k = 0; k + graphics::kVertexFloatCount <= vertices.size(); k += graphics::kVertexFloatCount) {
          vertices[k + 2] /= f;
          vertices[k + 3] /= f;
        }
      }
    }
  }
  orig_->DrawTriangles(draw.Passed(bsrcs, draw.shader));
  markDirty();
}

buffered::Image* Mipmap::level(int n) {
  if (n == 0) base::Fatal("mipmap: level must be non-zero at level");
  if (!canUseMipmap(imageType_)) base::Fatal("mipmap: mipmap images for a screen image is not implemented yet");
  if (n < 0 || n > kMaxStoredLevel) base::Fatal(fmt::format("mipmap: invalid level: {}", n));
  imageWithDirtyFlag& e = imgs_[static_cast<size_t>(n)];
  if (e.present && !e.dirty) return e.img.get();
  std::unique_ptr<buffered::Image> reuse = std::move(e.img);

  buffered::Image* src;
  int64_t sw, sh;
  if (n == 1) {
    src = orig_.get();
    sw = width_;
    sh = height_;
  } else {
    src = level(n - 1);
    sw = sizeForLevel(width_, n - 1);
    sh = sizeForLevel(height_, n - 1);
  }
  const int64_t lw = sizeForLevel(width_, n), lh = sizeForLevel(height_, n);
  if (src == nullptr || lw == 0 || lh == 0 || lw > 4096 || lh > 4096) {
    e = {true, nullptr, false};
    return nullptr;
  }

  const float fw = static_cast<float>(sw), fh = static_cast<float>(sh);
  graphics::QuadVerticesFromDstAndSrc(quad_, 0, 0, fw * 0.5f, fh * 0.5f, 0, 0, fw, fh, 1, 1, 1, 1);
  auto img = reuse ? std::move(reuse) : std::make_unique<buffered::Image>(lw, lh, imageType_);
  img->DrawTriangles({.sources = {src},
                      .vertices = quad_,
                      .indices = graphics::kQuadIndices,
                      .blend = gd::kBlendCopy,
                      .dstRegion = image::Rect(0, 0, lw, lh),
                      .srcRegions = {image::Rect(0, 0, sw, sh)},
                      .shader = atlas::LinearFilterShader()});
  e = {true, std::move(img), false};
  return e.img.get();
}

void Mipmap::WritePixels(std::span<const uint8_t> pix, image::Rectangle region) {
  orig_->WritePixels(pix, region);
  markDirty();
}

void Mipmap::GaussianBlur(Mipmap* src, float sigma, image::Rectangle srcRegion, image::Rectangle dstRegion) {
  orig_->GaussianBlur(src->orig_.get(), sigma, srcRegion, dstRegion);
  markDirty();
}

std::pair<bool, base::Status> Mipmap::ReadPixels(gd::Graphics* graphics, std::span<uint8_t> pixels,
                                                 image::Rectangle region) {
  return orig_->ReadPixels(graphics, pixels, region);
}

base::Result<std::string> Mipmap::DumpScreenshot(gd::Graphics* graphics, std::string_view name, bool blackbg) {
  return orig_->DumpScreenshot(graphics, name, blackbg);
}

void Mipmap::Deallocate() {
  for (auto& e : imgs_) {
    if (e.img) e.img->Deallocate();
    e = {};
  }
  orig_->Deallocate();
}

}  // namespace engine::mipmap
