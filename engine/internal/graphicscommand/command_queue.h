// Command queues: the game thread records commands into the current queue;
// a flush hands the queue to the render thread, which executes it through
// the graphics driver, while the game thread goes on with another queue
// from a pool.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "base/error.h"
#include "engine/internal/graphics/vertex.h"
#include "engine/internal/graphicscommand/command.h"
#include "engine/internal/graphicsdriver/graphics.h"
#include "engine/internal/graphicsdriver/triangle_draw.h"
#include "engine/internal/thread/thread.h"

namespace engine::graphicscommand {

// Every index of a batch fits in 32 bits.
inline constexpr int64_t kMaxVertexFloatCount = graphics::kVertexFloatCount * ((int64_t{1} << 32) - 1);

// Whether a draw of n floats, after `current` floats of its batch, must start
// a new batch.
inline bool mustUseDifferentVertexBuffer(int64_t current, int64_t n) { return current + n > kMaxVertexFloatCount; }

// The optional driver capabilities that commands consult during a flush.
struct GraphicsDriverCapabilities {
  gd::Graphics* owner = nullptr;
  gd::MPSBlurProvider* mpsBlur = nullptr;

  bool owns(const gd::Graphics* graphics) const { return owner != nullptr && owner == graphics; }
};

// Capacities of one queue's lists, for diagnostics and tests.
struct QueueCapacities {
  size_t commands = 0, vertices = 0, indices = 0, dstRegions = 0, freeDrawCommands = 0,
         freeDrawCommandCapacity = 0, uniformWords = 0;
};

// Words carved out of one growing buffer; blocks handed out stay valid until
// reset, even when the buffer is replaced by a larger one.
class Uint32sBuffer {
 public:
  std::span<uint32_t> alloc(size_t n);
  void reset();
  void grow(size_t n);
  void release();
  size_t capacity() const { return cap_; }

 private:
  std::unique_ptr<uint32_t[]> buf_;
  size_t len_ = 0, cap_ = 0;
  std::vector<std::unique_ptr<uint32_t[]>> retired_;
};

class CommandQueue {
 public:
  CommandQueue();
  ~CommandQueue();
  CommandQueue(const CommandQueue&) = delete;
  CommandQueue& operator=(const CommandQueue&) = delete;

  void Enqueue(Command* command);
  void EnqueueDrawTrianglesCommand(Image* dst, const gd::TriangleDraw<Image, Shader>& draw);
  void EnqueueMPSBlurCommand(Image* dst, Image* src, float sigma, image::Rectangle srcRegion,
                             image::Rectangle dstRegion);

  // Hands the queue's flush to the render thread; waits for it when the flush
  // ends a frame with vsync on, or when a command needs it.
  base::Status Flush(gd::Graphics* graphics, bool endFrame);

  // Runs after the next flush that ends a frame.
  void addFinalizer(std::move_only_function<void()> f);
  const GraphicsDriverCapabilities& flushCapabilities() const { return flushGraphicsCapabilities_; }
  std::span<const gd::DstRegion> dstRegions(size_t offset, size_t count) const {
    return {dstRegions_.data() + offset, count};
  }

  bool isEmpty() const;
  void trimMemory(uint64_t generation);
  void reserve(int64_t vertexCount, int64_t indexCount, int64_t commandCount, int64_t uniformWordCount);
  void setTrimGeneration(uint64_t g) { trimGeneration_ = g; }
  std::optional<base::Error> err() const;
  QueueCapacities capacities() const;
  void returnDrawCommand(DrawTrianglesCommand* c);
  void returnBlurCommand(MPSBlurCommand* c);

 private:
  void appendIndices(std::span<const uint32_t> indices, uint32_t offset);
  std::span<const uint32_t> prependPreservedUniforms(Image* dst, std::span<Image* const, 4> srcs, Shader* shader,
                                                     image::Rectangle dstRegion,
                                                     std::span<const image::Rectangle, 4> srcRegions,
                                                     std::span<const uint32_t> uniforms);
  DrawTrianglesCommand* takeDrawCommand();
  void captureGraphicsDriverCapabilities(gd::Graphics* graphics);
  void executeFlush();
  base::Status flush(gd::Graphics* graphics, bool endFrame);
  base::Status execute(gd::Graphics& graphics);
  void cleanup(gd::Graphics& graphics, bool endFrame);

  std::vector<Command*> commands_;
  std::vector<float> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<gd::DstRegion> dstRegions_;
  int64_t tmpNumVertexFloats_ = 0;
  std::vector<DrawTrianglesCommand*> drawTrianglesCommandPool_;
  std::vector<std::unique_ptr<DrawTrianglesCommand[]>> drawCommandBlocks_;
  std::vector<std::unique_ptr<MPSBlurCommand>> mpsBlurCommandPool_;
  Uint32sBuffer uint32sBuffer_;
  std::vector<std::move_only_function<void()>> finalizers_;
  uint64_t trimGeneration_ = 0;
  int64_t syncCommands_ = 0;
  int64_t drawCommands_ = 0;

  mutable std::mutex errMu_;
  std::optional<base::Error> err_;

  struct FlushTask {
    CommandQueue* q;
    void operator()() const { q->executeFlush(); }
  } flushTask_{this};
  gd::Graphics* flushGraphicsDriver_ = nullptr;
  GraphicsDriverCapabilities flushGraphicsCapabilities_;
  GraphicsDriverCapabilities cachedGraphicsCapabilities_;
  bool flushEndFrame_ = false;
  bool flushSync_ = false;
  std::optional<base::Error> flushResult_;
};

// The current queue, taking one from the pool when there is none.
CommandQueue& currentCommandQueue();

// Flushes the current queue and continues with a fresh one from the pool.
base::Status FlushCommands(gd::Graphics* graphics, bool endFrame);

// Stores the vsync flag and sets it on the driver, on the render thread.
void SetVsyncEnabled(bool enabled, gd::Graphics* graphics);
bool IsVsyncEnabled();

// Starts a new memory-trim generation (see graphicsmem for the whole request).
void RequestMemoryTrim();

// Grows the buffers of the current and pooled queues so that a frame within
// these amounts records without allocating.
void ReserveBuffers(int64_t vertexCount, int64_t indexCount, int64_t commandCount, int64_t uniformWordCount);

// The render thread. It starts as a runner that calls in place; the run loop
// installs an operating-system thread, and tests may install their own.
void runOnRenderThread(thread::TaskRef task, bool sync);
thread::OSThread* SetOSThreadAsRenderThread();
void SetRenderThread(thread::Thread* t);
// Waits until every task handed to the render thread has run.
void Terminate();

// The capability record made when the driver was initialised, if any.
std::optional<GraphicsDriverCapabilities> publishedGraphicsDriverCapabilities();
void publishGraphicsDriverCapabilities(gd::Graphics* graphics);
void clearPublishedGraphicsDriverCapabilities();
GraphicsDriverCapabilities resolveGraphicsDriverCapabilities(gd::Graphics* graphics);

// Diagnostics: the current queue's and the pooled queues' capacities.
QueueCapacities CurrentQueueCapacities();
std::vector<QueueCapacities> PooledQueueCapacities();

}  // namespace engine::graphicscommand
