#include "engine/internal/graphicscommand/command_queue.h"

#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstring>

#include "base/fatal.h"
#include "engine/internal/graphics/bytes.h"
#include "engine/internal/graphics/vertex.h"
#include "engine/internal/graphicscommand/flush_phase_log.h"
#include "engine/internal/graphicscommand/image.h"
#include "engine/internal/graphicscommand/queue_pool.h"
#include "engine/internal/graphicscommand/render_thread.h"
#include "engine/internal/graphicscommand/shader.h"
#include "engine/internal/shaderir/preserved_uniforms.h"

namespace engine::graphicscommand {

std::atomic<bool>& pendingDriverTrim() {
  static std::atomic<bool> flag{false};
  return flag;
}

namespace {

struct Published {
  std::mutex mu;
  std::optional<GraphicsDriverCapabilities> caps;
};

Published& published() {
  static Published* p = new Published;
  return *p;
}

int64_t Since(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - t).count();
}

uint32_t Bits(float f) { return std::bit_cast<uint32_t>(f); }

size_t roundUpPower2(size_t x) {
  size_t p = 1;
  while (p < x) p *= 2;
  return p;
}

}  // namespace

// Uint32sBuffer

std::span<uint32_t> Uint32sBuffer::alloc(size_t n) {
  if (len_ + n > cap_) {
    if (buf_) retired_.push_back(std::move(buf_));
    cap_ = roundUpPower2(len_ + n);
    buf_ = std::make_unique_for_overwrite<uint32_t[]>(cap_);
    len_ = 0;
  }
  std::span<uint32_t> block(buf_.get() + len_, n);
  len_ += n;
  return block;
}

void Uint32sBuffer::reset() {
  len_ = 0;
  retired_.clear();
}

void Uint32sBuffer::grow(size_t n) {
  if (cap_ >= n) return;
  auto grown = std::make_unique_for_overwrite<uint32_t[]>(n);
  if (len_ > 0) std::memcpy(grown.get(), buf_.get(), len_ * sizeof(uint32_t));
  // Blocks already handed out keep pointing into the old array.
  if (buf_) retired_.push_back(std::move(buf_));
  buf_ = std::move(grown);
  cap_ = n;
}

void Uint32sBuffer::release() {
  buf_.reset();
  len_ = cap_ = 0;
  std::vector<std::unique_ptr<uint32_t[]>>().swap(retired_);
}

// CommandQueue

CommandQueue::CommandQueue() = default;

CommandQueue::~CommandQueue() {
  for (Command* c : commands_) c->Release(*this);
}

std::optional<base::Error> CommandQueue::err() const {
  std::lock_guard lock(errMu_);
  return err_;
}

bool CommandQueue::isEmpty() const {
  return commands_.empty() && vertices_.empty() && indices_.empty() && tmpNumVertexFloats_ == 0 &&
         finalizers_.empty();
}

void CommandQueue::Enqueue(Command* command) {
  if (command->NeedsSync()) ++syncCommands_;
  if (command->asDrawTriangles() != nullptr) ++drawCommands_;
  commands_.push_back(command);
}

void CommandQueue::appendIndices(std::span<const uint32_t> indices, uint32_t offset) {
  const size_t n = indices_.size();
  indices_.resize(n + indices.size());
  for (size_t i = 0; i < indices.size(); ++i) indices_[n + i] = indices[i] + offset;
}

