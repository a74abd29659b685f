#include "engine/internal/graphicscommand/command.h"

#include <atomic>
#include <cstring>

#include <fmt/format.h>

#include "engine/internal/graphicscommand/command_queue.h"
#include "engine/internal/graphicscommand/image.h"
#include "engine/internal/graphicscommand/shader.h"

namespace engine::graphicscommand {

std::atomic<bool>& pendingDriverTrim();

namespace {

std::string ImageString(const Image* img) {
  if (img == nullptr) return "(nil)";
  if (img->screen()) return fmt::format("{} (screen)", img->id());
  if (!img->attribute().empty()) return fmt::format("{} ({})", img->id(), img->attribute());
  return fmt::format("{}", img->id());
}

std::string RegionsString(std::span<const image::Rectangle> regions) {
  std::string s;
  for (size_t i = 0; i < regions.size(); ++i) {
    if (i > 0) s += ", ";
    s += fmt::format("region: {}", regions[i]);
  }
  return s;
}

}  // namespace

std::string BlendString(gd::Blend b) {
  using gd::Blend;
  static constexpr std::pair<Blend, const char*> kNames[] = {
      {{gd::BlendFactorOne, gd::BlendFactorOne, gd::BlendFactorOneMinusSourceAlpha,
        gd::BlendFactorOneMinusSourceAlpha},
       "(source-over)"},
      {{}, "(clear)"},
      {{gd::BlendFactorOne, gd::BlendFactorOne, gd::BlendFactorZero, gd::BlendFactorZero}, "(copy)"},
      {{gd::BlendFactorZero, gd::BlendFactorZero, gd::BlendFactorOne, gd::BlendFactorOne}, "(destination)"},
      {{gd::BlendFactorDestinationAlpha, gd::BlendFactorDestinationAlpha, gd::BlendFactorZero,
        gd::BlendFactorZero},
       "(source-in)"},
      {{gd::BlendFactorZero, gd::BlendFactorZero, gd::BlendFactorSourceAlpha, gd::BlendFactorSourceAlpha},
       "(destination-in)"},
      {{gd::BlendFactorOneMinusDestinationAlpha, gd::BlendFactorOneMinusDestinationAlpha, gd::BlendFactorZero,
        gd::BlendFactorZero},
       "(source-out)"},
      {{gd::BlendFactorZero, gd::BlendFactorZero, gd::BlendFactorOneMinusSourceAlpha,
        gd::BlendFactorOneMinusSourceAlpha},
       "(destination-out)"},
      {{gd::BlendFactorDestinationAlpha, gd::BlendFactorDestinationAlpha, gd::BlendFactorOneMinusSourceAlpha,
        gd::BlendFactorOneMinusSourceAlpha},
       "(source-atop)"},
      {{gd::BlendFactorOneMinusDestinationAlpha, gd::BlendFactorOneMinusDestinationAlpha,
        gd::BlendFactorSourceAlpha, gd::BlendFactorSourceAlpha},
       "(destination-atop)"},
      {{gd::BlendFactorOneMinusDestinationAlpha, gd::BlendFactorOneMinusDestinationAlpha,
        gd::BlendFactorOneMinusSourceAlpha, gd::BlendFactorOneMinusSourceAlpha},
       "(xor)"},
      {{gd::BlendFactorOne, gd::BlendFactorOne, gd::BlendFactorOne, gd::BlendFactorOne}, "(lighter)"},
  };
  for (const auto& [blend, name] : kNames) {
    if (blend == b) return name;
  }
  return fmt::format("{{src-rgb: {}, src-alpha: {}, dst-rgb: {}, dst-alpha: {}, op-rgb: {}, op-alpha: {}}}",
                     int(b.BlendFactorSourceRGB), int(b.BlendFactorSourceAlpha), int(b.BlendFactorDestinationRGB),
                     int(b.BlendFactorDestinationAlpha), int(b.BlendOperationRGB), int(b.BlendOperationAlpha));
}

base::Status DrawTrianglesCommand::Exec(CommandQueue& q, gd::Graphics& graphics, int64_t index_offset) {
  if (region_count == 0) return {};
  std::array<gd::ImageID, 4> ids{};
  for (size_t i = 0; i < srcs.size(); ++i) {
    if (srcs[i] != nullptr) ids[i] = srcs[i]->driverImage()->ID();
  }
  return graphics.DrawTriangles(dst->driverImage()->ID(), ids, shader->driverShader()->ID(),
                                q.dstRegions(region_offset, region_count), index_offset, blend, uniforms);
}

std::string DrawTrianglesCommand::String() const {
  std::string src;
  for (size_t i = 0; i < srcs.size(); ++i) {
    if (i > 0) src += ", ";
    src += ImageString(srcs[i]);
  }
  std::string shader_text = fmt::format("{}", shader->id());
  if (!shader->name().empty()) shader_text += fmt::format(" ({})", shader->name());
  return fmt::format(
      "draw-triangles: dst: {} <- src: [{}], num of dst regions: {}, num of indices: {}, blend: {}, shader: {}",
      ImageString(dst), src, region_count, index_count, BlendString(blend), shader_text);
}

void DrawTrianglesCommand::Release(CommandQueue& q) { q.returnDrawCommand(this); }

bool DrawTrianglesCommand::CanMergeWithDrawTrianglesCommand(const Image* d, std::span<Image* const, 4> s,
                                                            gd::Blend b, const Shader* sh,
                                                            std::span<const uint32_t> u) const {
  if (shader != sh || uniforms.size() != u.size() || dst != d || blend != b) return false;
  for (size_t i = 0; i < srcs.size(); ++i) {
    if (srcs[i] != s[i]) return false;
  }
  return u.empty() || std::memcmp(uniforms.data(), u.data(), u.size() * sizeof(uint32_t)) == 0;
}

base::Status WritePixelsCommand::Exec(CommandQueue& q, gd::Graphics&, int64_t) {
  if (args_.empty()) return {};
  std::vector<gd::PixelsArgs> args;
  args.reserve(args_.size());
  for (WritePixelsCommandArgs& a : args_) {
    args.push_back({a.Pixels.Bytes(), a.Region});
    // The bytes go back to their pool once the frame is over.
    q.addFinalizer([bytes = std::move(a.Pixels)]() mutable { bytes.Release(); });
  }
  return dst_->driverImage()->WritePixels(args);
}

std::string WritePixelsCommand::String() const {
  std::vector<image::Rectangle> regions;
  for (const auto& a : args_) regions.push_back(a.Region);
  return fmt::format("write-pixels: dst: {}, args: {}", dst_->id(), RegionsString(regions));
}

base::Status ReadPixelsCommand::Exec(CommandQueue&, gd::Graphics&, int64_t) {
  return img_->driverImage()->ReadPixels(args_);
}

std::string ReadPixelsCommand::String() const {
  std::vector<image::Rectangle> regions;
  for (const auto& a : args_) regions.push_back(a.Region);
  return fmt::format("read-pixels: image: {}, args: {}", img_->id(), RegionsString(regions));
}

base::Status MPSBlurCommand::Exec(CommandQueue& q, gd::Graphics&, int64_t) {
  gd::MPSBlurProvider* blur = q.flushCapabilities().mpsBlur;
  if (blur == nullptr || !blur->MPSBlurAvailable()) return base::Fail("graphicscommand: MPS blur is not supported");
  return blur->MPSBlur(src->driverImage()->ID(), dst->driverImage()->ID(), sigma, srcRegion, dstRegion);
}

std::string MPSBlurCommand::String() const {
  return fmt::format("mps-blur: src: {}, dst: {}, sigma: {:.2f}", src->id(), dst->id(), sigma);
}

void MPSBlurCommand::Release(CommandQueue& q) { q.returnBlurCommand(this); }

DisposeImageCommand::DisposeImageCommand(std::unique_ptr<Image> target) : target_(std::move(target)) {}
DisposeImageCommand::~DisposeImageCommand() = default;

base::Status DisposeImageCommand::Exec(CommandQueue&, gd::Graphics&, int64_t) {
  if (target_->driverImage() != nullptr) target_->driverImage()->Dispose();
  return {};
}

std::string DisposeImageCommand::String() const { return fmt::format("dispose-image: target: {}", target_->id()); }

DisposeShaderCommand::DisposeShaderCommand(std::unique_ptr<Shader> target) : target_(std::move(target)) {}
DisposeShaderCommand::~DisposeShaderCommand() = default;

base::Status DisposeShaderCommand::Exec(CommandQueue&, gd::Graphics&, int64_t) {
  if (target_->driverShader() != nullptr) target_->driverShader()->Dispose();
  return {};
}

base::Status NewImageCommand::Exec(CommandQueue&, gd::Graphics& graphics, int64_t) {
  base::Result<std::unique_ptr<gd::Image>> img;
  if (screen_) {
    img = graphics.NewScreenFramebufferImage(width_, height_);
  } else if (!float16_) {
    img = graphics.NewImage(width_, height_);
  } else if (auto* f16 = dynamic_cast<gd::Float16ImageCreator*>(&graphics)) {
    img = f16->NewFloat16Image(width_, height_);
  } else {
    img = graphics.NewImage(width_, height_);
  }
  if (!img) return std::unexpected(img.error());
  result_->setDriverImage(std::move(*img));
  return {};
}

std::string NewImageCommand::String() const {
  std::string s = fmt::format("new-image: result: {}, width: {}, height: {}, screen: {}", result_->id(), width_,
                              height_, screen_);
  if (float16_) s += ", float16: true";
  if (!attribute_.empty()) s += ", attribute: " + attribute_;
  return s;
}

base::Status NewShaderCommand::Exec(CommandQueue&, gd::Graphics& graphics, int64_t) {
  const auto& compilation = result_->compilation();
  if (compilation) {
    if (auto* async = dynamic_cast<gd::AsyncShaderCompiler*>(&graphics)) {
      auto s = async->NewShaderAsync(result_->ir(), compilation);
      if (!s) {
        compilation->Complete(std::unexpected(s.error()));
        return std::unexpected(s.error());
      }
      result_->setDriverShader(std::move(*s));
      return {};
    }
  }
  auto s = graphics.NewShader(result_->ir());
  if (compilation) compilation->Complete(s ? base::Status{} : base::Status(std::unexpected(s.error())));
  if (!s) return std::unexpected(s.error());
  result_->setDriverShader(std::move(*s));
  return {};
}

TrimMemoryCommand* TrimMemoryCommand::Instance() {
  static TrimMemoryCommand* instance = new TrimMemoryCommand;
  return instance;
}

base::Status TrimMemoryCommand::Exec(CommandQueue&, gd::Graphics&, int64_t) {
  pendingDriverTrim().store(true);
  return {};
}

base::Status InitializeGraphicsDriverState(gd::Graphics& graphics) {
  base::Status result;
  auto task = [&] {
    clearPublishedGraphicsDriverCapabilities();
    result = graphics.Initialize();
    if (result) publishGraphicsDriverCapabilities(&graphics);
  };
  runOnRenderThread(task, true);
  return result;
}

base::Status ResetGraphicsDriverState(gd::Graphics& graphics) {
  base::Status result;
  auto task = [&] {
    if (auto* r = dynamic_cast<gd::Resetter*>(&graphics)) result = r->Reset();
  };
  runOnRenderThread(task, true);
  return result;
}

int64_t MaxImageSize(gd::Graphics& graphics) {
  int64_t size = 0;
  auto task = [&] { size = graphics.MaxImageSize(); };
  runOnRenderThread(task, true);
  return size;
}

}  // namespace engine::graphicscommand
