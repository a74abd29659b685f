#include "engine/internal/graphicsdriver/opengl/image.h"

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/internal/graphicsdriver/opengl/graphics.h"
#include "engine/internal/graphicsdriver/opengl/program.h"
#include "engine/internal/graphicsdriver/texture_size.h"

namespace engine::opengl {

Image::Image(gd::ImageID id, Graphics* graphics, textureNative texture, int64_t width, int64_t height, bool screen)
    : id_(id), graphics_(graphics), texture_(texture), width_(width), height_(height), screen_(screen) {}

void Image::Dispose() {
  context& ctx = graphics_->context_;
  if (framebuffer_) ctx.deleteFramebuffer(framebuffer_->native);
  if (texture_ != 0) ctx.deleteTexture(texture_);
  framebuffer_.reset();
  texture_ = 0;
  graphics_->removeImage(id_);
}

base::Result<const framebuffer*> Image::ensureFramebuffer() {
  if (framebuffer_) return &*framebuffer_;
  context& ctx = graphics_->context_;
  if (screen_) {
    framebuffer_ = framebuffer{ctx.screenFramebuffer(), width_, height_};
    return &*framebuffer_;
  }
  auto f = ctx.newFramebuffer(texture_, gd::InternalImageSize(width_), gd::InternalImageSize(height_));
  if (!f) return std::unexpected(f.error());
  framebuffer_ = *f;
  return &*framebuffer_;
}

base::Status Image::ReadPixels(std::span<const gd::PixelsArgs> args) {
  auto f = ensureFramebuffer();
  if (!f) return std::unexpected(f.error());
  context& ctx = graphics_->context_;
  for (const gd::PixelsArgs& a : args) {
    const int64_t w = a.Region.Dx(), h = a.Region.Dy();
    const int64_t want = 4 * w * h;
    if (static_cast<int64_t>(a.Pixels.size()) != want) {
      return base::Failf("opengl: len(buf) must be {} but was {} at framebufferPixels", want, a.Pixels.size());
    }
    if (want == 0) continue;
    ctx.gl().Flush();
    ctx.bindFramebuffer((*f)->native);
    // The window's rows run bottom-up in GL: read the mirrored rows and
    // turn them over, so that every image reads top-down.
    const int64_t y = screen_ ? height_ - a.Region.Max.Y : a.Region.Min.Y;
    ctx.gl().ReadPixels(a.Pixels, static_cast<int32_t>(a.Region.Min.X), static_cast<int32_t>(y),
                        static_cast<int32_t>(w), static_cast<int32_t>(h), GL_RGBA, GL_UNSIGNED_BYTE);
    if (screen_) {
      const size_t row = static_cast<size_t>(4 * w);
      for (int64_t top = 0, bottom = h - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(a.Pixels.begin() + static_cast<ptrdiff_t>(top * row),
                         a.Pixels.begin() + static_cast<ptrdiff_t>((top + 1) * row),
                         a.Pixels.begin() + static_cast<ptrdiff_t>(bottom * row));
      }
    }
  }
  return {};
}

base::Status Image::WritePixels(std::span<const gd::PixelsArgs> args) {
  if (screen_) return base::Fail("opengl: WritePixels cannot be called on the screen");
  if (args.empty()) return {};
  context& ctx = graphics_->context_;
  if (graphics_->drawCalled_) ctx.gl().Flush();
  graphics_->drawCalled_ = false;
  ctx.bindTexture(texture_);
  for (const gd::PixelsArgs& a : args) {
    ctx.gl().TexSubImage2D(GL_TEXTURE_2D, 0, static_cast<int32_t>(a.Region.Min.X),
                           static_cast<int32_t>(a.Region.Min.Y), static_cast<int32_t>(a.Region.Dx()),
                           static_cast<int32_t>(a.Region.Dy()), GL_RGBA, GL_UNSIGNED_BYTE, a.Pixels);
  }
  return {};
}

}  // namespace engine::opengl