std::span<const uint32_t> CommandQueue::prependPreservedUniforms(Image* dst, std::span<Image* const, 4> srcs,
                                                                 Shader* shader, image::Rectangle dstRegion,
                                                                 std::span<const image::Rectangle, 4> srcRegions,
                                                                 std::span<const uint32_t> uniforms) {
  using shaderir::PreservedWord;
  constexpr size_t kPreserved = shaderir::kPreservedUniformDwordCount;
  std::span<uint32_t> u = uint32sBuffer_.alloc(kPreserved + uniforms.size());
  std::copy(uniforms.begin(), uniforms.end(), u.begin() + kPreserved);
  // Writes a vec2 at word w.
  auto put2 = [&u](size_t w, float x, float y) {
    u[w] = Bits(x);
    u[w + 1] = Bits(y);
  };

  const bool texels = shader->ir()->unit() == shaderir::Unit::Texels;
  const auto [dw64, dh64] = dst->InternalSize();
  const float dw = static_cast<float>(dw64), dh = static_cast<float>(dh64);
  put2(PreservedWord(shaderir::PreservedUniformDstTextureSize), dw, dh);
  float sws[4] = {}, shs[4] = {};
  for (size_t i = 0; i < 4; ++i) {
    if (srcs[i] != nullptr) {
      const auto [w, h] = srcs[i]->InternalSize();
      sws[i] = static_cast<float>(w);
      shs[i] = static_cast<float>(h);
    }
    put2(PreservedWord(shaderir::PreservedUniformSrcTextureSizes) + 2 * i, sws[i], shs[i]);
  }
  const float dxs = texels ? dw : 1, dys = texels ? dh : 1;
  put2(PreservedWord(shaderir::PreservedUniformDstRegionOrigin), static_cast<float>(dstRegion.Min.X) / dxs,
       static_cast<float>(dstRegion.Min.Y) / dys);
  put2(PreservedWord(shaderir::PreservedUniformDstRegionSize), static_cast<float>(dstRegion.Dx()) / dxs,
       static_cast<float>(dstRegion.Dy()) / dys);
  for (size_t i = 0; i < 4; ++i) {
    const bool scale = texels && srcs[i] != nullptr;
    const float sx = scale ? sws[i] : 1, sy = scale ? shs[i] : 1;
    const image::Rectangle& r = srcRegions[i];
    put2(PreservedWord(shaderir::PreservedUniformSrcRegionOrigins) + 2 * i, static_cast<float>(r.Min.X) / sx,
         static_cast<float>(r.Min.Y) / sy);
    put2(PreservedWord(shaderir::PreservedUniformSrcRegionSizes) + 2 * i, static_cast<float>(r.Dx()) / sx,
         static_cast<float>(r.Dy()) / sy);
  }
  const float projection[16] = {2 / dw, 0, 0, 0, 0, 2 / dh, 0, 0, 0, 0, 1, 0, -1, -1, 0, 1};
  const size_t p0 = PreservedWord(shaderir::PreservedUniformProjectionMatrix);
  for (size_t i = 0; i < 16; ++i) u[p0 + i] = Bits(projection[i]);

  // Zero the words of variables the shader never reads, so that draws
  // differing only there can merge.
  const shaderir::Program& ir = *shader->ir();
  if (!ir.AllUniformsUsed()) {
    std::span<const uint8_t> used = ir.UniformWordUsage();
    const size_t n = std::min(used.size(), u.size());
    for (size_t i = 0; i < n; ++i) u[i] *= used[i];
  }
  return u;
}

DrawTrianglesCommand* CommandQueue::takeDrawCommand() {
  if (drawTrianglesCommandPool_.empty()) {
    drawCommandBlocks_.push_back(std::make_unique<DrawTrianglesCommand[]>(1));
    return &drawCommandBlocks_.back()[0];
  }
  DrawTrianglesCommand* c = drawTrianglesCommandPool_.back();
  drawTrianglesCommandPool_.pop_back();
  return c;
}

void CommandQueue::returnDrawCommand(DrawTrianglesCommand* c) {
  c->dst = nullptr;
  c->srcs = {};
  c->vertex_offset = c->vertex_count = 0;
  c->blend = {};
  c->region_offset = c->region_count = 0;
  c->index_count = 0;
  c->shader = nullptr;
  c->uniforms = {};
  drawTrianglesCommandPool_.push_back(c);
}

void CommandQueue::returnBlurCommand(MPSBlurCommand* c) {
  *c = MPSBlurCommand();
  mpsBlurCommandPool_.emplace_back(c);
}

