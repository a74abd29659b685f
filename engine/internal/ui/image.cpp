#include "engine/internal/ui/image.h"

#include "engine/internal/graphics/vertex.h"
#include "engine/internal/ui/ui.h"

namespace engine::ui {

Image::Image(UserInterface* ui, int64_t width, int64_t height, atlas::ImageType imageType)
    : ui_(ui),
      mipmap_(std::make_unique<mipmap::Mipmap>(width, height, imageType)),
      width_(width),
      height_(height),
      imageType_(imageType) {}

void Image::Deallocate() { mipmap_->Deallocate(); }

void Image::DrawTriangles(const graphicsdriver::TriangleDraw<Image, atlas::Shader>& draw) {
  modified();
  lastBlend_ = draw.blend;
  std::array<mipmap::Mipmap*, 4> chains{};
  for (size_t i = 0; i < chains.size(); ++i) {
    chains[i] = draw.sources[i] != nullptr ? draw.sources[i]->mipmap_.get() : nullptr;
  }
  mipmap_->DrawTriangles(draw.Passed(chains, draw.shader));
}

void Image::GaussianBlur(Image* src, float sigma, image::Rectangle srcRegion, image::Rectangle dstRegion) {
  modified();
  mipmap_->GaussianBlur(src->mipmap_.get(), sigma, srcRegion, dstRegion);
}

void Image::WritePixels(std::span<const uint8_t> pixels, image::Rectangle region) {
  modified();
  mipmap_->WritePixels(pixels, region);
}

void Image::ReadPixels(std::span<uint8_t> pixels, image::Rectangle region) {
  // A run that is ending reads nothing more.
  if (ui_->error()) return;
  if (base::Status s = ui_->readPixels(*mipmap_, pixels, region); !s) ui_->setError(s.error());
}

base::Result<std::string> Image::DumpScreenshot(std::string_view name, bool blackbg) {
  return mipmap_->DumpScreenshot(ui_->Driver().graphicsDriver(), name, blackbg);
}

void Image::Fill(float r, float g, float b, float a, image::Rectangle region) {
  Image& white = ui_->whiteImage();
  // The white image's centre pixel, stretched over the whole image; the
  // destination region clips it.
  graphics::QuadVerticesFromDstAndSrc(tmpVerticesForFill_, 0, 0, static_cast<float>(width_),
                                      static_cast<float>(height_), 1, 1, static_cast<float>(white.width_ - 1),
                                      static_cast<float>(white.height_ - 1), r, g, b, a);
  // An opaque fill after a source-over draw gives the same pixels either way;
  // keeping source-over spares the pipeline a blend change.
  graphicsdriver::Blend blend = graphicsdriver::kBlendCopy;
  if (a == 1.0f && lastBlend_ == graphicsdriver::kBlendSourceOver) blend = graphicsdriver::kBlendSourceOver;
  DrawTriangles({.sources = {&white},
                 .vertices = tmpVerticesForFill_,
                 .indices = graphics::kQuadIndices,
                 .blend = blend,
                 .dstRegion = region,
                 .srcRegions = {image::Rect(0, 0, white.width_, white.height_)},
                 .shader = atlas::NearestFilterShader(),
                 .skipMipmap = true});
}

void Image::clear() { Fill(0, 0, 0, 0, image::Rect(0, 0, width_, height_)); }

void Image::PrepareAsSource() { mipmap_->PrepareAsSource(); }

void Image::PrepareForRepeatedWrites() { mipmap_->PrepareForRepeatedWrites(); }

}  // namespace engine::ui
