#include "engine/image.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/fatal.h"
#include "engine/internal/graphics/vertex.h"
#include "engine/internal/ui/image.h"
#include "engine/internal/ui/ui.h"

namespace engine {

namespace {

std::atomic<int64_t> nextUsageCallbackID{0};

int64_t currentTick() { return ui::UserInterface::Get().Tick(); }

// An empty clip is the zero rectangle, so that every empty request is one.
image::Rectangle Clip(image::Rectangle r, const image::Rectangle& bounds) {
  r = r.Intersect(bounds);
  return r.Empty() ? image::Rectangle{} : r;
}

}  // namespace

size_t Image::RectHash::operator()(const image::Rectangle& r) const {
  size_t h = std::hash<int64_t>()(r.Min.X);
  for (int64_t v : {r.Min.Y, r.Max.X, r.Max.Y}) h = h * 1000003u ^ std::hash<int64_t>()(v);
  return h;
}

Image::Image() = default;
Image::~Image() = default;

std::unique_ptr<Image> newImage(image::Rectangle r, atlas::ImageType type) {
  ui::UserInterface& u = ui::UserInterface::Get();
  if (u.isTerminated()) base::Fatal("engine: NewImage cannot be called after RunGame finishes");
  const int64_t w = r.Max.X - r.Min.X, h = r.Max.Y - r.Min.Y;
  if (w <= 0) base::Fatal(fmt::format("engine: width at NewImage must be positive but {}", w));
  if (h <= 0) base::Fatal(fmt::format("engine: height at NewImage must be positive but {}", h));
  auto img = std::make_unique<Image>();
  img->owned_ = u.NewImage(w, h, type);
  img->image_ = img->owned_.get();
  img->addr_ = img.get();
  img->bounds_ = r;
  return img;
}

std::unique_ptr<Image> NewImage(int64_t width, int64_t height) {
  // Built as given: a negative size must fail, not turn around.
  return NewImageWithOptions(image::Rectangle{{0, 0}, {width, height}}, nullptr);
}

std::unique_ptr<Image> NewImageWithOptions(image::Rectangle r, const NewImageOptions* options) {
  atlas::ImageType type = atlas::ImageType::Regular;
  if (options != nullptr && options->Float16) {
    type = atlas::ImageType::Float16;
  } else if (options != nullptr && options->Unmanaged) {
    type = atlas::ImageType::Unmanaged;
  }
  return newImage(r, type);
}

void Image::copyCheck() const {
  if (addr_ != this) base::Fatal("engine: illegal use of non-zero Image copied by value");
}

std::pair<int64_t, int64_t> Image::Size() const {
  if (isDisposed()) base::Fatal("engine: the image is already disposed");
  return {bounds_.Dx(), bounds_.Dy()};
}

image::Rectangle Image::Bounds() const {
  if (isDisposed()) base::Fatal("engine: the image is already disposed");
  return bounds_;
}

void Image::updateAccessTime() { atime_.store(currentTick(), std::memory_order_relaxed); }

image::Rectangle Image::adjustedBounds() const {
  const Image* root = original_ != nullptr ? original_ : this;
  if (root->isDisposed()) base::Fatal("engine: the image is already disposed");
  return bounds_.Add({-root->bounds_.Min.X, -root->bounds_.Min.Y});
}

std::pair<int64_t, int64_t> Image::adjustPosition(int64_t x, int64_t y) const {
  const Image* root = original_ != nullptr ? original_ : this;
  if (root->isDisposed()) base::Fatal("engine: the image is already disposed");
  return {x - root->bounds_.Min.X, y - root->bounds_.Min.Y};
}

std::pair<float, float> Image::adjustPositionF32(float x, float y) const {
  const Image* root = original_ != nullptr ? original_ : this;
  if (root->isDisposed()) base::Fatal("engine: the image is already disposed");
  return {x - static_cast<float>(root->bounds_.Min.X), y - static_cast<float>(root->bounds_.Min.Y)};
}

std::array<float, 6> Image::rootMatrix(GeoM geoM) const {
  const Image* root = original_ != nullptr ? original_ : this;
  if (root->bounds_.Min.X != 0 || root->bounds_.Min.Y != 0) {
    geoM.Translate(static_cast<double>(-root->bounds_.Min.X), static_cast<double>(-root->bounds_.Min.Y));
  }
  return {static_cast<float>(geoM.a_1 + 1), static_cast<float>(geoM.b),  static_cast<float>(geoM.c),
          static_cast<float>(geoM.d_1 + 1), static_cast<float>(geoM.tx), static_cast<float>(geoM.ty)};
}

std::span<float> Image::ensureTmpVertices(size_t n) {
  if (tmpVertices_.size() < n) tmpVertices_.resize(std::max(n, 2 * tmpVertices_.capacity()));
  return std::span(tmpVertices_).first(n);
}

std::shared_ptr<Image> Image::SubImage(image::Rectangle r) {
  copyCheck();
  if (isDisposed()) return nullptr;
  if (isSubImage()) return original_->SubImage(r.Intersect(bounds_));
  r = Clip(r, bounds_);

  std::lock_guard lock(subImageCacheM_);
  if (isDisposed()) return nullptr;
  if (auto it = subImageCache_.find(r); it != subImageCache_.end()) {
    it->second->updateAccessTime();
    return it->second;
  }
  const int64_t tick = currentTick();
  if (tick > subImageGCLastTick_) {
    subImageGCLastTick_ = tick;
    std::erase_if(subImageCache_, [tick](const auto& e) { return e.second->atime() + 60 < tick; });
  }
  auto sub = std::make_shared<Image>();
  sub->addr_ = sub.get();
  sub->image_ = image_;
  sub->original_ = this;
  sub->bounds_ = r;
  sub->atime_.store(tick, std::memory_order_relaxed);
  subImageCache_.emplace(r, sub);
  return sub;
}

Image* Image::SubImageInto(ImageView* view, image::Rectangle r) {
  copyCheck();
  if (view == nullptr) base::Fatal("engine: SubImageInto requires an ImageView");
  Image& rec = view->image;
  if (rec.addr_ != nullptr && rec.addr_ != &rec) base::Fatal("engine: illegal use of non-zero Image copied by value");
  Image* root = originalImage();
  if (isDisposed() || root->isDisposed()) {
    view->Reset();
    return nullptr;
  }
  rec.addr_ = &rec;
  rec.image_ = root->image_;
  rec.original_ = root;
  rec.bounds_ = Clip(r, bounds_);
  rec.updateAccessTime();
  return &rec;
}

void ImageView::Reset() {
  if (image.addr_ != nullptr) image.copyCheck();
  image.addr_ = &image;
  image.image_ = nullptr;
  image.original_ = nullptr;
  image.bounds_ = {};
}

void ImageView::ReserveDrawTriangles(int64_t vertexCount, int64_t indexCount) {
  if (image.addr_ == nullptr) image.addr_ = &image;
  image.ReserveDrawTriangles(vertexCount, indexCount);
}

void Image::Dispose() {
  copyCheck();
  if (isDisposed() || isSubImage()) return;
  image_->Deallocate();
  image_ = nullptr;
  {
    std::lock_guard lock(subImageCacheM_);
    subImageCache_.clear();
  }
  std::lock_guard lock(usageCallbacksM_);
  usageCallbackIDs_.clear();
  usageCallbacks_.clear();
  usageCallbackScratch_ = {};
}

void Image::Deallocate() {
  copyCheck();
  if (isDisposed() || isSubImage()) return;
  image_->Deallocate();
  std::lock_guard lock(usageCallbacksM_);
  usageCallbackIDs_.clear();
  usageCallbacks_.clear();
  usageCallbackScratch_ = {};
}

void Image::ReserveDrawTriangles(int64_t vertexCount, int64_t indexCount) {
  copyCheck();
  if (vertexCount < 0 || vertexCount > 4'294'967'295 || indexCount < 0) {
    base::Fatal("engine: invalid image draw triangle capacity");
  }
  // Index lists are handed down as the caller gives them: only the vertex
  // scratch needs room.
  const size_t floats = static_cast<size_t>(vertexCount) * graphics::kVertexFloatCount;
  if (tmpVertices_.size() < floats) tmpVertices_ = std::vector<float>(floats);
}

void Image::ReserveShaderUniforms(int64_t wordCount) {
  copyCheck();
  if (wordCount < 0) base::Fatal("engine: invalid shader uniform capacity");
  if (tmpUniforms_.capacity() < static_cast<size_t>(wordCount)) {
    tmpUniforms_ = std::vector<uint32_t>();
    tmpUniforms_.reserve(static_cast<size_t>(wordCount));
  }
}

void Image::PrepareAsSource() {
  copyCheck();
  Image* root = originalImage();
  if (isDisposed() || root->isDisposed()) return;
  root->image_->PrepareAsSource();
}

void Image::PrepareForRepeatedWrites() {
  copyCheck();
  Image* root = originalImage();
  if (isDisposed() || root->isDisposed()) return;
  root->image_->PrepareForRepeatedWrites();
}

int64_t Image::addUsageCallback(std::function<void(Image*)> fn) {
  if (isSubImage()) return original_->addUsageCallback(std::move(fn));
  const int64_t id = nextUsageCallbackID.fetch_add(1) + 1;
  std::lock_guard lock(usageCallbacksM_);
  usageCallbackIDs_.push_back(id);
  usageCallbacks_.push_back(std::move(fn));
  if (usageCallbacks_.size() > usageCallbackScratch_.capacity()) usageCallbackScratch_.reserve(usageCallbacks_.size());
  return id;
}

void Image::removeUsageCallback(int64_t id) {
  if (isSubImage()) {
    original_->removeUsageCallback(id);
    return;
  }
  std::lock_guard lock(usageCallbacksM_);
  auto at = std::find(usageCallbackIDs_.begin(), usageCallbackIDs_.end(), id);
  if (at == usageCallbackIDs_.end()) return;
  usageCallbacks_.erase(usageCallbacks_.begin() + (at - usageCallbackIDs_.begin()));
  usageCallbackIDs_.erase(at);
}

void Image::invokeUsageCallbacks() {
  if (isSubImage()) {
    original_->invokeUsageCallbacks();
    return;
  }
  bool expected = false;
  if (!inUsageCallbacks_.compare_exchange_strong(expected, true)) return;
  // The callbacks run on a scratch taken out of the record, so that a
  // callback may add or remove callbacks meanwhile.
  std::vector<std::function<void(Image*)>> scratch;
  {
    std::lock_guard lock(usageCallbacksM_);
    scratch.swap(usageCallbackScratch_);
    for (auto& fn : usageCallbacks_) scratch.push_back(fn);
  }
  for (auto& fn : scratch) fn(this);
  scratch.clear();
  {
    std::lock_guard lock(usageCallbacksM_);
    if (scratch.capacity() > usageCallbackScratch_.capacity()) usageCallbackScratch_.swap(scratch);
  }
  inUsageCallbacks_.store(false);
}

int64_t addUsageCallback(Image* img, std::function<void(Image*)> fn) { return img->addUsageCallback(std::move(fn)); }
void removeUsageCallback(Image* img, int64_t id) { img->removeUsageCallback(id); }

}  // namespace engine