void CommandQueue::EnqueueDrawTrianglesCommand(Image* dst, const gd::TriangleDraw<Image, Shader>& draw) {
  const std::span<const float> vertices = draw.vertices;
  const std::span<const uint32_t> indices = draw.indices;
  const auto& srcs = draw.sources;
  const gd::Blend blend = draw.blend;
  const image::Rectangle dstRegion = draw.dstRegion;
  Shader* shader = draw.shader;
  const int64_t n = static_cast<int64_t>(vertices.size());
  if (n > kMaxVertexFloatCount) {
    base::Fatal(fmt::format("graphicscommand: len(vertices) must equal to or less than {} but was {}",
                            kMaxVertexFloatCount, n));
  }
  bool split = false;
  if (mustUseDifferentVertexBuffer(tmpNumVertexFloats_, n)) {
    tmpNumVertexFloats_ = 0;
    split = true;
  }
  vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
  appendIndices(indices, static_cast<uint32_t>(tmpNumVertexFloats_ / graphics::kVertexFloatCount));
  tmpNumVertexFloats_ += n;
  std::span<const uint32_t> u = prependPreservedUniforms(dst, srcs, shader, dstRegion, draw.srcRegions, draw.uniforms);
  const int64_t indexCount = static_cast<int64_t>(indices.size());

  if (!split && !commands_.empty()) {
    DrawTrianglesCommand* last = commands_.back()->asDrawTriangles();
    if (last != nullptr && last->CanMergeWithDrawTrianglesCommand(dst, srcs, blend, shader, u)) {
      last->vertex_count += static_cast<size_t>(n);
      gd::DstRegion& tail = dstRegions_.back();
      if (tail.Region == dstRegion) {
        tail.IndexCount += indexCount;
      } else {
        dstRegions_.push_back({dstRegion, indexCount});
        ++last->region_count;
      }
      last->index_count += indexCount;
      return;
    }
  }

  DrawTrianglesCommand* c = takeDrawCommand();
  c->dst = dst;
  std::copy(srcs.begin(), srcs.end(), c->srcs.begin());
  c->vertex_offset = vertices_.size() - static_cast<size_t>(n);
  c->vertex_count = static_cast<size_t>(n);
  c->blend = blend;
  c->region_offset = dstRegions_.size();
  c->region_count = 1;
  dstRegions_.push_back({dstRegion, indexCount});
  c->index_count = indexCount;
  c->shader = shader;
  c->uniforms = u;
  Enqueue(c);
}

void CommandQueue::EnqueueMPSBlurCommand(Image* dst, Image* src, float sigma, image::Rectangle srcRegion,
                                         image::Rectangle dstRegion) {
  MPSBlurCommand* c;
  if (mpsBlurCommandPool_.empty()) {
    c = new MPSBlurCommand;
  } else {
    c = mpsBlurCommandPool_.back().release();
    mpsBlurCommandPool_.pop_back();
  }
  c->dst = dst;
  c->src = src;
  c->sigma = sigma;
  c->srcRegion = srcRegion;
  c->dstRegion = dstRegion;
  Enqueue(c);
}

void CommandQueue::addFinalizer(std::move_only_function<void()> f) { finalizers_.push_back(std::move(f)); }

void CommandQueue::captureGraphicsDriverCapabilities(gd::Graphics* graphics) {
  std::optional<GraphicsDriverCapabilities> pub = publishedGraphicsDriverCapabilities();
  if (pub && pub->owns(graphics)) {
    cachedGraphicsCapabilities_ = *pub;
  } else if (!cachedGraphicsCapabilities_.owns(graphics)) {
    cachedGraphicsCapabilities_ = resolveGraphicsDriverCapabilities(graphics);
  }
  flushGraphicsCapabilities_ = cachedGraphicsCapabilities_;
}

