#include "engine/internal/buffered/image.h"

namespace engine::buffered {

void Image::PrepareAsSource() {
  syncPixelsIfNeeded();
  img_->PrepareAsSource();
}

// The image keeps its pending pixels: they reach the GPU with its next use.
void Image::PrepareForRepeatedWrites() { img_->PrepareForRepeatedWrites(); }

}  // namespace engine::buffered
