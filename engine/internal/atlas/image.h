// Atlas images: where the pixels of every engine image live. Small ordinary
// images share large textures (pages) with a transparent one-pixel padding;
// the screen, unmanaged and half-float images get textures of their own.
// Pages are destination pages (drawn into) or source pages (mostly read):
// an image read in many frames moves to a source page, and a draw never
// writes into a page that it also reads.
//
// All work happens under one package lock. Inside a frame (between BeginFrame
// and EndFrame) operations act at once; outside one, they are queued and run
// at the next frame start.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "base/error.h"
#include "engine/image/rectangle.h"
#include "engine/internal/graphicsdriver/graphics.h"
#include "engine/internal/graphicsdriver/triangle_draw.h"

namespace engine::atlas {

namespace gd = graphicsdriver;

class Shader;
struct ImageImpl;

enum class ImageType : int {
  Regular = 0,    // a padded rectangle on a page
  Screen = 1,     // the screen framebuffer
  Unmanaged = 2,  // a texture of its own of exactly the image size
  Float16 = 3,    // a half-float texture of its own
};

// Where an image's pixels are, for diagnostics and tests.
struct Placement {
  bool allocated = false;
  bool onPage = false;
  bool source = false;
  image::Rectangle region;       // the padded region on the texture
  const void* backend = nullptr;  // identifies the texture
  int64_t textureWidth = 0, textureHeight = 0;
};

class Image : public std::enable_shared_from_this<Image> {
 public:
  Image(int64_t width, int64_t height, ImageType type);
  // An image that owns storage queues its release; storage never leaks.
  ~Image();
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  // Vertices are image-local: destination relative to this image, source
  // relative to source 0. Inside a frame the list is adjusted in place.
  void DrawTriangles(const gd::TriangleDraw<Image, Shader>& draw);
  void GaussianBlur(Image* src, float sigma, image::Rectangle srcRegion, image::Rectangle dstRegion);
  // Releases the storage; the next use gives the image new storage.
  void Deallocate();

  void WritePixels(std::span<const uint8_t> pixels, image::Rectangle region);
  // (false, success) outside a frame: the pixels are not available yet.
  std::pair<bool, base::Status> ReadPixels(gd::Graphics* graphics, std::span<uint8_t> pixels,
                                           image::Rectangle region);
  base::Result<std::string> DumpScreenshot(gd::Graphics* graphics, std::string_view path, bool blackbg);

  // The image will mostly be read: put it on a source page now.
  void PrepareAsSource();
  // The image will be written again and again: never promote it.
  void PrepareForRepeatedWrites();

  int64_t width() const { return width_; }
  int64_t height() const { return height_; }
  ImageType imageType() const { return type_; }
  Placement placement();

 private:
  friend struct Internal;

  const int64_t width_, height_;
  const ImageType type_;
  std::unique_ptr<ImageImpl> impl_;
  bool cleanupArmed_ = false;
};

std::shared_ptr<Image> NewImage(int64_t width, int64_t height, ImageType type);

// The frame. BeginFrame starts every frame update (the first one initialises
// the driver); EndFrame ends it; SwapBuffers sends a drawn frame's commands to
// the driver and presents.
base::Status BeginFrame(gd::Graphics* graphics);
base::Status EndFrame(gd::Graphics* graphics);
base::Status SwapBuffers(gd::Graphics* graphics);
// Whether the run loop must skip the frame.
bool IsSuspended();

// Writes every atlas texture to a PNG file in a new folder (inside a frame).
base::Result<std::string> DumpImages(gd::Graphics* graphics, std::string_view dir);
// Bytes of GPU memory held by atlas textures.
int64_t TotalGPUImageMemoryUsageInBytes();
// The number of live textures, for diagnostics and tests.
int64_t BackendCount();

}  // namespace engine::atlas
