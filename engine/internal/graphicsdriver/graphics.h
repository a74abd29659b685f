// The contract between the engine's command layer and a graphics driver.
// Everything that reaches the GPU passes through it, on the render thread,
// except where an operation says otherwise.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "base/error.h"
#include "engine/internal/graphicsdriver/shader_precompile.h"
#include "engine/image/rectangle.h"
#include "engine/internal/shaderir/program.h"

namespace engine::graphicsdriver {

// Unique among a driver's live images and never 0; 0 in a source list means
// that the slot holds no image.
using ImageID = int64_t;
using ShaderID = int64_t;

inline constexpr int kGraphicsSourceImageCount = 4;

// One clip region of a draw: IndexCount consecutive indices drawn inside Region.
struct DstRegion {
  image::Rectangle Region;
  int64_t IndexCount = 0;
};

// One block of a pixel transfer: RGBA bytes of Region, rows from the top.
struct PixelsArgs {
  std::span<uint8_t> Pixels;
  image::Rectangle Region;
};

enum BlendFactor : uint8_t {
  BlendFactorZero = 0,
  BlendFactorOne = 1,
  BlendFactorSourceColor = 2,
  BlendFactorOneMinusSourceColor = 3,
  BlendFactorSourceAlpha = 4,
  BlendFactorOneMinusSourceAlpha = 5,
  BlendFactorDestinationColor = 6,
  BlendFactorOneMinusDestinationColor = 7,
  BlendFactorDestinationAlpha = 8,
  BlendFactorOneMinusDestinationAlpha = 9,
  BlendFactorSourceAlphaSaturated = 10,
};

enum BlendOperation : uint8_t {
  BlendOperationAdd = 0,
  BlendOperationSubtract = 1,
  BlendOperationReverseSubtract = 2,
  BlendOperationMin = 3,
  BlendOperationMax = 4,
};

struct Blend {
  BlendFactor BlendFactorSourceRGB = BlendFactorZero;
  BlendFactor BlendFactorSourceAlpha = BlendFactorZero;
  BlendFactor BlendFactorDestinationRGB = BlendFactorZero;
  BlendFactor BlendFactorDestinationAlpha = BlendFactorZero;
  BlendOperation BlendOperationRGB = BlendOperationAdd;
  BlendOperation BlendOperationAlpha = BlendOperationAdd;

  friend bool operator==(const Blend&, const Blend&) = default;
};

// Source replaces destination.
inline constexpr Blend kBlendCopy = {BlendFactorOne, BlendFactorOne, BlendFactorZero, BlendFactorZero,
                                     BlendOperationAdd, BlendOperationAdd};
// Transparent black everywhere drawn.
inline constexpr Blend kBlendClear = {};
// Premultiplied alpha compositing.
inline constexpr Blend kBlendSourceOver = {BlendFactorOne, BlendFactorOne, BlendFactorOneMinusSourceAlpha,
                                           BlendFactorOneMinusSourceAlpha, BlendOperationAdd, BlendOperationAdd};

class Image {
 public:
  virtual ~Image() = default;
  virtual void Dispose() = 0;
  virtual ImageID ID() const = 0;
  // Copies each region of the image into its Pixels, in list order.
  virtual base::Status ReadPixels(std::span<const PixelsArgs> args) = 0;
  // Copies each block into its region of the image, in list order.
  virtual base::Status WritePixels(std::span<const PixelsArgs> args) = 0;
};

class Shader {
 public:
  virtual ~Shader() = default;
  virtual void Dispose() = 0;
  virtual ShaderID ID() const = 0;
};

using ColorSpace = int;

class Graphics {
 public:
  virtual ~Graphics() = default;