base::Status CommandQueue::Flush(gd::Graphics* graphics, bool endFrame) {
  if (auto e = err()) return std::unexpected(*e);
  const bool sync = (endFrame && vsyncFlag().load()) || syncCommands_ > 0;
  flushGraphicsDriver_ = graphics;
  captureGraphicsDriverCapabilities(graphics);
  flushEndFrame_ = endFrame;
  flushSync_ = sync;
  flushResult_.reset();
  runOnRenderThread(flushTask_, sync);
  if (!sync) return {};
  if (flushResult_) {
    base::Error e = *flushResult_;
    queuePool().drop(this);
    return std::unexpected(std::move(e));
  }
  queuePool().put(this);
  return {};
}

void CommandQueue::executeFlush() {
  base::Status result = flush(flushGraphicsDriver_, flushEndFrame_);
  flushGraphicsDriver_ = nullptr;
  flushGraphicsCapabilities_ = {};
  if (!result) {
    if (flushSync_) {
      flushResult_ = result.error();
      return;
    }
    {
      std::lock_guard lock(errMu_);
      err_ = result.error();
    }
    queuePool().put(this);
    return;
  }
  if (!flushSync_) queuePool().put(this);
}

base::Status CommandQueue::flush(gd::Graphics* graphics, bool endFrame) {
  const auto start = std::chrono::steady_clock::now();
  const int64_t commandCount = static_cast<int64_t>(commands_.size());
  int64_t beginTime = 0, execTime = 0, endTime = 0;
  auto report = [&] {
    if (endFrame) logFlushPhasesIfNeeded(Since(start), beginTime, execTime, endTime, commandCount);
  };

  if (commands_.empty() && !endFrame) return {};

  auto t = std::chrono::steady_clock::now();
  base::Status status = graphics->Begin();
  beginTime = Since(t);
  if (!status) {
    report();
    return status;
  }

  t = std::chrono::steady_clock::now();
  status = execute(*graphics);
  execTime = Since(t);

  t = std::chrono::steady_clock::now();
  base::Status ended = graphics->End(endFrame);
  endTime = Since(t);
  if (!ended) {
    if (status) {
      status = ended;
    } else {
      status = std::unexpected(base::Error(status.error().Text() + "\n" + ended.error().Text()));
    }
  }

  cleanup(*graphics, endFrame);
  report();
  return status;
}

base::Status CommandQueue::execute(gd::Graphics& graphics) {
  size_t vertexCursor = 0, indexCursor = 0;
  for (size_t i = 0; i < commands_.size();) {
    size_t j = i;
    int64_t floats = 0, indices = 0;
    for (; j < commands_.size(); ++j) {
      DrawTrianglesCommand* d = commands_[j]->asDrawTriangles();
      if (d == nullptr) continue;
      const int64_t n = static_cast<int64_t>(d->vertex_count);
      if (j != i && mustUseDifferentVertexBuffer(floats, n)) break;
      floats += n;
      indices += d->index_count;
    }
    if (indices > 0) {
      base::Status s = graphics.SetVertices({vertices_.data() + vertexCursor, static_cast<size_t>(floats)},
                                            {indices_.data() + indexCursor, static_cast<size_t>(indices)});
      if (!s) return s;
    }
    // Advance even past a batch without indices, so that the next batch's
    // vertices start where its indices expect them.
    vertexCursor += static_cast<size_t>(floats);
    indexCursor += static_cast<size_t>(indices);
    int64_t offset = 0;
    for (; i < j; ++i) {
      base::Status s = commands_[i]->Exec(*this, graphics, offset);
      if (!s) return s;
      if (DrawTrianglesCommand* d = commands_[i]->asDrawTriangles()) offset += d->index_count;
    }
  }
  return {};
}

