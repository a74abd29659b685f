// A graphics driver that draws nothing and writes down every call, so that
// the pipeline above it can be tested without a display. Image pixels are
// kept in memory: written pixels read back; draws only leave their record.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "engine/internal/graphicsdriver/graphics.h"

namespace engine::recording {

namespace gd = graphicsdriver;

enum class CallKind {
  Begin,
  End,
  Initialize,
  MaxImageSize,
  NewImage,
  NewScreenFramebufferImage,
  NewFloat16Image,
  NewShader,
  NewShaderAsync,
  SetVertices,
  DrawTriangles,
  SetVsyncEnabled,
  SetTransparent,
  ImageDispose,
  ImageReadPixels,
  ImageWritePixels,
  ShaderDispose,
  MPSBlur,
  Reset,
  TrimMemory,
};

struct Call {
  CallKind kind = CallKind::Begin;
  gd::ImageID dst = 0;  // the image of an image call, a draw's or blur's destination
  std::array<gd::ImageID, 4> srcs{};
  gd::ShaderID shader = 0;
  int64_t region_count = 0;
  int64_t index_count = 0;   // a draw's indices (all regions), or a batch's
  int64_t index_offset = 0;
  int64_t vertex_float_count = 0;
  gd::Blend blend;
  bool flag = false;  // End's present, SetVsyncEnabled's and SetTransparent's value
  int64_t width = 0, height = 0;
  int64_t arg_count = 0;  // pixel blocks of a read or write
  image::Rectangle region;  // first region of a draw, the first pixel block, a blur's destination
  float sigma = 0;
  size_t uniform_offset = 0, uniform_count = 0;  // into Uniforms()
  size_t region_offset = 0;                      // into Regions()
  size_t vertex_offset = 0, index_log_offset = 0;  // into Vertices() / Indices() for SetVertices
};

class Driver : public gd::Graphics, public gd::MPSBlurProvider, public gd::Resetter, public gd::MemoryTrimmer {
 public:
  Driver();
  ~Driver() override;

  // Settings, to be made before the calls they affect.
  int64_t max_image_size = 4096;
  bool mps_blur_available = true;
  bool needs_clearing_screen = false;
  std::optional<base::Error> fail_initialize, fail_begin, fail_set_vertices, fail_draw, fail_end, fail_read,
      fail_new_shader;
  // Whether shader, region, vertex and index data are logged (counts always are).
  bool keep_data = true;
  // Runs after each call is written down, on the calling thread.
  std::function<void(const Call&)> on_call;

  // The log.
  std::vector<Call> Calls() const;
  std::vector<Call> CallsOf(CallKind kind) const;
  int64_t Count(CallKind kind) const;
  std::span<const uint32_t> Uniforms() const { return uniforms_; }
  std::span<const gd::DstRegion> Regions() const { return regions_; }
  std::span<const float> Vertices() const { return vertices_; }
  std::span<const uint32_t> Indices() const { return indices_; }
  void ClearLog();
  // Pre-sizes the log so that recording that many calls allocates nothing.
  void ReserveLog(size_t calls, size_t words);

  // The pixels of a live image, as last written through WritePixels.
  std::vector<uint8_t> PixelsOf(gd::ImageID id) const;
  int64_t LiveImageCount() const;

  base::Status Begin() override;
  gd::ColorSpace GetColorSpace() override { return 0; }
  base::Status DrawTriangles(gd::ImageID dst, std::span<const gd::ImageID, 4> srcs, gd::ShaderID shader,
                             std::span<const gd::DstRegion> dst_regions, int64_t index_offset, gd::Blend blend,
                             std::span<const uint32_t> uniforms) override;
  base::Status End(bool present) override;
  base::Status Initialize() override;
  int64_t MaxImageSize() override;
  bool NeedsClearingScreen() override { return needs_clearing_screen; }
  base::Result<std::unique_ptr<gd::Image>> NewImage(int64_t width, int64_t height) override;
  base::Result<std::unique_ptr<gd::Image>> NewScreenFramebufferImage(int64_t width, int64_t height) override;
  base::Result<std::unique_ptr<gd::Shader>> NewShader(
      const std::shared_ptr<const shaderir::Program>& program) override;
  void SetTransparent(bool transparent) override;
  base::Status SetVertices(std::span<const float> vertices, std::span<const uint32_t> indices) override;
  void SetVsyncEnabled(bool enabled) override;

  base::Status MPSBlur(gd::ImageID src, gd::ImageID dst, float sigma, image::Rectangle src_region,
                       image::Rectangle dst_region) override;
  bool MPSBlurAvailable() override { return mps_blur_available; }
  base::Status Reset() override;
  void TrimMemory() override;

 protected:
  class RecordedImage;
  class RecordedShader;
  void Log(Call c);
  base::Result<std::unique_ptr<gd::Image>> MakeImage(CallKind kind, int64_t width, int64_t height);
  base::Result<std::unique_ptr<gd::Shader>> MakeShader(CallKind kind);

  mutable std::mutex mu_;
  std::vector<Call> calls_;
  std::vector<uint32_t> uniforms_;
  std::vector<gd::DstRegion> regions_;
  std::vector<float> vertices_;
  std::vector<uint32_t> indices_;
  std::map<gd::ImageID, RecordedImage*> images_;
  gd::ImageID next_image_id_ = 1;
  gd::ShaderID next_shader_id_ = 1;
};

// A driver that also makes half-float images and compiles shaders in the
// background (completed by CompletePendingCompilations).
class DriverWithExtras : public Driver, public gd::Float16ImageCreator, public gd::AsyncShaderCompiler {
 public:
  bool IsHDREnabled() override { return false; }
  base::Result<std::unique_ptr<gd::Image>> NewFloat16Image(int64_t width, int64_t height) override;
  base::Status SetHDREnabled(bool) override { return {}; }
  base::Result<std::unique_ptr<gd::Shader>> NewShaderAsync(
      const std::shared_ptr<const shaderir::Program>& program,
      std::shared_ptr<gd::ShaderCompilation> compilation) override;

  // Finishes every background compilation started so far with this outcome.
  void CompletePendingCompilations(base::Status outcome = {});

 private:
  std::vector<std::shared_ptr<gd::ShaderCompilation>> pending_;
};

}  // namespace engine::recording
