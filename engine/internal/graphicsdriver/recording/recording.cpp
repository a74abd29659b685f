#include "engine/internal/graphicsdriver/recording/recording.h"

#include <algorithm>
#include <cstring>

namespace engine::recording {

class Driver::RecordedImage final : public gd::Image {
 public:
  RecordedImage(Driver* d, gd::ImageID id, int64_t w, int64_t h)
      : driver_(d), id_(id), width_(w), height_(h), pixels_(static_cast<size_t>(w * h * 4)) {}

  void Dispose() override {
    Call c;
    c.kind = CallKind::ImageDispose;
    c.dst = id_;
    driver_->Log(c);
    std::lock_guard lock(driver_->mu_);
    driver_->images_.erase(id_);
  }
  gd::ImageID ID() const override { return id_; }

  base::Status ReadPixels(std::span<const gd::PixelsArgs> args) override {
    Call c;
    c.kind = CallKind::ImageReadPixels;
    c.dst = id_;
    c.arg_count = static_cast<int64_t>(args.size());
    if (!args.empty()) c.region = args[0].Region;
    driver_->Log(c);
    if (driver_->fail_read) return std::unexpected(*driver_->fail_read);
    for (const gd::PixelsArgs& a : args) Copy(a, false);
    return {};
  }

  base::Status WritePixels(std::span<const gd::PixelsArgs> args) override {
    Call c;
    c.kind = CallKind::ImageWritePixels;
    c.dst = id_;
    c.arg_count = static_cast<int64_t>(args.size());
    if (!args.empty()) c.region = args[0].Region;
    driver_->Log(c);
    for (const gd::PixelsArgs& a : args) Copy(a, true);
    return {};
  }

  std::vector<uint8_t> pixels() const { return pixels_; }

 private:
  void Copy(const gd::PixelsArgs& a, bool write) {
    const image::Rectangle r = a.Region.Intersect(image::Rect(0, 0, width_, height_));
    for (int64_t y = r.Min.Y; y < r.Max.Y; ++y) {
      const size_t row = static_cast<size_t>(r.Dx() * 4);
      uint8_t* img = &pixels_[static_cast<size_t>((y * width_ + r.Min.X) * 4)];
      uint8_t* buf = &a.Pixels[static_cast<size_t>(((y - a.Region.Min.Y) * a.Region.Dx() + r.Min.X - a.Region.Min.X) * 4)];
      if (write) {
        std::memcpy(img, buf, row);
      } else {
        std::memcpy(buf, img, row);
      }
    }
  }

  Driver* driver_;
  gd::ImageID id_;
  int64_t width_, height_;
  std::vector<uint8_t> pixels_;
};

class Driver::RecordedShader final : public gd::Shader {
 public:
  RecordedShader(Driver* d, gd::ShaderID id) : driver_(d), id_(id) {}
  void Dispose() override {
    Call c;
    c.kind = CallKind::ShaderDispose;
    c.shader = id_;
    driver_->Log(c);
  }
  gd::ShaderID ID() const override { return id_; }

