#include "engine/internal/graphicscommand/image.h"

#include "base/fatal.h"
#include "engine/internal/graphicscommand/command_queue.h"
#include "engine/internal/graphicscommand/shader.h"
#include "engine/internal/graphicsdriver/texture_size.h"

namespace engine::graphicscommand {
namespace {

// Touched only on the game thread.
int64_t nextImageID = 1;

}  // namespace

Image::Image(int64_t width, int64_t height, bool screen, std::string attribute)
    : width_(width), height_(height), screen_(screen), attribute_(std::move(attribute)), id_(nextImageID++) {}

Image::~Image() = default;

std::unique_ptr<Image> Image::NewImage(int64_t width, int64_t height, bool screenFramebuffer,
                                       std::string attribute) {
  std::unique_ptr<Image> img(new Image(width, height, screenFramebuffer, attribute));
  currentCommandQueue().Enqueue(
      new NewImageCommand(img.get(), width, height, screenFramebuffer, false, std::move(attribute)));
  return img;
}

std::unique_ptr<Image> Image::NewFloat16Image(int64_t width, int64_t height, std::string attribute) {
  std::unique_ptr<Image> img(new Image(width, height, false, attribute));
  currentCommandQueue().Enqueue(new NewImageCommand(img.get(), width, height, false, true, std::move(attribute)));
  return img;
}

void Image::Dispose(std::unique_ptr<Image> image) {
  image->bufferedWritePixelsArgs_.clear();  // the buffers go back to their pool
  currentCommandQueue().Enqueue(new DisposeImageCommand(std::move(image)));
}

std::pair<int64_t, int64_t> Image::InternalSize() {
  if (screen_) return {width_, height_};
  if (internalWidth_ == 0) internalWidth_ = graphicsdriver::InternalImageSize(width_);
  if (internalHeight_ == 0) internalHeight_ = graphicsdriver::InternalImageSize(height_);
  return {internalWidth_, internalHeight_};
}

void Image::WritePixels(graphics::ManagedBytes pixels, image::Rectangle region) {
  // A write wholly covered by the new one never needs to reach the driver.
  std::erase_if(bufferedWritePixelsArgs_, [&](const WritePixelsCommandArgs& a) {
    return a.Region.Empty() || a.Region.In(region);
  });
  bufferedWritePixelsArgs_.push_back({std::move(pixels), region});
}

void Image::flushBufferedWritePixels() {
  if (bufferedWritePixelsArgs_.empty()) return;
  currentCommandQueue().Enqueue(new WritePixelsCommand(this, std::move(bufferedWritePixelsArgs_)));
  bufferedWritePixelsArgs_.clear();
}

void Image::DrawTriangles(const gd::TriangleDraw<Image, Shader>& draw) {
  for (Image* src : draw.sources) {
    if (src == nullptr) continue;
    if (src->screen_) base::Fatal("graphicscommand: the screen image cannot be the rendering source");
    src->flushBufferedWritePixels();
  }
  flushBufferedWritePixels();
  currentCommandQueue().EnqueueDrawTrianglesCommand(this, draw);
}

void Image::GaussianBlur(Image* src, float sigma, image::Rectangle srcRegion, image::Rectangle dstRegion) {
  if (src->screen_) base::Fatal("graphicscommand: the screen image cannot be the blur source");
  src->flushBufferedWritePixels();
  flushBufferedWritePixels();
  currentCommandQueue().EnqueueMPSBlurCommand(this, src, sigma, srcRegion, dstRegion);
}

base::Status Image::ReadPixels(gd::Graphics* graphics, std::span<const gd::PixelsArgs> args) {
  flushBufferedWritePixels();
  currentCommandQueue().Enqueue(new ReadPixelsCommand(this, args));
  return FlushCommands(graphics, false);
}

}  // namespace engine::graphicscommand
