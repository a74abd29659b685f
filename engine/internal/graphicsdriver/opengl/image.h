// A driver image: a texture with a framebuffer made on first need, or the
// window itself. Offscreen textures are of the internal size (a power of two
// of at least 16 per axis), the window of its own size.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/internal/graphicsdriver/graphics.h"
#include "engine/internal/graphicsdriver/opengl/context.h"

namespace engine::opengl {

class Graphics;

class Image final : public gd::Image {
 public:
  Image(gd::ImageID id, Graphics* graphics, textureNative texture, int64_t width, int64_t height, bool screen);

  void Dispose() override;
  gd::ImageID ID() const override { return id_; }
  base::Status ReadPixels(std::span<const gd::PixelsArgs> args) override;
  base::Status WritePixels(std::span<const gd::PixelsArgs> args) override;

  bool screen() const { return screen_; }
  textureNative texture() const { return texture_; }
  int64_t height() const { return height_; }
  base::Result<const framebuffer*> ensureFramebuffer();

 private:
  gd::ImageID id_;
  Graphics* graphics_;
  textureNative texture_;
  std::optional<framebuffer> framebuffer_;
  int64_t width_;
  int64_t height_;
  bool screen_;
};

}  // namespace engine::opengl
