// Images: every GPU image the game touches. A root image owns the engine
// image that holds the pixels; a sub-image shares a root's pixels over one
// rectangle of it. Coordinates are always in the root's space, whose
// rectangle may start anywhere. Views (ImageView) make sub-images inside a
// caller's record without allocating.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <span>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/blend.h"
#include "engine/color.h"
#include "engine/colorm.h"
#include "engine/colorscale.h"
#include "engine/geom.h"
#include "engine/image/rectangle.h"
#include "engine/shader.h"

namespace engine {

namespace ui {
class Image;
}
namespace atlas {
enum class ImageType : int;
}

class Image;
class ImageView;

enum ColorScaleMode : int { ColorScaleModeStraightAlpha = 0, ColorScaleModePremultipliedAlpha = 1 };
enum FillRule : int { FillRuleFillAll = 0, FillRuleNonZero = 1, FillRuleEvenOdd = 2 };

struct Vertex {
  float DstX = 0, DstY = 0;
  float SrcX = 0, SrcY = 0;
  float ColorR = 0, ColorG = 0, ColorB = 0, ColorA = 0;
  float Custom0 = 0, Custom1 = 0, Custom2 = 0, Custom3 = 0;
};

// A null options pointer, or the zero record, draws with the identity
// transform and colour, source-over and the nearest filter.
struct DrawImageOptions {
  engine::GeoM GeoM;
  engine::ColorScale ColorScale;
  engine::ColorM ColorM;
  engine::CompositeMode CompositeMode = CompositeModeCustom;
  engine::Blend Blend;
  engine::Filter Filter = FilterNearest;
  bool DisableMipmaps = false;
};

struct DrawTrianglesOptions {
  engine::ColorM ColorM;
  engine::ColorScaleMode ColorScaleMode = ColorScaleModeStraightAlpha;
  engine::CompositeMode CompositeMode = CompositeModeCustom;
  engine::Blend Blend;
  engine::Filter Filter = FilterNearest;
  engine::Address Address = AddressUnsafe;
  engine::FillRule FillRule = FillRuleFillAll;
  bool AntiAlias = false;
  bool DisableMipmaps = false;
};

struct DrawTrianglesShaderOptions {
  engine::CompositeMode CompositeMode = CompositeModeCustom;
  engine::Blend Blend;
  UniformMap Uniforms;
  std::array<Image*, 4> Images{};
  engine::FillRule FillRule = FillRuleFillAll;
  bool AntiAlias = false;
};

struct DrawRectShaderOptions {
  engine::GeoM GeoM;
  engine::ColorScale ColorScale;
  engine::CompositeMode CompositeMode = CompositeModeCustom;
  engine::Blend Blend;
  UniformMap Uniforms;
  std::array<Image*, 4> Images{};
};

// The raw words are the shader's uniforms in declaration order, exactly
// Shader::UniformDwordCount of them.
struct DrawRectShaderRawOptions {
  engine::GeoM GeoM;
  engine::ColorScale ColorScale;
  engine::Blend Blend;
  std::array<Image*, 4> Images{};
  const void* RawUniforms = nullptr;
  int64_t DwordCount = 0;
};

struct NewImageOptions {
  bool Unmanaged = false;  // a texture of its own instead of a place on a shared page
  bool Float16 = false;    // 16-bit float channels; wins over Unmanaged
};

struct NewImageFromImageOptions {
  bool Unmanaged = false;
  bool PreserveBounds = false;  // keep the picture's rectangle instead of starting at (0, 0)
};

// A root must outlive its sub-images and the views made from it.
class Image {
 public:
  // The zero record: not an image; every checked use of it is fatal. Made
  // out of line, so that code outside the engine can hold views.
  Image();
  ~Image();
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  std::pair<int64_t, int64_t> Size() const;
  image::Rectangle Bounds() const;

  // A sub-image of r clipped to the bounds, cached on the root; null when
  // the image is disposed.
  std::shared_ptr<Image> SubImage(image::Rectangle r);
  // The same, made inside the view without allocating.
  Image* SubImageInto(ImageView* view, image::Rectangle r);

  void Dispose();
  void Deallocate();
  void ReserveDrawTriangles(int64_t vertexCount, int64_t indexCount);
  void ReserveShaderUniforms(int64_t wordCount);
  void PrepareAsSource();
  void PrepareForRepeatedWrites();

  void Fill(Color c);
  void Clear() { Fill(Color{}); }
  // 4 × width × height premultiplied RGBA bytes, rows top-down.
  void ReadPixels(std::span<uint8_t> pixels);
  RGBA At(int64_t x, int64_t y);
  Color RGBA64At(int64_t x, int64_t y);
  void Set(int64_t x, int64_t y, Color c);
  void WritePixels(std::span<const uint8_t> pixels);
  void ReplacePixels(std::span<const uint8_t> pixels) { WritePixels(pixels); }

