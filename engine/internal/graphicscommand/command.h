// Graphics commands: the units of GPU work that images and shaders record on
// the game thread and that a command queue executes, in order, on the render
// thread.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "base/error.h"
#include "engine/internal/graphics/bytes.h"
#include "engine/internal/graphicsdriver/graphics.h"
#include "engine/image/rectangle.h"

namespace engine::graphicscommand {

namespace gd = graphicsdriver;

class CommandQueue;
class Image;
class Shader;

class Command {
 public:
  virtual ~Command() = default;
  // Performs the command on the render thread; index_offset is where this
  // command's indices start in the batch that the flush uploaded.
  virtual base::Status Exec(CommandQueue& q, gd::Graphics& graphics, int64_t index_offset) = 0;
  // Whether a queue holding this command must be flushed synchronously.
  virtual bool NeedsSync() const = 0;
  // A one-line description for debugging.
  virtual std::string String() const = 0;
  // Called once the queue is done with the command: pooled and shared
  // commands go back where they came from, the others are deleted.
  virtual void Release(CommandQueue& q) { (void)q; delete this; }
  // The command as a draw, or nullptr for every other kind.
  virtual class DrawTrianglesCommand* asDrawTriangles() { return nullptr; }
};

// A pending pixel write: a pooled byte buffer and the rectangle it covers.
struct WritePixelsCommandArgs {
  graphics::ManagedBytes Pixels;
  image::Rectangle Region;
};

// A draw whose vertices and destination regions are runs of its queue's
// lists. Records come from the queue's pool.
class DrawTrianglesCommand final : public Command {
 public:
  base::Status Exec(CommandQueue& q, gd::Graphics& graphics, int64_t index_offset) override;
  bool NeedsSync() const override { return false; }
  std::string String() const override;
  void Release(CommandQueue& q) override;
  DrawTrianglesCommand* asDrawTriangles() override { return this; }

  // Whether a new draw with these arguments may be appended to this one.
  bool CanMergeWithDrawTrianglesCommand(const Image* dst, std::span<Image* const, 4> srcs, gd::Blend blend,
                                        const Shader* shader, std::span<const uint32_t> uniforms) const;

  Image* dst = nullptr;
  std::array<Image*, 4> srcs{};
  size_t vertex_offset = 0, vertex_count = 0;  // floats of the queue's vertices
  gd::Blend blend;
  size_t region_offset = 0, region_count = 0;  // entries of the queue's dstRegions
  int64_t index_count = 0;                     // sum of the regions' IndexCount
  Shader* shader = nullptr;
  std::span<const uint32_t> uniforms;
};

class WritePixelsCommand final : public Command {
 public:
  WritePixelsCommand(Image* dst, std::vector<WritePixelsCommandArgs> args) : dst_(dst), args_(std::move(args)) {}
  base::Status Exec(CommandQueue& q, gd::Graphics& graphics, int64_t index_offset) override;
  bool NeedsSync() const override { return false; }
  std::string String() const override;

 private:
  Image* dst_;
  std::vector<WritePixelsCommandArgs> args_;
};

class ReadPixelsCommand final : public Command {
 public:
  ReadPixelsCommand(Image* img, std::span<const gd::PixelsArgs> args) : img_(img), args_(args.begin(), args.end()) {}
  base::Status Exec(CommandQueue& q, gd::Graphics& graphics, int64_t index_offset) override;
  bool NeedsSync() const override { return true; }
  std::string String() const override;

 private:
  Image* img_;
  std::vector<gd::PixelsArgs> args_;
};

// A GPU Gaussian blur. Records come from the queue's pool.
class MPSBlurCommand final : public Command {
 public:
  base::Status Exec(CommandQueue& q, gd::Graphics& graphics, int64_t index_offset) override;
  bool NeedsSync() const override { return false; }
  std::string String() const override;
  void Release(CommandQueue& q) override;

  image::Rectangle srcRegion, dstRegion;
  Image* dst = nullptr;
  Image* src = nullptr;
  float sigma = 0;
};

// Owns the image it disposes: the image lives until the queue is done.
class DisposeImageCommand final : public Command {
 public:
  explicit DisposeImageCommand(std::unique_ptr<Image> target);
  ~DisposeImageCommand() override;
  base::Status Exec(CommandQueue& q, gd::Graphics& graphics, int64_t index_offset) override;
  bool NeedsSync() const override { return false; }
  std::string String() const override;

 private:
  std::unique_ptr<Image> target_;
};

class DisposeShaderCommand final : public Command {
 public:
  explicit DisposeShaderCommand(std::unique_ptr<Shader> target);
  ~DisposeShaderCommand() override;
  base::Status Exec(CommandQueue& q, gd::Graphics& graphics, int64_t index_offset) override;
  bool NeedsSync() const override { return false; }
  std::string String() const override { return "dispose-shader: target"; }

 private:
  std::unique_ptr<Shader> target_;
};

class NewImageCommand final : public Command {
 public:
  NewImageCommand(Image* result, int64_t width, int64_t height, bool screen, bool float16, std::string attribute)
      : result_(result), width_(width), height_(height), screen_(screen), float16_(float16),
        attribute_(std::move(attribute)) {}
  base::Status Exec(CommandQueue& q, gd::Graphics& graphics, int64_t index_offset) override;
  bool NeedsSync() const override { return true; }
  std::string String() const override;

 private:
  Image* result_;
  int64_t width_, height_;
  bool screen_, float16_;
  std::string attribute_;
};

class NewShaderCommand final : public Command {
 public:
  explicit NewShaderCommand(Shader* result) : result_(result) {}
  base::Status Exec(CommandQueue& q, gd::Graphics& graphics, int64_t index_offset) override;
  bool NeedsSync() const override { return true; }
  std::string String() const override { return "new-shader"; }

 private:
  Shader* result_;
};

// Marks the pending driver trim; one shared instance is enqueued as often as
// needed.
class TrimMemoryCommand final : public Command {
 public:
  static TrimMemoryCommand* Instance();
  base::Status Exec(CommandQueue& q, gd::Graphics& graphics, int64_t index_offset) override;
  bool NeedsSync() const override { return true; }
  std::string String() const override { return "trim-memory"; }
  void Release(CommandQueue&) override {}
};

// The name of a blend in descriptions: "(source-over)", or its six numbers.
std::string BlendString(gd::Blend blend);

// Driver-state operations; each runs on the render thread while the caller
// waits.
base::Status InitializeGraphicsDriverState(gd::Graphics& graphics);
base::Status ResetGraphicsDriverState(gd::Graphics& graphics);
int64_t MaxImageSize(gd::Graphics& graphics);

}  // namespace engine::graphicscommand