void CommandQueue::cleanup(gd::Graphics& graphics, bool endFrame) {
  const bool trim = endFrame && pendingDriverTrim().exchange(false);
  for (Command*& c : commands_) {
    c->Release(*this);
    c = nullptr;
  }
  commands_.clear();
  vertices_.clear();
  indices_.clear();
  dstRegions_.clear();
  tmpNumVertexFloats_ = 0;
  syncCommands_ = 0;
  drawCommands_ = 0;
  // The released commands were the only holders of uniform blocks, so every
  // flush frees the words for reuse; keeping them until the frame's end made
  // a frame with pixel reads carve past the buffer and grow it.
  uint32sBuffer_.reset();
  if (endFrame) {
    for (auto& f : finalizers_) {
      f();
      f = nullptr;
    }
    finalizers_.clear();
  }
  if (trim) {
    graphics::TrimManagedBytesPool();
    if (auto* t = dynamic_cast<gd::MemoryTrimmer*>(&graphics)) t->TrimMemory();
  }
}

void CommandQueue::trimMemory(uint64_t generation) {
  if (trimGeneration_ >= generation || !isEmpty()) return;
  cachedGraphicsCapabilities_ = {};
  std::vector<Command*>().swap(commands_);
  std::vector<float>().swap(vertices_);
  std::vector<uint32_t>().swap(indices_);
  std::vector<gd::DstRegion>().swap(dstRegions_);
  std::vector<DrawTrianglesCommand*>().swap(drawTrianglesCommandPool_);
  std::vector<std::unique_ptr<DrawTrianglesCommand[]>>().swap(drawCommandBlocks_);
  std::vector<std::unique_ptr<MPSBlurCommand>>().swap(mpsBlurCommandPool_);
  uint32sBuffer_.release();
  std::vector<std::move_only_function<void()>>().swap(finalizers_);
  trimGeneration_ = generation;
}

void CommandQueue::reserve(int64_t vertexCount, int64_t indexCount, int64_t commandCount,
                           int64_t uniformWordCount) {
  vertices_.reserve(static_cast<size_t>(graphics::kVertexFloatCount * vertexCount));
  indices_.reserve(static_cast<size_t>(indexCount));
  dstRegions_.reserve(static_cast<size_t>(commandCount));
  commands_.reserve(static_cast<size_t>(commandCount));
  uint32sBuffer_.grow(static_cast<size_t>(uniformWordCount));
  // Queued draws refer to their vertices and regions by position, so they
  // keep their data in the grown lists without being re-pointed.
  drawTrianglesCommandPool_.reserve(static_cast<size_t>(commandCount));
  const int64_t wanted = commandCount - drawCommands_;
  const int64_t missing = wanted - static_cast<int64_t>(drawTrianglesCommandPool_.size());
  if (missing > 0) {
    drawCommandBlocks_.push_back(std::make_unique<DrawTrianglesCommand[]>(static_cast<size_t>(missing)));
    DrawTrianglesCommand* block = drawCommandBlocks_.back().get();
    for (int64_t i = 0; i < missing; ++i) drawTrianglesCommandPool_.push_back(&block[i]);
  }
}

QueueCapacities CommandQueue::capacities() const {
  return {commands_.capacity(),
          vertices_.capacity(),
          indices_.capacity(),
          dstRegions_.capacity(),
          drawTrianglesCommandPool_.size(),
          drawTrianglesCommandPool_.capacity(),
          uint32sBuffer_.capacity()};
}

// Package functions

std::optional<GraphicsDriverCapabilities> publishedGraphicsDriverCapabilities() {
  std::lock_guard lock(published().mu);
  return published().caps;
}

void publishGraphicsDriverCapabilities(gd::Graphics* graphics) {
  GraphicsDriverCapabilities caps = resolveGraphicsDriverCapabilities(graphics);
  std::lock_guard lock(published().mu);
  published().caps = caps;
}

void clearPublishedGraphicsDriverCapabilities() {
  std::lock_guard lock(published().mu);
  published().caps.reset();
}

GraphicsDriverCapabilities resolveGraphicsDriverCapabilities(gd::Graphics* graphics) {
  return {graphics, dynamic_cast<gd::MPSBlurProvider*>(graphics)};
}

}  // namespace engine::graphicscommand
