#include "internal/render/rendertarget/buffer.h"

#include <algorithm>

#include "base/fatal.h"
// The views' engine images are complete only here: constructing and
// destroying them needs the engine's own image type.
#include "engine/internal/ui/image.h"

namespace lq::rendertarget {

Buffer::Buffer() = default;

Buffer::~Buffer() { Close(); }

int64_t capacityFor(int64_t n) {
  int64_t c = 16;
  while (c < n) c *= 2;
  return c;
}

void Buffer::Reserve(int64_t w, int64_t h) {
  if (w < 1 || h < 1) return;
  int64_t capW = capacityFor(w), capH = capacityFor(h);
  if (root_) {
    auto [rw, rh] = root_->Size();
    capW = std::max(capW, rw);
    capH = std::max(capH, rh);
    if (capW == rw && capH == rh && allocatedFloat16_ == Float16) return;
  }
  engine::NewImageOptions options{.Unmanaged = true, .Float16 = Float16};
  std::unique_ptr<engine::Image> grown = engine::NewImageWithOptions(engine::image::Rect(0, 0, capW, capH), &options);
  grown->ReserveDrawTriangles(4, 6);
  grown->Clear();
  if (root_) {
    // The old pixels survive growth and a change of channel format alike.
    engine::DrawImageOptions copy;
    copy.Blend = engine::BlendCopy;
    grown->DrawImage(root_.get(), &copy);
    root_->Deallocate();
  }
  view_.Reset();
  borderView_.Reset();
  root_ = std::move(grown);
  allocatedFloat16_ = Float16;
  ++allocations_;
  if (width_ > 0 && height_ > 0) pointView();
}

engine::Image* Buffer::Resize(int64_t w, int64_t h) {
  if (w <= 0 || h <= 0) base::Fatal("rendertarget: image dimensions must be positive");
  Reserve(w, h);
  if (w != width_ || h != height_) clearEdges(w, h);
  width_ = w;
  height_ = h;
  return pointView();
}

// Filtered sampling at the view's edge reads one pixel beyond it: clear the
// column and row just outside the new size of whatever an earlier, larger
// view left there.
void Buffer::clearEdges(int64_t w, int64_t h) {
  auto [rw, rh] = root_->Size();
  if (w < rw) {
    if (engine::Image* col = root_->SubImageInto(&borderView_, engine::image::Rect(w, 0, w + 1, std::min(h + 1, rh)))) {
      col->Clear();
    }
  }
  if (h < rh) {
    if (engine::Image* row = root_->SubImageInto(&borderView_, engine::image::Rect(0, h, std::min(w + 1, rw), h + 1))) {
      row->Clear();
    }
  }
}

engine::Image* Buffer::pointView() { return root_->SubImageInto(&view_, engine::image::Rect(0, 0, width_, height_)); }

engine::Image* Buffer::Image() {
  if (!root_ || width_ == 0 || height_ == 0) return nullptr;
  return pointView();
}

std::pair<int64_t, int64_t> Buffer::Capacity() const {
  if (!root_) return {0, 0};
  return root_->Size();
}

void Buffer::Close() {
  view_.Reset();
  borderView_.Reset();
  if (root_) {
    root_->Deallocate();
    root_.reset();
  }
  width_ = 0;
  height_ = 0;
}

}  // namespace lq::rendertarget
