// Placement: which texture an image lives on, page growth, isolation of
// draw destinations from their sources, and promotion to source pages.
#include "engine/internal/atlas/image.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>

#include "base/fatal.h"
#include "engine/internal/atlas/state.h"
#include "engine/internal/graphics/vertex.h"
#include "engine/internal/graphicsmem/trim.h"

namespace engine::atlas {
namespace {

namespace gc = graphicscommand;

const std::array<image::Rectangle, 4> kNoSrcRegions{};

// Keeps no released backend reachable from the scratch list.
void trimSourceBackendsMemory() {
  std::lock_guard lock(state().backendsLock);
  state().sourceBackendsScratch.clear();
}

const bool kTrimHookRegistered = (graphicsmem::RegisterTrimHook(trimSourceBackendsMemory), true);

[[noreturn]] void FatalTooBig(int64_t width, int64_t height) {
  base::Fatal(fmt::format("atlas: the image being put on an atlas is too big: width: {}, height: {}", width, height));
}

void SaturatingIncrement(int64_t& v) {
  if (v < std::numeric_limits<int64_t>::max()) ++v;
}

std::shared_ptr<Backend> NewBackend(int64_t width, int64_t height, std::unique_ptr<gc::Image> texture, bool source) {
  auto b = std::make_shared<Backend>();
  b->width = width;
  b->height = height;
  b->backendImage = std::move(texture);
  b->source = source;
  return b;
}

// Copies the whole of src into dst through the internal draw.
void CopyImage(Image& dst, Image& src) {
  State& s = state();
  const float w = static_cast<float>(src.width()), h = static_cast<float>(src.height());
  graphics::QuadVerticesFromDstAndSrc(s.quadVertices, 0, 0, w, h, 0, 0, w, h, 1, 1, 1, 1);
  Internal::drawTriangles(dst, {.sources = {&src},
                                .vertices = s.quadVertices,
                                .indices = graphics::kQuadIndices,
                                .blend = gd::kBlendCopy,
                                .dstRegion = image::Rect(0, 0, src.width(), src.height()),
                                .shader = NearestFilterShader()});
}

// Places a padded rectangle on a page, growing the page's texture when the
// packer grew the page beyond it.
packing::Node* tryAlloc(Backend& b, int64_t width, int64_t height) {
  if (!b.page) return nullptr;
  packing::Node* node = b.page->Alloc(width, height);
  if (node == nullptr) return nullptr;
  const int64_t pw = b.page->Width(), ph = b.page->Height();
  const auto [iw, ih] = b.backendImage->InternalSize();
  if (pw <= iw && ph <= ih) return node;

  auto grown = gc::Image::NewImage(pw, ph, b.screen, "");
  clearImage(grown.get(), image::Rect(0, 0, pw, ph));
  State& s = state();
  const float fw = static_cast<float>(iw), fh = static_cast<float>(ih);
  graphics::QuadVerticesFromDstAndSrc(s.quadVertices, 0, 0, fw, fh, 0, 0, fw, fh, 1, 1, 1, 1);
  grown->DrawTriangles({.sources = {b.backendImage.get()},
                        .vertices = s.quadVertices,
                        .indices = graphics::kQuadIndices,
                        .blend = gd::kBlendCopy,
                        .dstRegion = image::Rect(0, 0, iw, ih),
                        .shader = Internal::ensureShader(*NearestFilterShader())});
  gc::Image::Dispose(std::move(b.backendImage));
  b.backendImage = std::move(grown);
  b.width = pw;
  b.height = ph;
  return node;
}

}  // namespace

State& state() {
  static State* s = new State;  // lives until exit: cleanups may queue late
  return *s;
}

void appendDeferred(Operation op) {
  State& s = state();
  std::lock_guard lock(s.deferredOpsLock);
  s.deferredOps.push_back(std::move(op));
}

void flushDeferred() {
  State& s = state();
  std::vector<Operation> ops;
  {
    std::lock_guard lock(s.deferredOpsLock);
    ops.swap(s.deferredOps);
  }
  for (Operation& op : ops) {
    op();
    op = nullptr;  // drop what the operation held before the next one runs
  }
}

void clearImage(gc::Image* dst, image::Rectangle region) {
  State& s = state();
  graphics::QuadVerticesFromDstAndSrc(s.quadVertices, static_cast<float>(region.Min.X),
                                      static_cast<float>(region.Min.Y), static_cast<float>(region.Max.X),
                                      static_cast<float>(region.Max.Y), 0, 0, 0, 0, 0, 0, 0, 0);
  dst->DrawTriangles({.vertices = s.quadVertices,
                      .indices = graphics::kQuadIndices,
                      .blend = gd::kBlendClear,
                      .dstRegion = region,
                      .shader = Internal::ensureShader(*ClearShader())});
}

void Backend::clear(image::Rectangle region) {
  if (backendImage) clearImage(backendImage.get(), region);
}

image::Rectangle ImageImpl::regionWithPadding() const {
  if (!backend) base::Fatal("atlas: backend must not be nil: not allocated yet?");
  if (node != nullptr) return node->Region();
  return image::Rect(0, 0, width + paddingSize(), height + paddingSize());
}

void ImageImpl::deallocateImpl() {
  usedAsSourceCount = 0;
  usedAsDestinationCount = 0;
  if (backend) {
    bool release = true;
    if (node != nullptr) {
      const image::Rectangle r = node->Region();  // Free may delete the node
      backend->page->Free(node);
      if (!backend->page->IsEmpty()) {
        // The next image placed here starts transparent.
        backend->clear(r);
        release = false;
      }
    }
    if (release) {
      if (backend->backendImage) gc::Image::Dispose(std::move(backend->backendImage));
      auto& all = state().allBackends;
      auto it = std::find(all.begin(), all.end(), backend);
      if (it == all.end()) base::Fatal("atlas: backend not found at an image being deallocated");
      all.erase(it);
    }
  }
  backend.reset();
  node = nullptr;
}

std::span<Backend* const> collectSourceBackends(Backend* first) {
  State& s = state();
  s.sourceBackendsScratch.clear();
  if (first != nullptr) s.sourceBackendsScratch.push_back(first);
  for (const auto& b : s.allBackends) {
    if (b->sourceInThisFrame) s.sourceBackendsScratch.push_back(b.get());
  }
  return s.sourceBackendsScratch;
}

bool containsBackend(std::span<Backend* const> backends, const Backend* b) {
  return std::find(backends.begin(), backends.end(), b) != backends.end();
}

bool Internal::canBePutOnAtlas(const Image& i) {
  const State& s = state();
  if (s.minSourceSize == 0 || s.minDestinationSize == 0 || s.maxSize == 0) {
    base::Fatal("atlas: min*Size or maxSize must be initialized");
  }
  return i.type_ == ImageType::Regular && i.width_ + 1 <= s.maxSize && i.height_ + 1 <= s.maxSize;
}

bool Internal::isOnSourceBackend(const Image& i) { return i.impl_->backend && i.impl_->backend->source; }

void Internal::resetUsedAsSourceCount(Image& i) {
  i.impl_->usedAsSourceCount = 0;
  state().imagesToPutOnSourceBackend.remove(&i);
}

void Internal::allocate(Image& i, std::span<Backend* const> forbidden, bool asSource) {
  ImageImpl& p = *i.impl_;
  State& s = state();
  if (p.backend) base::Fatal("atlas: the image is already allocated");
  i.cleanupArmed_ = true;

  if (i.type_ == ImageType::Screen) {
    if (asSource) base::Fatal("atlas: a screen image cannot be created as a source");
    p.backend = NewBackend(i.width_, i.height_, gc::Image::NewImage(i.width_, i.height_, true, ""), false);
    p.backend->screen = true;
    p.backend->clear(image::Rect(0, 0, i.width_, i.height_));
    s.allBackends.push_back(p.backend);
    return;
  }
  if (i.type_ == ImageType::Float16) {
    p.backend = NewBackend(i.width_, i.height_, gc::Image::NewFloat16Image(i.width_, i.height_, "float16"), asSource);
    p.backend->clear(image::Rect(0, 0, i.width_, i.height_));
    s.allBackends.push_back(p.backend);
    return;
  }

  const int64_t pw = i.width_ + p.paddingSize(), ph = i.height_ + p.paddingSize();
  if (s.minSourceSize == 0 || s.minDestinationSize == 0 || s.maxSize == 0) {
    base::Fatal("atlas: min*Size or maxSize must be initialized");
  }
  if (!canBePutOnAtlas(i)) {
    if (pw > s.maxSize || ph > s.maxSize) FatalTooBig(i.width_, i.height_);
    p.backend = NewBackend(pw, ph, gc::Image::NewImage(pw, ph, false, ""), asSource);
    p.backend->clear(image::Rect(0, 0, pw, ph));
    s.allBackends.push_back(p.backend);
    return;
  }

  for (const auto& b : s.allBackends) {
    if (b->source != asSource || containsBackend(forbidden, b.get())) continue;
    if (packing::Node* n = tryAlloc(*b, pw, ph)) {
      p.backend = b;
      p.node = n;
      return;
    }
  }

  int64_t width = asSource ? s.minSourceSize : s.minDestinationSize;
  int64_t height = width;
  while (width < pw) {
    if (width >= s.maxSize) FatalTooBig(i.width_, i.height_);
    width *= 2;
  }
  while (height < ph) {
    if (height >= s.maxSize) FatalTooBig(i.width_, i.height_);
    height *= 2;
  }
  auto b = NewBackend(width, height, gc::Image::NewImage(width, height, false, ""), asSource);
  b->page = std::make_unique<packing::Page>(width, height, s.maxSize);
  b->clear(image::Rect(0, 0, width, height));
  s.allBackends.push_back(b);
  packing::Node* n = b->page->Alloc(pw, ph);
  if (n == nullptr) base::Fatal("atlas: Alloc result must not be nil at allocate");
  p.backend = std::move(b);
  p.node = n;
}

void Internal::ensureIsolatedFromSource(Image& i, std::span<Backend* const> backends) {
  State& s = state();
  resetUsedAsSourceCount(i);
  s.imagesUsedAsDestination.add(i.shared_from_this());
  ImageImpl& p = *i.impl_;
  if (!p.backend) {
    allocate(i, collectSourceBackends(nullptr), false);
    i.impl_->backendCreatedInThisFrame = true;
    return;
  }
  if (!p.isOnAtlas() || !containsBackend(backends, p.backend.get())) return;

  // The destination shares a page with a source of this draw: move it to a
  // page that nothing has read in this frame.
  auto tmp = NewImage(i.width_, i.height_, i.type_);
  allocate(*tmp, collectSourceBackends(p.backend.get()), false);
  CopyImage(*tmp, i);
  moveTo(*tmp, i);
}

void Internal::putOnSourceBackend(Image& i) {
  if (!i.impl_->backend) {
    allocate(i, {}, true);
    return;
  }
  if (isOnSourceBackend(i)) return;
  if (!canBePutOnAtlas(i)) {
    base::Fatal("atlas: putOnSourceBackend cannot be called on a image that cannot be on an atlas");
  }
  auto tmp = NewImage(i.width_, i.height_, ImageType::Regular);
  allocate(*tmp, {}, true);
  CopyImage(*tmp, i);
  moveTo(*tmp, i);
  i.impl_->usedAsSourceCount = 0;
  if (!isOnSourceBackend(i)) base::Fatal("atlas: i must be on a source backend but not");
}

void Internal::moveTo(Image& from, Image& to) {
  to.impl_->deallocateImpl();
  to.cleanupArmed_ = false;
  auto moved = std::make_unique<ImageImpl>(*from.impl_);
  moved->sourcePromotionDisabled = to.impl_->sourcePromotionDisabled;
  moved->usedAsSourceCount = 0;
  moved->usedAsDestinationCount = 0;
  to.impl_ = std::move(moved);
  to.cleanupArmed_ = static_cast<bool>(to.impl_->backend);
  // The temporary still names the storage but no longer owns it.
  from.cleanupArmed_ = false;
}

void putImagesOnSourceBackend() {
  State& s = state();
  s.imagesUsedAsDestination.forEach([](const std::shared_ptr<Image>& img) {
    ImageImpl& p = Internal::impl(*img);
    if (!p.backend) {
      p.usedAsDestinationCount = 0;
      return;
    }
    if (!p.backendCreatedInThisFrame) SaturatingIncrement(p.usedAsDestinationCount);
    p.backendCreatedInThisFrame = false;
  });
  s.imagesUsedAsDestination.clear();

  s.imagesToPutOnSourceBackend.forEach([](const std::shared_ptr<Image>& img) {
    ImageImpl& p = Internal::impl(*img);
    if (!p.backend) {
      p.usedAsSourceCount = 0;
      return;
    }
    SaturatingIncrement(p.usedAsSourceCount);
    // Each frame drawn into doubles the reading frames needed.
    const int64_t needed = int64_t{10} << std::min<int64_t>(p.usedAsDestinationCount, 31);
    if (p.usedAsSourceCount >= needed) {
      Internal::putOnSourceBackend(*img);
      Internal::impl(*img).usedAsSourceCount = 0;
    }
  });
  s.imagesToPutOnSourceBackend.clear();
}

Image::Image(int64_t width, int64_t height, ImageType type)
    : width_(width), height_(height), type_(type), impl_(std::make_unique<ImageImpl>()) {
  impl_->width = width;
  impl_->height = height;
  impl_->imageType = type;
}

Image::~Image() {
  if (!cleanupArmed_) return;
  // Only queue: this may run anywhere, with or without the atlas lock held.
  appendDeferred([impl = std::move(impl_)] { impl->deallocateImpl(); });
}

std::shared_ptr<Image> NewImage(int64_t width, int64_t height, ImageType type) {
  return std::make_shared<Image>(width, height, type);
}

Placement Image::placement() {
  std::lock_guard lock(state().backendsLock);
  Placement pl;
  if (!impl_->backend) return pl;
  pl.allocated = true;
  pl.onPage = impl_->isOnAtlas();
  pl.source = impl_->backend->source;
  pl.region = impl_->regionWithPadding();
  pl.backend = impl_->backend.get();
  pl.textureWidth = impl_->backend->width;
  pl.textureHeight = impl_->backend->height;
  return pl;
}

int64_t BackendCount() {
  std::lock_guard lock(state().backendsLock);
  return static_cast<int64_t>(state().allBackends.size());
}

}  // namespace engine::atlas