 private:
  Driver* driver_;
  gd::ShaderID id_;
};

Driver::Driver() = default;
Driver::~Driver() = default;

void Driver::Log(Call c) {
  {
    std::lock_guard lock(mu_);
    calls_.push_back(c);
  }
  if (on_call) on_call(c);
}

std::vector<Call> Driver::Calls() const {
  std::lock_guard lock(mu_);
  return calls_;
}

std::vector<Call> Driver::CallsOf(CallKind kind) const {
  std::lock_guard lock(mu_);
  std::vector<Call> out;
  for (const Call& c : calls_) {
    if (c.kind == kind) out.push_back(c);
  }
  return out;
}

int64_t Driver::Count(CallKind kind) const {
  std::lock_guard lock(mu_);
  return std::count_if(calls_.begin(), calls_.end(), [kind](const Call& c) { return c.kind == kind; });
}

void Driver::ClearLog() {
  std::lock_guard lock(mu_);
  calls_.clear();
  uniforms_.clear();
  regions_.clear();
  vertices_.clear();
  indices_.clear();
}

void Driver::ReserveLog(size_t calls, size_t words) {
  std::lock_guard lock(mu_);
  calls_.reserve(calls);
  uniforms_.reserve(words);
  regions_.reserve(calls);
  vertices_.reserve(words);
  indices_.reserve(words);
}

std::vector<uint8_t> Driver::PixelsOf(gd::ImageID id) const {
  std::lock_guard lock(mu_);
  auto it = images_.find(id);
  return it == images_.end() ? std::vector<uint8_t>{} : it->second->pixels();
}

int64_t Driver::LiveImageCount() const {
  std::lock_guard lock(mu_);
  return static_cast<int64_t>(images_.size());
}

base::Status Driver::Begin() {
  Log({.kind = CallKind::Begin});
  if (fail_begin) return std::unexpected(*fail_begin);
  return {};
}

base::Status Driver::DrawTriangles(gd::ImageID dst, std::span<const gd::ImageID, 4> srcs, gd::ShaderID shader,
                                   std::span<const gd::DstRegion> dst_regions, int64_t index_offset,
                                   gd::Blend blend, std::span<const uint32_t> uniforms) {
  Call c;
  c.kind = CallKind::DrawTriangles;
  c.dst = dst;
  std::copy(srcs.begin(), srcs.end(), c.srcs.begin());
  c.shader = shader;
  c.region_count = static_cast<int64_t>(dst_regions.size());
  for (const gd::DstRegion& r : dst_regions) c.index_count += r.IndexCount;
  if (!dst_regions.empty()) c.region = dst_regions[0].Region;
  c.index_offset = index_offset;
  c.blend = blend;
  if (keep_data) {
    std::lock_guard lock(mu_);
    c.uniform_offset = uniforms_.size();
    c.uniform_count = uniforms.size();
    uniforms_.insert(uniforms_.end(), uniforms.begin(), uniforms.end());
    c.region_offset = regions_.size();
    regions_.insert(regions_.end(), dst_regions.begin(), dst_regions.end());
  }
  Log(c);
  if (fail_draw) return std::unexpected(*fail_draw);
  return {};
}

base::Status Driver::End(bool present) {
  Log({.kind = CallKind::End, .flag = present});
  if (fail_end) return std::unexpected(*fail_end);
  return {};
}

base::Status Driver::Initialize() {
  Log({.kind = CallKind::Initialize});
  if (fail_initialize) return std::unexpected(*fail_initialize);
  return {};
}

int64_t Driver::MaxImageSize() {
  Log({.kind = CallKind::MaxImageSize});
  return max_image_size;
}

base::Result<std::unique_ptr<gd::Image>> Driver::MakeImage(CallKind kind, int64_t width, int64_t height) {
  std::unique_ptr<RecordedImage> img;
  {
    std::lock_guard lock(mu_);
    img = std::make_unique<RecordedImage>(this, next_image_id_++, width, height);
    images_[img->ID()] = img.get();
  }
  Log({.kind = kind, .dst = img->ID(), .width = width, .height = height});
  return img;
}

base::Result<std::unique_ptr<gd::Image>> Driver::NewImage(int64_t width, int64_t height) {
  return MakeImage(CallKind::NewImage, width, height);
}

base::Result<std::unique_ptr<gd::Image>> Driver::NewScreenFramebufferImage(int64_t width, int64_t height) {
  return MakeImage(CallKind::NewScreenFramebufferImage, width, height);
}

base::Result<std::unique_ptr<gd::Shader>> Driver::MakeShader(CallKind kind) {
  gd::ShaderID id;
  {
    std::lock_guard lock(mu_);
    id = next_shader_id_++;
  }
  Log({.kind = kind, .shader = id});
  if (fail_new_shader) return std::unexpected(*fail_new_shader);
  return std::make_unique<RecordedShader>(this, id);
}

base::Result<std::unique_ptr<gd::Shader>> Driver::NewShader(const std::shared_ptr<const shaderir::Program>&) {
  return MakeShader(CallKind::NewShader);
}

void Driver::SetTransparent(bool transparent) { Log({.kind = CallKind::SetTransparent, .flag = transparent}); }

base::Status Driver::SetVertices(std::span<const float> vertices, std::span<const uint32_t> indices) {
  Call c;
  c.kind = CallKind::SetVertices;
  c.vertex_float_count = static_cast<int64_t>(vertices.size());
  c.index_count = static_cast<int64_t>(indices.size());
  if (keep_data) {
    std::lock_guard lock(mu_);
    c.vertex_offset = vertices_.size();
    c.index_log_offset = indices_.size();
    vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
    indices_.insert(indices_.end(), indices.begin(), indices.end());
  }
  Log(c);
  if (fail_set_vertices) return std::unexpected(*fail_set_vertices);
  return {};
}

void Driver::SetVsyncEnabled(bool enabled) { Log({.kind = CallKind::SetVsyncEnabled, .flag = enabled}); }

base::Status Driver::MPSBlur(gd::ImageID src, gd::ImageID dst, float sigma, image::Rectangle,
                             image::Rectangle dst_region) {
  Call c;
  c.kind = CallKind::MPSBlur;
  c.dst = dst;
  c.srcs[0] = src;
  c.sigma = sigma;
  c.region = dst_region;
  Log(c);
  return {};
}

base::Status Driver::Reset() {
  Log({.kind = CallKind::Reset});
  return {};
}

void Driver::TrimMemory() { Log({.kind = CallKind::TrimMemory}); }

base::Result<std::unique_ptr<gd::Image>> DriverWithExtras::NewFloat16Image(int64_t width, int64_t height) {
  return MakeImage(CallKind::NewFloat16Image, width, height);
}

base::Result<std::unique_ptr<gd::Shader>> DriverWithExtras::NewShaderAsync(
    const std::shared_ptr<const shaderir::Program>&, std::shared_ptr<gd::ShaderCompilation> compilation) {
  auto shader = MakeShader(CallKind::NewShaderAsync);
  if (shader) {
    std::lock_guard lock(mu_);
    pending_.push_back(std::move(compilation));
  }
  return shader;
}

void DriverWithExtras::CompletePendingCompilations(base::Status outcome) {
  std::vector<std::shared_ptr<gd::ShaderCompilation>> pending;
  {
    std::lock_guard lock(mu_);
    pending.swap(pending_);
  }
  for (auto& c : pending) c->Complete(outcome);
}

}  // namespace engine::recording