  // Starts one flush; on failure the flush ends at once and End is not called.
  virtual base::Status Begin() = 0;
  virtual ColorSpace GetColorSpace() = 0;
  // Draws indexed triangles of the last SetVertices batch. Region i draws its
  // IndexCount indices, starting where region i-1 stopped (region 0 at
  // index_offset). The uniform words are the whole block: 46 preserved words,
  // then the shader's own variables in declaration order.
  virtual base::Status DrawTriangles(ImageID dst, std::span<const ImageID, kGraphicsSourceImageCount> srcs,
                                     ShaderID shader, std::span<const DstRegion> dst_regions, int64_t index_offset,
                                     Blend blend, std::span<const uint32_t> uniforms) = 0;
  // Ends the flush begun by Begin; present is true when the flush ends a frame.
  virtual base::Status End(bool present) = 0;
  virtual base::Status Initialize() = 0;
  virtual int64_t MaxImageSize() = 0;
  // Asked from the game thread every drawn frame: must not touch render state.
  virtual bool NeedsClearingScreen() = 0;
  virtual base::Result<std::unique_ptr<Image>> NewImage(int64_t width, int64_t height) = 0;
  virtual base::Result<std::unique_ptr<Image>> NewScreenFramebufferImage(int64_t width, int64_t height) = 0;
  virtual base::Result<std::unique_ptr<Shader>> NewShader(const std::shared_ptr<const shaderir::Program>& program) = 0;
  // Called on the main thread while the window is set up.
  virtual void SetTransparent(bool transparent) = 0;
  // 12 floats a vertex (destination x, y; source x, y; premultiplied RGBA;
  // four custom values); indices count vertices of this list from 0.
  virtual base::Status SetVertices(std::span<const float> vertices, std::span<const uint32_t> indices) = 0;
  virtual void SetVsyncEnabled(bool enabled) = 0;
};

// Optional capabilities: a driver offers one by also deriving from it.

class AsyncShaderCompiler {
 public:
  virtual ~AsyncShaderCompiler() = default;
  // The shader may still be compiling; the driver completes the handle.
  virtual base::Result<std::unique_ptr<Shader>> NewShaderAsync(
      const std::shared_ptr<const shaderir::Program>& program, std::shared_ptr<ShaderCompilation> compilation) = 0;
};

class Float16ImageCreator {
 public:
  virtual ~Float16ImageCreator() = default;
  virtual bool IsHDREnabled() = 0;
  virtual base::Result<std::unique_ptr<Image>> NewFloat16Image(int64_t width, int64_t height) = 0;
  virtual base::Status SetHDREnabled(bool enabled) = 0;
};

class MPSBlurProvider {
 public:
  virtual ~MPSBlurProvider() = default;
  // Blurs src_region of src into dst_region of dst.
  virtual base::Status MPSBlur(ImageID src, ImageID dst, float sigma, image::Rectangle src_region,
                               image::Rectangle dst_region) = 0;
  virtual bool MPSBlurAvailable() = 0;
};

class Resetter {
 public:
  virtual ~Resetter() = default;
  virtual base::Status Reset() = 0;
};

// Releases pooled GPU memory that the driver can rebuild.
class MemoryTrimmer {
 public:
  virtual ~MemoryTrimmer() = default;
  virtual void TrimMemory() = 0;
};

struct GPUFrameTiming {
  uint64_t CompletionID = 0;
  double GPUSeconds = 0;
  double AgeSeconds = 0;
  double GPUStartSeconds = 0;
  double GPUEndSeconds = 0;
  double ReadTimeSeconds = 0;
};

struct MetalFXResourceStats {
  uint64_t ScalerCreations = 0;
  uint64_t TextureCreations = 0;
  uint64_t Encodes = 0;
  uint64_t Failures = 0;
  uint64_t RetainedBytes = 0;
};

class MetalFXProvider {
 public:
  virtual ~MetalFXProvider() = default;
  virtual bool IsMetalFXSpatialEnabled() = 0;
  virtual bool MetalFXSpatialAvailable() = 0;
  virtual base::Status MetalFXSpatialProcess(ImageID src, ImageID dst) = 0;
  virtual void ReleaseMetalFXResources() = 0;
  virtual void SetMetalFXSpatialEnabled(bool enabled) = 0;
};

class MetalFXReservationProvider {
 public:
  virtual ~MetalFXReservationProvider() = default;
  virtual MetalFXResourceStats ReadMetalFXResourceStats() = 0;
  virtual void ReserveMetalFXSpatial(int64_t width, int64_t height) = 0;
};

class GPUTimer {
 public:
  virtual ~GPUTimer() = default;
  virtual double GPUFrameTime() = 0;
};

class GPUTimingReporter {
 public:
  virtual ~GPUTimingReporter() = default;
  virtual GPUFrameTiming GetGPUFrameTiming() = 0;
};

class DrawCallReporter {
 public:
  virtual ~DrawCallReporter() = default;
  struct Stats {
    uint64_t Draws = 0;          // indexed draws issued to the GPU
    uint64_t PipelineReuses = 0;  // of those, draws that found their pipeline bound
  };
  virtual Stats DrawCallStats() = 0;
};

class GPUNameProvider {
 public:
  virtual ~GPUNameProvider() = default;
  virtual std::string GPUName() = 0;
};

class LowLatencyProvider {
 public:
  virtual ~LowLatencyProvider() = default;
  virtual void SetLowLatency(bool enabled) = 0;
};

}  // namespace engine::graphicsdriver
