// The command-layer image: one driver texture, or the screen, as the game
// thread sees it. Every operation becomes commands on the current queue;
// pixel writes are held back and recorded as one command just before
// anything needs the image's contents.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/error.h"
#include "engine/image/rectangle.h"
#include "engine/internal/graphics/bytes.h"
#include "engine/internal/graphicscommand/command.h"
#include "engine/internal/graphicsdriver/graphics.h"
#include "engine/internal/graphicsdriver/triangle_draw.h"

namespace engine::graphicscommand {

class Shader;

class Image {
 public:
  static std::unique_ptr<Image> NewImage(int64_t width, int64_t height, bool screenFramebuffer,
                                         std::string attribute);
  static std::unique_ptr<Image> NewFloat16Image(int64_t width, int64_t height, std::string attribute);
  // Drops pending writes and records the disposal, which takes the image.
  static void Dispose(std::unique_ptr<Image> image);

  ~Image();

  // The size of the driver texture: each side at least 16 and a power of
  // two, except for the screen, which is its own size.
  std::pair<int64_t, int64_t> InternalSize();

  void WritePixels(graphics::ManagedBytes pixels, image::Rectangle region);
  void DrawTriangles(const gd::TriangleDraw<Image, Shader>& draw);
  void GaussianBlur(Image* src, float sigma, image::Rectangle srcRegion, image::Rectangle dstRegion);
  // Reads through a synchronous flush: the bytes are there when it returns.
  base::Status ReadPixels(gd::Graphics* graphics, std::span<const gd::PixelsArgs> args);
  // Writes the image to a PNG file; "*" in the path becomes the identifier.
  base::Result<std::string> Dump(gd::Graphics* graphics, std::string_view path, bool blackbg,
                                 image::Rectangle rect);

  int64_t id() const { return id_; }
  int64_t width() const { return width_; }
  int64_t height() const { return height_; }
  bool screen() const { return screen_; }
  const std::string& attribute() const { return attribute_; }
  size_t pendingWriteCount() const { return bufferedWritePixelsArgs_.size(); }

  // The driver texture, filled on the render thread by the new-image command.
  gd::Image* driverImage() const { return image_.get(); }
  void setDriverImage(std::unique_ptr<gd::Image> image) { image_ = std::move(image); }

  // Records the pending writes as one write-pixels command.
  void flushBufferedWritePixels();

 private:
  Image(int64_t width, int64_t height, bool screen, std::string attribute);

  std::unique_ptr<gd::Image> image_;
  int64_t width_, height_;
  int64_t internalWidth_ = 0, internalHeight_ = 0;
  bool screen_;
  std::string attribute_;
  int64_t id_;
  std::vector<WritePixelsCommandArgs> bufferedWritePixelsArgs_;
};

// Writes every image but the screen into a new folder, one "<id>.png" each.
base::Result<std::string> DumpImages(std::span<Image* const> images, gd::Graphics* graphics,
                                     std::string_view dir);

// The first name not taken: name, then base_1.ext, base_2.ext and so on.
base::Result<std::string> availableFilename(std::string_view name);

}  // namespace engine::graphicscommand