  void DrawImage(Image* src, const DrawImageOptions* options);
  void DrawTriangles32(std::span<const Vertex> vertices, std::span<const uint32_t> indices, Image* src,
                       const DrawTrianglesOptions* options);
  void DrawTriangles(std::span<const Vertex> vertices, std::span<const uint32_t> indices, Image* src,
                     const DrawTrianglesOptions* options) {
    DrawTriangles32(vertices, indices, src, options);
  }
  void DrawTrianglesShader32(std::span<const Vertex> vertices, std::span<const uint32_t> indices, Shader* shader,
                             const DrawTrianglesShaderOptions* options);
  void DrawTrianglesShader(std::span<const Vertex> vertices, std::span<const uint32_t> indices, Shader* shader,
                           const DrawTrianglesShaderOptions* options) {
    DrawTrianglesShader32(vertices, indices, shader, options);
  }
  void DrawTrianglesShaderRaw(std::span<const Vertex> vertices, std::span<const uint32_t> indices, Shader* shader,
                              const void* rawUniforms, int64_t dwordCount, const DrawTrianglesShaderOptions* options);
  void DrawRectShader(int64_t width, int64_t height, Shader* shader, const DrawRectShaderOptions* options);
  void DrawRectShaderRaw(int64_t width, int64_t height, Shader* shader, const DrawRectShaderRawOptions* options);
  void ApplyGaussianBlur(Image* src, float sigma);

  // Usage callbacks: run (with the root) before the image is used.
  int64_t addUsageCallback(std::function<void(Image*)> fn);
  void removeUsageCallback(int64_t id);

  bool isDisposed() const { return image_ == nullptr; }
  bool isSubImage() const { return original_ != nullptr; }
  // The root of a sub-image or view, or the image itself.
  Image* originalImage() { return original_ != nullptr ? original_ : this; }
  int64_t atime() const { return atime_.load(std::memory_order_relaxed); }

 private:
  friend class ImageView;
  friend ui::Image* uiImageOf(Image* img);
  friend std::unique_ptr<Image> newImage(image::Rectangle r, atlas::ImageType type);
  friend void drawTrianglesWithStencilBuffer(Image* dst, std::span<const Vertex> vertices,
                                             std::span<const uint32_t> indices, Image* src,
                                             const DrawTrianglesOptions* options);
  friend void drawTrianglesShaderWithStencilBuffer(Image* dst, std::span<const Vertex> vertices,
                                                   std::span<const uint32_t> indices, Shader* shader,
                                                   const DrawTrianglesShaderOptions* options);

  void copyCheck() const;
  void updateAccessTime();
  void invokeUsageCallbacks();
  image::Rectangle adjustedBounds() const;
  std::pair<int64_t, int64_t> adjustPosition(int64_t x, int64_t y) const;
  std::pair<float, float> adjustPositionF32(float x, float y) const;
  // A draw's geometry moved into the root's coordinates: the entries a, b,
  // c, d, tx, ty of the matrix, as the vertices take them.
  std::array<float, 6> rootMatrix(GeoM geoM) const;
  std::span<float> ensureTmpVertices(size_t n);
  void drawTrianglesShader(std::span<const Vertex> vertices, std::span<const uint32_t> indices, Shader* shader,
                           const DrawTrianglesShaderOptions* options, const void* rawUniforms, int64_t dwordCount,
                           bool raw);
  void drawRectShader(int64_t width, int64_t height, Shader* shader, const GeoM& geoM, const ColorScale& colorScale,
                      graphicsdriver::Blend blend, const std::array<Image*, 4>& images, const UniformMap* uniforms,
                      const void* rawUniforms, int64_t dwordCount, bool raw);

  Image* addr_ = nullptr;
  ui::Image* image_ = nullptr;
  Image* original_ = nullptr;
  image::Rectangle bounds_;
  std::vector<float> tmpVertices_;
  std::vector<uint32_t> tmpUniforms_;
  // Roots only: the engine image, kept alive for the record's life so that
  // sub-images of a disposed root fail cleanly instead of dangling.
  std::unique_ptr<ui::Image> owned_;

  struct RectHash {
    size_t operator()(const image::Rectangle& r) const;
  };
  std::unordered_map<image::Rectangle, std::shared_ptr<Image>, RectHash> subImageCache_;
  int64_t subImageGCLastTick_ = 0;
  std::mutex subImageCacheM_;
  std::atomic<int64_t> atime_{0};

  // Ids and callbacks side by side, in registration order: their room stays
  // when a callback is removed, so registering again allocates nothing.
  std::vector<int64_t> usageCallbackIDs_;
  std::vector<std::function<void(Image*)>> usageCallbacks_;
  std::vector<std::function<void(Image*)>> usageCallbackScratch_;
  std::atomic<bool> inUsageCallbacks_{false};
  std::mutex usageCallbacksM_;
};

class ImageView {
 public:
  // Empties the view; its scratch buffers stay.
  void Reset();
  void ReserveDrawTriangles(int64_t vertexCount, int64_t indexCount);

 private:
  friend class Image;
  Image image;
};

std::unique_ptr<Image> NewImage(int64_t width, int64_t height);
std::unique_ptr<Image> NewImageWithOptions(image::Rectangle r, const NewImageOptions* options);
// A new image holding src's pixels, copied on the GPU.
std::unique_ptr<Image> NewImageFromImageWithOptions(Image* src, const NewImageFromImageOptions* options);
// A new image from a decoded picture: premultiplied RGBA rows of rect.
std::unique_ptr<Image> NewImageFromPixelsWithOptions(image::Rectangle rect, std::span<const uint8_t> pixels,
                                                     const NewImageFromImageOptions* options);

int64_t addUsageCallback(Image* img, std::function<void(Image*)> fn);
void removeUsageCallback(Image* img, int64_t id);

}  // namespace engine
